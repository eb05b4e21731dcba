/*
 * Plays the phone-login SDK without a carrier: requests are answered from a stored SIM flag and a
 * queue of scripted outcomes. Initialize has to come first, since it keeps the listener
 * configuration that Answer parses each time to find the target object and method. A request
 * builds its JSON payload and hands it to Answer, which sends it as a message from inside the
 * request call. The operations not played here only write a log line, with an empty or false
 * result where one is due.
 */
#include "sdk/phonelogin/SimulatedPhoneLogin.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Json.h"
#include "sdk/Backends.h"

namespace sdk::phonelogin {
namespace {

struct InitializeConfig {
    std::string PrivacyPolicy;
};
ENGINE_JSON_RECORD(InitializeConfig, PrivacyPolicy)

// The listener configuration the app hands over: who hears each answer.
struct ListenerConfig {
    // Name of the object that gets the messages; the other fields are names of methods on it.
    std::string ListenerNameKey;
    std::string GetMaskPhoneInfoFailedCallbackKey;
    std::string GetMaskPhoneInfoSucceedCallbackKey;
    std::string ComAuthLogInFailedCallbackKey;
    std::string ComAuthLogInSucceedCallbackKey;
    std::string OneClickLoginInitializedCallbackKey;
};
ENGINE_JSON_RECORD(ListenerConfig, ListenerNameKey, GetMaskPhoneInfoFailedCallbackKey, GetMaskPhoneInfoSucceedCallbackKey,
                   ComAuthLogInFailedCallbackKey, ComAuthLogInSucceedCallbackKey, OneClickLoginInitializedCallbackKey)

struct LoginAnswer {
    // Filled by position in SendComAuthLogInRequest: swapping the two strings would still compile
    // and put the login code in the wrong field.
    std::string NoticeMessage;
    int32_t NoticeCode = 0;
    std::string LoginCode;
};
ENGINE_JSON_RECORD(LoginAnswer, NoticeMessage, NoticeCode, LoginCode)

struct ErrorAnswer {
    bool IsBusinessError = false;
    int32_t ErrorCode = 0;
    std::string ErrorMessage;
};
ENGINE_JSON_RECORD(ErrorAnswer, IsBusinessError, ErrorCode, ErrorMessage)

struct MaskPhoneInfo {
    // Also filled by position, in GetMaskPhoneInfoJson, from four strings the compiler cannot tell
    // apart.
    std::string Number;
    std::string OperatorId;
    std::string PrivacyName;
    std::string PrivacyUrl;
};
ENGINE_JSON_RECORD(MaskPhoneInfo, Number, OperatorId, PrivacyName, PrivacyUrl)

void Say(const std::string& text) { engine::Debug::Log(std::string(SimulatedPhoneLogin::LogTag) + ": " + text); }

// Failures built here are marked as business errors; without a message of its own, one carries the
// general request-failed text.
std::string Failure(int code, const std::string& message = SimulatedPhoneLogin::RequestFailedMessage) {
    return engine::Json::ToJson(ErrorAnswer{true, code, message});
}

}  // namespace

std::shared_ptr<SimulatedPhoneLogin> SimulatedPhoneLogin::Current() {
    return std::dynamic_pointer_cast<SimulatedPhoneLogin>(Backends::PhoneLogin());
}

void SimulatedPhoneLogin::ToggleValidSimCardStatus(bool isValid) { engine::PlayerPrefs::SetInt(SimCardStatusKey, isValid ? 1 : 0); }

bool SimulatedPhoneLogin::HasValidSimCard() {
    // A flag that was never stored counts as no card, so the masked-number request fails until a
    // non-zero one is set.
    return engine::PlayerPrefs::HasKey(SimCardStatusKey) && engine::PlayerPrefs::GetInt(SimCardStatusKey, 0) != 0;
}

std::string SimulatedPhoneLogin::GetMaskPhoneInfoJson() const {
    return engine::Json::ToJson(MaskPhoneInfo{SimulatedNumber, "", SimulatedPrivacyName, _privacyUrl});
}

void SimulatedPhoneLogin::Initialize(const std::string& listenerConfigJson, const std::string& initializeConfigJson) {
    _listenerConfigJson = listenerConfigJson;
    InitializeConfig config;
    engine::Json::FromJson(initializeConfigJson, config);
    _privacyUrl = config.PrivacyPolicy;
    Answer("OneClickLoginInitializedCallbackKey", "");
}

void SimulatedPhoneLogin::SendValidationCodeRequest(const std::string&, const std::string&) {
    Say("not using SendValidationCodeRequest on Editor");
}

void SimulatedPhoneLogin::SendValidationCodeLoginRequest(const std::string&, const std::string&, const std::string&) {
    Say("not using SendValidationCodeLoginRequest on Editor");
}

std::string SimulatedPhoneLogin::GetToken() {
    Say("not using GetToken on Editor");
    return std::string();
}

bool SimulatedPhoneLogin::SetToken(const std::string&) {
    Say("not using SetToken on Editor");
    return false;
}

void SimulatedPhoneLogin::LogOut() { Say("not using LogOut on Editor"); }

void SimulatedPhoneLogin::SendGetMaskPhoneInfoRequest() {
    if (HasValidSimCard()) {
        Answer("GetMaskPhoneInfoSucceedCallbackKey", GetMaskPhoneInfoJson());
    } else {
        Answer("GetMaskPhoneInfoFailedCallbackKey", Failure(NoSimCardErrorCode));
    }
}

void SimulatedPhoneLogin::ScriptCarrierScreen(std::vector<CarrierAnswer> answers) {
    // Appended to what is still waiting, so several calls play in the order they were made.
    for (auto& answer : answers) _carrierAnswers.push_back(std::move(answer));
}

void SimulatedPhoneLogin::SendComAuthLogInRequest() {
    // With nothing scripted the request fails at once instead of leaving the listener waiting.
    if (_carrierAnswers.empty()) return Answer("ComAuthLogInFailedCallbackKey", Failure(InitializationFailedErrorCode));
    // Copied because pop_front destroys the front element. It is removed before the listener hears
    // the answer, so a request sent from the listener's method takes the next one.
    const CarrierAnswer answer = _carrierAnswers.front();
    _carrierAnswers.pop_front();
    // The code is a credential: only that the parent agreed is said.
    Say(answer.kind == CarrierAnswer::Kind::Agree    ? "the carrier's login screen: agreed"
        : answer.kind == CarrierAnswer::Kind::Cancel ? "the carrier's login screen: backed out"
                                                     : "the carrier's login screen: failed with " + std::to_string(answer.errorCode));
    if (answer.kind == CarrierAnswer::Kind::Agree)
        return Answer("ComAuthLogInSucceedCallbackKey", engine::Json::ToJson(LoginAnswer{"", 0, answer.loginCode}));
    // Backing out and failing share this callback; only the scripted code and message can tell
    // them apart.
    Answer("ComAuthLogInFailedCallbackKey", Failure(answer.errorCode, answer.message));
}

void SimulatedPhoneLogin::Answer(const std::string& callbackKey, const std::string& payload) {
    ListenerConfig config;
    engine::Json::FromJson(_listenerConfigJson, config);
    // The keys are spelled like the ListenerConfig fields. A new answer needs a field, its entry
    // in the macro and a line here, or it ends in the error below.
    const std::map<std::string, std::string> methods = {
        {"GetMaskPhoneInfoFailedCallbackKey", config.GetMaskPhoneInfoFailedCallbackKey},
        {"GetMaskPhoneInfoSucceedCallbackKey", config.GetMaskPhoneInfoSucceedCallbackKey},
        {"ComAuthLogInFailedCallbackKey", config.ComAuthLogInFailedCallbackKey},
        {"ComAuthLogInSucceedCallbackKey", config.ComAuthLogInSucceedCallbackKey},
        {"OneClickLoginInitializedCallbackKey", config.OneClickLoginInitializedCallbackKey}};
    const auto method = methods.find(callbackKey);
    if (config.ListenerNameKey.empty() || method == methods.end() || method->second.empty()) {
        engine::Debug::LogError(std::string(LogTag) + ": no listener for " + callbackKey + "; the SDK is not initialised");
        return;
    }
    // Looked up by name for each answer, so the object may be replaced between two of them.
    engine::GameObject* target = engine::GameObject::Find(config.ListenerNameKey);
    if (!target) {
        engine::Debug::LogError(std::string(LogTag) + ": no active GameObject named '" + config.ListenerNameKey +
                                "' to receive " + method->second);
        return;
    }
    target->SendMessage(method->second, payload);
}

}  // namespace sdk::phonelogin
