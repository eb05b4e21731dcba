#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/phonelogin/PhoneLogin.h"

namespace sdk::phonelogin {

// The phone-login SDK of a machine without a carrier: it answers as the development build's
// simulator does. Its one-click part is ready as soon as it is initialised; the masked number
// comes from a simulated SIM card (the preference "SimCardStatus", not 0: a valid card), else the
// fetch fails with 600007. The carrier's own login screen stands in as a set of answers given
// beforehand (ScriptCarrierScreen), one per login asked for, in order: the parent agrees (the
// carrier's one-time login code), backs out, or the carrier fails; with none left it fails with 20010. It sends no SMS and holds
// no login of its own: the SMS road goes through the account backend instead, so its code and
// token operations only say so (it counts as logged in, with no token). Answers are delivered at
// once, within the call, to the listener object. Main thread only.
class SimulatedPhoneLogin : public PhoneLogin {
public:
    static constexpr const char* LogTag = "TBUDCWrapperEditor";
    static constexpr const char* SimCardStatusKey = "SimCardStatus";
    static constexpr const char* SimulatedNumber = "18888888888";
    static constexpr const char* SimulatedPrivacyName = "中国移动政策";
    static constexpr int NoSimCardErrorCode = 600007;
    static constexpr int InitializationFailedErrorCode = 20010;
    static constexpr const char* RequestFailedMessage = "请求失败，请重试或使用其他登录方式";

    // One answer of the carrier's login screen.
    struct CarrierAnswer {
        enum class Kind { Agree, Cancel, Fail };
        Kind kind = Kind::Fail;
        std::string loginCode;  // Agree: the carrier's one-time code the account backend exchanges
        int errorCode = InitializationFailedErrorCode;  // Cancel, Fail
        std::string message = RequestFailedMessage;
    };
    static constexpr int CarrierCancelledErrorCode = 700000;

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedPhoneLogin> Current();

    // The carrier screen's next answers (after those still waiting).
    void ScriptCarrierScreen(std::vector<CarrierAnswer> answers);
    size_t CarrierAnswersLeft() const { return _carrierAnswers.size(); }

    // The simulated SIM card, kept in the preferences.
    static void ToggleValidSimCardStatus(bool isValid);
    static bool HasValidSimCard();
    // The masked-number answer of the simulated card; the privacy address is the one the app
    // configured at initialisation.
    std::string GetMaskPhoneInfoJson() const;

    void Initialize(const std::string& listenerConfigJson, const std::string& initializeConfigJson) override;
    void SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) override;
    void SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                        const std::string& smsCode) override;
    bool IsUserLoggedIn() override { return true; }
    std::string GetToken() override;
    bool SetToken(const std::string& token) override;
    void LogOut() override;
    void SendGetMaskPhoneInfoRequest() override;
    void SendComAuthLogInRequest() override;

private:
    // The listener's method for one answer, by its configuration key; a message to the listener
    // object. Nothing (logged) before initialisation.
    void Answer(const std::string& callbackKey, const std::string& payload);

    std::string _listenerConfigJson;
    std::string _privacyUrl;
    std::deque<CarrierAnswer> _carrierAnswers;
};

}  // namespace sdk::phonelogin
