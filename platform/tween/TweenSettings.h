#pragma once

#include <cstdint>
#include <string_view>

namespace tween {

// How much the library says: nothing but errors, its warnings about misuse (the default), or
// also what it does on its own (initialisation, tweens ended with their destroyed target).
enum class LogBehaviour : uint8_t { ErrorsOnly = 0, Default = 1, Verbose = 2 };

const char* ToString(LogBehaviour behaviour);

// The library's set-up.
//
// Safe mode decides what a tween whose target was destroyed while it played says as it ends
// (it always ends, and never touches the destroyed object): in safe mode nothing (a line in
// Verbose); otherwise a warning naming the tween, so a build under test shows the screen that
// destroyed objects under running tweens. Main thread only.
struct Settings {
    bool useSafeMode = true;
    LogBehaviour logBehaviour = LogBehaviour::Default;
    // Room made at once for this many tweens alive together.
    int capacity = 200;
};

// Applies the settings and makes the room; tweens alive keep playing. May be called again.
void Init(const Settings& settings = {});
bool IsInitialized();
void SetSafeMode(bool useSafeMode);
bool SafeMode();
void SetLogBehaviour(LogBehaviour behaviour);
LogBehaviour GetLogBehaviour();

namespace detail {
// The library's lines, as its log behaviour lets them through.
void Warn(std::string_view text);
void Verbose(std::string_view text);
}  // namespace detail

}  // namespace tween
