/*
 * Declares the Android phone-login wrapper, which implements the requests the base class leaves
 * abstract and inherits its events and configuration texts.
 */
#pragma once

#include <string>

#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapper.h"

namespace TB::Account::UDC::Core {

// The real bridge: the native SDK class "com.tobrik.udc.TBUDCSDKHelper" and its one instance.
class TBUDCWrapperAndroid : public TBUDCWrapper {
public:
    // The class is looked up by this text at run time, so it must equal the Java class's full
    // name; a mismatch still compiles and shows only when a call is made.
    static constexpr const char* NativeClassName = "com.tobrik.udc.TBUDCSDKHelper";

    void Initialize() override;
    void SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) override;
    void SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                        const std::string& smsCode) override;
    bool IsUserLoggedIn() override;
    std::string GetToken() override;
    bool SetToken(const std::string& newToken) override;
    void LogOut() override;
    void SendGetMaskPhoneInfoRequest() override;
    void SendComAuthLogInRequest() override;
};

}  // namespace TB::Account::UDC::Core
