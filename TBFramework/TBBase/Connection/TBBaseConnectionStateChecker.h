#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace TB::Base {

class TBBaseTask;

// Samples the connection 10 s and 20 s (scaled game time) after the data fetch started.
class TBBaseConnectionStateChecker {
public:
    static constexpr float FirstCheckTime = 10.0f;
    static constexpr float SecondCheckTime = 20.0f;

    enum class CheckType { FirstTime = 0, SecondTime = 1, Offline = 2, Online = 3 };

    ~TBBaseConnectionStateChecker();

    // Calls back with FirstTime and SecondTime; a running check is replaced.
    void StartChecking(std::function<void(CheckType)> callback);
    void StopChecking();
    bool IsChecking() const;

    // Reports the "ConnectionState" analytics event.
    static void ReportConnectionState(CheckType checkType, const std::string& unfinishedModules);

private:
    static engine::Routine CheckRoutine(std::function<void(CheckType)> callback);

    std::shared_ptr<TBBaseTask> _timerTask;
};

const char* ToString(TBBaseConnectionStateChecker::CheckType checkType);

}  // namespace TB::Base
