/*
 * Keeps the tween library's settings in one state object that the setters, the getters and the two
 * log helpers all reach through Current(). Init stores the new settings before it reserves room or
 * writes its line, so that line is already filtered by the log behaviour just given.
 */
#include "tween/TweenSettings.h"

#include <string>

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Tweens.h"

namespace tween {
namespace {

struct State {
    Settings settings;
    bool initialized = false;
};

// Both statics are made on the first call, so the reset is registered before a caller can change
// the state. It assigns a fresh State, which brings back the default settings and clears
// `initialized`.
State& Current() {
    static State state;
    static const engine::StaticStateReset reset("tween::Settings", [] { state = State{}; });
    return state;
}

}  // namespace

const char* ToString(LogBehaviour behaviour) {
    switch (behaviour) {
        case LogBehaviour::ErrorsOnly: return "ErrorsOnly";
        case LogBehaviour::Default: return "Default";
        case LogBehaviour::Verbose: return "Verbose";
    }
    // Reached only by a value outside the enum, such as 3 cast to LogBehaviour.
    return "Default";
}

void Init(const Settings& settings) {
    auto& state = Current();
    state.settings = settings;
    state.initialized = true;
    // A capacity of zero or less reserves nothing; the settings still apply.
    if (settings.capacity > 0) Reserve(settings.capacity);
    detail::Verbose(std::string("Tween: initialised, safe mode ") + (settings.useSafeMode ? "on" : "off") + ", log " +
                    ToString(settings.logBehaviour) + ", room for " + std::to_string(settings.capacity) + " tweens.");
}

bool IsInitialized() { return Current().initialized; }
void SetSafeMode(bool useSafeMode) { Current().settings.useSafeMode = useSafeMode; }
bool SafeMode() { return Current().settings.useSafeMode; }
void SetLogBehaviour(LogBehaviour behaviour) { Current().settings.logBehaviour = behaviour; }
LogBehaviour GetLogBehaviour() { return Current().settings.logBehaviour; }

namespace detail {

void Warn(std::string_view text) {
    if (GetLogBehaviour() != LogBehaviour::ErrorsOnly) engine::Debug::LogWarning(std::string(text));
}

void Verbose(std::string_view text) {
    if (GetLogBehaviour() == LogBehaviour::Verbose) engine::Debug::Log(std::string(text));
}

}  // namespace detail
}  // namespace tween
