/*
 * Puts every log call of the framework through one on/off switch before it reaches the engine's
 * log. The switch and the list of owners sit in one shared state: Enable and Disable change it,
 * and the text overloads meet it in Write.
 */
#include "TBFramework/TBBase/TBLogger.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

constexpr std::string_view LoggerTag = "<color=green>TBLogger</color>";

struct LoggerState {
    bool enabled = true;
    std::vector<std::string> activeOwnerTypes;
};

// The reset is registered on the first call and puts back a fresh state: logging on, no owners.
LoggerState& State() {
    static LoggerState state;
    static const engine::StaticStateReset reset("TB::Base::TBLogger", [] { State() = LoggerState{}; });
    return state;
}

void Write(engine::LogType type, std::string_view tag, std::string_view message) {
    if (!State().enabled) return;
    if (tag.empty()) {
        engine::Debug::Write(type, message);
        return;
    }
    // Room for the tag, the two characters of ": " and the message: a 4-character tag and a
    // 5-character message reserve 11.
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    engine::Debug::Write(type, text);
}

}  // namespace

bool TBLogger::IsEnabled() { return State().enabled; }

const std::vector<std::string>& TBLogger::ActiveOwnerTypes() { return State().activeOwnerTypes; }

// An empty name changes nothing. An owner is listed once however often it enables, so after two
// calls for "A" a single Disable("A") removes it. The flag is set before writing, or the message
// would be dropped.
void TBLogger::Enable(const std::string& ownerType) {
    if (ownerType.empty()) return;
    auto& owners = State().activeOwnerTypes;
    if (std::find(owners.begin(), owners.end(), ownerType) == owners.end()) owners.push_back(ownerType);
    State().enabled = true;
    Write(engine::LogType::Log, LoggerTag, "Logger enabled by " + ownerType);
}

// The message is written before the flag changes, so the last owner's farewell still appears. With
// no owners listed, as at start, a call from any type switches logging off.
void TBLogger::Disable(const std::string& ownerType) {
    auto& owners = State().activeOwnerTypes;
    std::erase(owners, ownerType);
    std::string remaining;
    for (const auto& owner : owners) remaining += owner + ", ";
    Write(engine::LogType::Log, LoggerTag, "Logger disabled by " + ownerType + ", remaining owners: " + remaining);
    State().enabled = !owners.empty();
}

void TBLogger::Log(std::string_view message) { Write(engine::LogType::Log, {}, message); }
void TBLogger::Log(std::string_view tag, std::string_view message) { Write(engine::LogType::Log, tag, message); }
void TBLogger::Log(engine::LogType type, std::string_view message) { Write(type, {}, message); }
// The context object is ignored here and in the other overloads that take one.
void TBLogger::Log(std::string_view tag, std::string_view message, const engine::Object*) {
    Write(engine::LogType::Log, tag, message);
}
void TBLogger::Log(engine::LogType type, std::string_view tag, std::string_view message) { Write(type, tag, message); }
void TBLogger::Log(engine::LogType type, std::string_view message, const engine::Object*) { Write(type, {}, message); }
void TBLogger::Log(engine::LogType type, std::string_view tag, std::string_view message, const engine::Object*) {
    Write(type, tag, message);
}
void TBLogger::LogWarning(std::string_view tag, std::string_view message, const engine::Object*) {
    Write(engine::LogType::Warning, tag, message);
}
void TBLogger::LogError(std::string_view tag, std::string_view message, const engine::Object*) {
    Write(engine::LogType::Error, tag, message);
}
// Exceptions bypass Write, which handles only text, so the switch is checked here.
void TBLogger::LogException(const std::exception& exception, const engine::Object*) {
    if (State().enabled) engine::Debug::LogException(exception);
}
void TBLogger::LogException(std::exception_ptr exception, const engine::Object*) {
    if (State().enabled) engine::Debug::LogException(exception);
}

}  // namespace TB::Base
