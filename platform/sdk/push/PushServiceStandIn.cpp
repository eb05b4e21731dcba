#include "sdk/push/PushServiceStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Json.h"
#include "engine/threading/MainThreadRunner.h"

namespace sdk::push {
namespace {

bool Deliver(const char* method, const std::string& text) {
    const std::string name = method;
    const bool posted = engine::MainThreadRunner::PostToCurrent([name, text] {
        engine::GameObject* listener = engine::GameObject::Find(PushServiceStandIn::ListenerObject);
        if (!listener) {
            engine::Debug::LogWarning(std::string("PushService: nobody listens as ") + PushServiceStandIn::ListenerObject +
                                      "; " + name + " is dropped");
            return;
        }
        listener->SendMessage(name, text);
    });
    if (!posted) engine::Debug::LogError("PushService: no running frame loop to deliver " + name);
    return posted;
}

}  // namespace

std::string PushServiceStandIn::Payload(std::string_view key, std::string_view data) {
    engine::JsonDocument inner = engine::JsonDocument::object();
    inner["key"] = std::string(key);
    inner["data"] = std::string(data);
    engine::JsonDocument outer = engine::JsonDocument::object();
    outer["data"] = engine::Json::Dump(inner);
    return engine::Json::Dump(outer);
}

bool PushServiceStandIn::DeliverReceived(const std::string& payload) { return Deliver(ReceivedMethod, payload); }
bool PushServiceStandIn::DeliverOpened(const std::string& payload) { return Deliver(OpenedMethod, payload); }
bool PushServiceStandIn::DeliverLog(const std::string& text) { return Deliver(LogMethod, text); }

}  // namespace sdk::push
