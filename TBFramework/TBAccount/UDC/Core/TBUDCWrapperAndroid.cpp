/*
 * Forwards each request to the SDK's Java class by method name. Initialize has to come before the
 * other calls, because it gives the SDK its settings and the name of the listener's object. The
 * Send calls return nothing and their outcome arrives through the listener's events, while the
 * login state and token come straight back.
 */
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapperAndroid.h"

#include "android/AndroidJavaObject.h"

namespace TB::Account::UDC::Core {
namespace {

// The SDK class hands every construction its one instance, as its GetInstance does.
android::AndroidJavaObject NativeSdk() { return android::AndroidJavaObject(TBUDCWrapperAndroid::NativeClassName); }

}  // namespace

void TBUDCWrapperAndroid::Initialize() {
    // The base call fills both JSON texts passed on below; in the other order the SDK would get
    // them empty.
    TBUDCWrapper::Initialize();
    NativeSdk().Call("Initialize", _listenerCallbackConfigJson, _udcInitializeConfigJson);
}
void TBUDCWrapperAndroid::SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) {
    NativeSdk().Call("SendValidationCodeRequest", phoneNumber, regionCode);
}
void TBUDCWrapperAndroid::SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                                         const std::string& smsCode) {
    NativeSdk().Call("SendValidationCodeLoginRequest", phoneNumber, regionCode, smsCode);
}
// The type argument must agree with what the Java method returns.
bool TBUDCWrapperAndroid::IsUserLoggedIn() { return NativeSdk().Call<bool>("IsUserLoggedIn"); }
std::string TBUDCWrapperAndroid::GetToken() { return NativeSdk().Call<std::string>("GetToken"); }
bool TBUDCWrapperAndroid::SetToken(const std::string& newToken) { return NativeSdk().Call<bool>("SetToken", newToken); }
void TBUDCWrapperAndroid::LogOut() { NativeSdk().Call("LogOut"); }
void TBUDCWrapperAndroid::SendGetMaskPhoneInfoRequest() { NativeSdk().Call("SendGetMaskPhoneInfoRequest"); }
void TBUDCWrapperAndroid::SendComAuthLogInRequest() { NativeSdk().Call("SendComAuthLogInRequest"); }

}  // namespace TB::Account::UDC::Core
