#pragma once

#include <string>

#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapper.h"

namespace TB::Account::UDC::Core {

// The development machine's SDK (the editor, and the desktop build, which has no carrier SDK):
// the phone-login SDK's simulator of platform/sdk, called through the same operations as the
// native class.
class TBUDCWrapperEditor : public TBUDCWrapper {
public:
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
