#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::Account::UDC {
class TBUDCListener;
}

namespace TB::Account::UDC::Core {

// The phone-login SDK on one platform. Initialize makes the listener object that hears the SDK's
// answers and the two configuration texts the SDK is given; each wrapper then starts its SDK and
// re-raises the listener's events as its own. Main thread only.
class TBUDCWrapper {
public:
    engine::Event<bool, int, std::string> OnGetValidationCodeFailed;
    engine::Event<> OnGetValidationCodeSucceed;
    engine::Event<bool, int, std::string> OnValidationCodeLoginFailed;
    engine::Event<std::string, int, std::string> OnValidationCodeLoginSucceed;
    engine::Event<bool, int, std::string> OnGetMaskPhoneInfoFailed;
    engine::Event<std::string> OnGetMaskPhoneInfoSucceed;
    engine::Event<bool, int, std::string> OnComAuthLogInFailed;
    engine::Event<std::string, int, std::string> OnComAuthLogInSucceed;
    engine::Event<> OnOneClickLoginInitialized;

    virtual ~TBUDCWrapper();

    virtual void SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) = 0;
    virtual void SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                                const std::string& smsCode) = 0;
    virtual bool IsUserLoggedIn() = 0;
    virtual std::string GetToken() = 0;
    virtual bool SetToken(const std::string& newToken) = 0;
    virtual void LogOut() = 0;
    virtual void SendGetMaskPhoneInfoRequest() = 0;
    virtual void SendComAuthLogInRequest() = 0;
    virtual void Initialize();

    const std::string& ListenerCallbackConfigJson() const { return _listenerCallbackConfigJson; }
    const std::string& UDCInitializeConfigJson() const { return _udcInitializeConfigJson; }
    // The framework test mode's backend tier is Staging.
    static bool IsTestMode();

protected:
    engine::Ref<TBUDCListener> _udcListener;
    std::string _listenerCallbackConfigJson;
    std::string _udcInitializeConfigJson;
};

}  // namespace TB::Account::UDC::Core
