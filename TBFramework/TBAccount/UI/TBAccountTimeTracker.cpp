/*
 * Measures how long something has been going on, by a start time kept per access point in one
 * shared map. StartTimeTracking adds an entry, GetCurrentTimeTracking reads it and
 * StopTimeTracking reads and removes it; both readings go through Elapsed, whose negative result
 * they turn into a duration of 0.
 */
#include "TBFramework/TBAccount/UI/TBAccountTimeTracker.h"

#include <map>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::Account::UI {
namespace {

// The map is created on first use, and its clearing is registered along with it, so the
// stopwatches do not outlive a reset of the static state.
std::map<std::string, double>& Started() {
    static std::map<std::string, double> started;
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountTimeTracker", [] { started.clear(); });
    return started;
}

// Whole seconds since the start, the fraction dropped; -1 without a stopwatch (logged).
int Elapsed(const std::string& accessPoint) {
    const auto& started = Started();
    const auto it = started.find(accessPoint);
    if (it == started.end()) {
        Core::TBAccountLogger::Log(TBAccountTimeTracker::ClassName, "There is no time tracking for " + accessPoint + " being track");
        // Zero is a real reading, for a stopwatch under one second old, so a missing one needs a
        // value of its own.
        return -1;
    }
    // The cast cuts towards zero: 12.9 seconds read as 12.
    return static_cast<int>(engine::Time::realtimeSinceStartupAsDouble() - it->second);
}

}  // namespace

void TBAccountTimeTracker::StartTimeTracking(const std::string& accessPoint) {
    auto& started = Started();
    if (started.contains(accessPoint)) {
        Core::TBAccountLogger::Log(ClassName, "Start time tracking for " + accessPoint + " is already started and do time tracking");
        return;
    }
    started[accessPoint] = engine::Time::realtimeSinceStartupAsDouble();
    Core::TBAccountLogger::Log(ClassName, "Start time tracking for " + accessPoint);
}

void TBAccountTimeTracker::StopTimeTracking(const std::string& accessPoint, int& duration) {
    const int elapsed = Elapsed(accessPoint);
    duration = elapsed < 0 ? 0 : elapsed;
    if (elapsed < 0) return;
    // Removed only after the reading; a second stop then finds nothing and gives 0, and the access
    // point can be started afresh.
    Started().erase(accessPoint);
    Core::TBAccountLogger::Log(ClassName, "Stop time tracking for " + accessPoint + " duration: " + std::to_string(duration));
}

void TBAccountTimeTracker::GetCurrentTimeTracking(const std::string& accessPoint, int& duration) {
    const int elapsed = Elapsed(accessPoint);
    duration = elapsed < 0 ? 0 : elapsed;
    if (elapsed < 0) return;
    Core::TBAccountLogger::Log(ClassName,
                               "Get current time tracking for " + accessPoint + " duration: " + std::to_string(duration));
}

}  // namespace TB::Account::UI
