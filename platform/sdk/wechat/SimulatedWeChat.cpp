/*
 * Requests are turned into records, posted callbacks or both, as the scripted fields decide.
 * Callbacks go through Answer, which reads the receiver and method names from the stored
 * configuration, so Initialize has to come first. The installed flag gates share callbacks and
 * openings, but not logins or subscriptions.
 */
#include "sdk/wechat/SimulatedWeChat.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::wechat {

std::shared_ptr<SimulatedWeChat> SimulatedWeChat::Current() {
    return std::dynamic_pointer_cast<SimulatedWeChat>(Backends::WeChat());
}

void SimulatedWeChat::Initialize(const std::string& configJson) { _config = configJson; }

void SimulatedWeChat::Answer(const std::string& methodKey, const std::string& text) {
    // With exceptions off, bad or still empty text parses to a discarded value, which fails the
    // is_object test below.
    const auto config = nlohmann::json::parse(_config, nullptr, false);
    if (!config.is_object() || !config.contains(methodKey) || !config.contains("ReceiverObjectName")) {
        engine::Debug::LogError("WeChat: no receiver for " + methodKey + " (the SDK was not initialised)");
        return;
    }
    const std::string object = config["ReceiverObjectName"].get<std::string>();
    const std::string method = config[methodKey].get<std::string>();
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return;
    // The lambda owns copies because it outlives this call. The receiver is looked up on delivery,
    // so one that is gone by then gets nothing.
    runtime->Post([object, method, text] {
        if (auto* receiver = engine::GameObject::Find(object)) receiver->SendMessage(method, text);
    });
}

void SimulatedWeChat::AuthLogin() {
    // Counted even when the answer is None.
    ++_logins;
    switch (_login) {
        case LoginAnswer::Accept: Answer("OnAuthLoginAcceptedCallbackMethodName", _code); break;
        case LoginAnswer::Cancel: Answer("OnAuthLoginCancelledCallbackMethodName"); break;
        case LoginAnswer::Deny: Answer("OnAuthLoginDeniedCallbackMethodName"); break;
        case LoginAnswer::None: break;
    }
}

void SimulatedWeChat::OneTimeSubscriptionMessage() {
    // Tests presence, not content: an empty open id still confirms.
    if (_openId) {
        Answer("OnOneTimeSubscriptionMessageConfirmedCallbackMethodName", *_openId);
    } else {
        Answer("OnOneTimeSubscriptionMessageCancelledCallbackMethodName");
    }
}

void SimulatedWeChat::Shared(const char* kind, std::vector<std::string> arguments, int shareType) {
    // Recorded before the installed check, so a share that gets no callback is still listed.
    // ShareUrlToMoments passes 1 and is answered with "1".
    _shares.push_back({kind, std::move(arguments)});
    engine::Debug::Log(std::string("WeChat: share ") + kind);
    if (_installed && _sharesSucceed) Answer("OnShareSucceedCallbackMethodName", std::to_string(shareType));
}

bool SimulatedWeChat::OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) {
    if (!_installed) return false;
    _launches.push_back({miniProgramId, miniProgramPath});
    return true;
}

bool SimulatedWeChat::OpenWeChatApp() {
    if (!_installed) return false;
    ++_appOpened;
    engine::Debug::Log("WeChat: the WeChat app is opened");
    return true;
}

std::string SimulatedWeChat::GetWeChatLaunchAppData() {
    // Reading clears only the flag; a second call returns the same data.
    _newLaunchData = false;
    return _launchData;
}

}  // namespace sdk::wechat
