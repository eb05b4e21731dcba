#include "sdk/signin/NativeReceiver.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace sdk::signin {

bool NativeReceiver::Configure(const std::string& configJson) {
    if (!nlohmann::json::parse(configJson, nullptr, false).is_object()) {
        engine::Debug::LogError(_logTag + ": the configuration is no JSON object");
        return false;
    }
    _config = configJson;
    return true;
}

std::string NativeReceiver::Value(const std::string& key) const {
    const auto config = nlohmann::json::parse(_config, nullptr, false);
    if (!config.is_object() || !config.contains(key) || !config[key].is_string()) return {};
    return config[key].get<std::string>();
}

void NativeReceiver::Answer(const std::string& key, const std::string& text) const {
    const std::string object = Value(_receiverKey);
    const std::string method = Value(key);
    if (object.empty() || method.empty()) {
        engine::Debug::LogError(_logTag + ": no receiver for " + key + " (the SDK was not initialised)");
        return;
    }
    if (auto* receiver = engine::GameObject::Find(object)) receiver->SendMessage(method, text);
}

}  // namespace sdk::signin
