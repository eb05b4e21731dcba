#include "TBFramework/TBAccount/UI/TBAccountTimeTracker.h"

#include <map>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::Account::UI {
namespace {

std::map<std::string, double>& Started() {
    static std::map<std::string, double> started;
    static const engine::StaticStateReset reset("TB::Account::UI::TBAccountTimeTracker", [] { started.clear(); });
    return started;
}

}  // namespace

void TBAccountTimeTracker::StartTimeTracking(const std::string& key) {
    auto& started = Started();
    if (started.contains(key)) {
        Core::TBAccountLogger::Log(ClassName, "Time tracking is already running for " + key);
        return;
    }
    started[key] = engine::Time::realtimeSinceStartupAsDouble();
}

void TBAccountTimeTracker::StopTimeTracking(const std::string& key, int& duration) {
    auto& started = Started();
    const auto it = started.find(key);
    if (it == started.end()) {
        Core::TBAccountLogger::Log(ClassName, "No time tracking runs for " + key);
        duration = 0;
        return;
    }
    const auto elapsed = static_cast<long long>(engine::Time::realtimeSinceStartupAsDouble() - it->second);
    duration = static_cast<int>(elapsed % 60);
    started.erase(it);
}

}  // namespace TB::Account::UI
