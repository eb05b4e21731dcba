#pragma once

#include <string>

namespace sdk::phonelogin {

// The carrier phone-login SDK as its native class ("com.tobrik.udc.TBUDCSDKHelper") offers it:
// the app hands it a listener configuration (the listener object's name and one method name per
// answer) and its own configuration, calls its operations, and hears every answer as a message
// to the listener object: the answer's method with one JSON text. Each request is answered by
// exactly one of its two methods. The backend is chosen in sdk::Backends. Main thread only.
class PhoneLogin {
public:
    virtual ~PhoneLogin() = default;

    virtual void Initialize(const std::string& listenerConfigJson, const std::string& initializeConfigJson) = 0;
    virtual void SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) = 0;
    virtual void SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                                const std::string& smsCode) = 0;
    virtual bool IsUserLoggedIn() = 0;
    virtual std::string GetToken() = 0;
    virtual bool SetToken(const std::string& token) = 0;
    virtual void LogOut() = 0;
    // The masked number of the SIM card, for carrier one-click login.
    virtual void SendGetMaskPhoneInfoRequest() = 0;
    // The carrier's one-click authentication.
    virtual void SendComAuthLogInRequest() = 0;
};

}  // namespace sdk::phonelogin
