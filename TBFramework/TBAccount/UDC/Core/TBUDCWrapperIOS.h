/*
 * Gives TBUDC a wrapper whose requests do nothing and raise no event, so a caller waiting for an
 * answer gets none. Initialize is not overridden, so the base version runs.
 */
#pragma once

#include <string>

#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapper.h"

namespace TB::Account::UDC::Core {

// iOS has no phone-login SDK: nothing happens and nobody is logged in.
class TBUDCWrapperIOS : public TBUDCWrapper {
public:
    void SendValidationCodeRequest(const std::string&, const std::string&) override {}
    void SendValidationCodeLoginRequest(const std::string&, const std::string&, const std::string&) override {}
    bool IsUserLoggedIn() override { return false; }
    std::string GetToken() override { return std::string(); }
    // False makes TBUDC::SetToken log a failure and return false.
    bool SetToken(const std::string&) override { return false; }
    void LogOut() override {}
    void SendGetMaskPhoneInfoRequest() override {}
    void SendComAuthLogInRequest() override {}
};

}  // namespace TB::Account::UDC::Core
