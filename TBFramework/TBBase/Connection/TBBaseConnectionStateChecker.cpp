/*
 * Runs a timer task that calls back twice unless it is stopped first, and forwards the sampled
 * result to analytics.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionStateChecker.h"

#include <utility>

#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsLogger.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"

namespace TB::Base {

// These names are sent as analytics values, so renaming one changes the reported data.
const char* ToString(TBBaseConnectionStateChecker::CheckType checkType) {
    using CheckType = TBBaseConnectionStateChecker::CheckType;
    switch (checkType) {
        case CheckType::FirstTime: return "FirstTime";
        case CheckType::SecondTime: return "SecondTime";
        case CheckType::Offline: return "Offline";
        case CheckType::Online: return "Online";
    }
    return "Unknown";
}

TBBaseConnectionStateChecker::~TBBaseConnectionStateChecker() { StopChecking(); }

// Takes the callback by value: the coroutine keeps its own copy across the waits, where a
// reference could outlive its target.
engine::Routine TBBaseConnectionStateChecker::CheckRoutine(std::function<void(CheckType)> callback) {
    co_await engine::WaitForSeconds(FirstCheckTime);
    callback(CheckType::FirstTime);
    // Waits only for the remainder, 20 - 10 = 10 s, since the first wait has already passed.
    co_await engine::WaitForSeconds(SecondCheckTime - FirstCheckTime);
    callback(CheckType::SecondTime);
}

void TBBaseConnectionStateChecker::StartChecking(std::function<void(CheckType)> callback) {
    StopChecking();
    _timerTask = std::make_shared<TBBaseTask>(CheckRoutine(std::move(callback)));
}

// Can be called repeatedly; after the first call there is no task left to stop.
void TBBaseConnectionStateChecker::StopChecking() {
    if (!_timerTask) return;
    _timerTask->Stop();
    _timerTask.reset();
}

bool TBBaseConnectionStateChecker::IsChecking() const { return _timerTask && _timerTask->Running(); }

void TBBaseConnectionStateChecker::ReportConnectionState(CheckType checkType, const std::string& unfinishedModules) {
    TBBaseConnectionAnalyticsLogger::LogConnectionStateCheckEvent(ToString(checkType), unfinishedModules);
}

}  // namespace TB::Base
