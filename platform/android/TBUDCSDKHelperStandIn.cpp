#include "android/TBUDCSDKHelperStandIn.h"

#include "sdk/Backends.h"
#include "sdk/phonelogin/PhoneLogin.h"

namespace android {

TBUDCSDKHelperStandIn::TBUDCSDKHelperStandIn() : AndroidNativeClass(ClassName) {}

int TBUDCSDKHelperStandIn::NewObject(const std::vector<AndroidValue>& args) {
    RequireArgumentCount(args, 0, "<init>");
    return 1;
}

AndroidValue TBUDCSDKHelperStandIn::Call(int /*instanceId*/, const std::string& method, const std::vector<AndroidValue>& args) {
    auto sdk = sdk::Backends::PhoneLogin();
    if (method == "Initialize") {
        RequireArgumentCount(args, 2, method);
        sdk->Initialize(Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method));
        return std::monostate{};
    }
    if (method == "SendValidationCodeRequest") {
        RequireArgumentCount(args, 2, method);
        sdk->SendValidationCodeRequest(Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method));
        return std::monostate{};
    }
    if (method == "SendValidationCodeLoginRequest") {
        RequireArgumentCount(args, 3, method);
        sdk->SendValidationCodeLoginRequest(Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method),
                                            Argument<std::string>(args, 2, method));
        return std::monostate{};
    }
    if (method == "IsUserLoggedIn") {
        RequireArgumentCount(args, 0, method);
        return sdk->IsUserLoggedIn();
    }
    if (method == "GetToken") {
        RequireArgumentCount(args, 0, method);
        return sdk->GetToken();
    }
    if (method == "SetToken") {
        RequireArgumentCount(args, 1, method);
        return sdk->SetToken(Argument<std::string>(args, 0, method));
    }
    if (method == "LogOut" || method == "SendGetMaskPhoneInfoRequest" || method == "SendComAuthLogInRequest") {
        RequireArgumentCount(args, 0, method);
        if (method == "LogOut") sdk->LogOut();
        else if (method == "SendGetMaskPhoneInfoRequest") sdk->SendGetMaskPhoneInfoRequest();
        else sdk->SendComAuthLogInRequest();
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
