#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/diagnostics/Debug.h"

namespace TB::Diagnostics {

// Keeps the engine's log messages while diagnostics mode runs: each as its type's name, " : ",
// the message, a line feed and its stack trace. A message repeated without a break is kept 6
// times at most; the oldest entry goes once there are more than CacheCapacity. Listens to the
// engine log from creation to destruction. Log lines may come from worker threads: every member
// is guarded by _mutex.
class TBDiagnosticsLogCacher {
public:
    static constexpr int DefaultCapacity = 750;
    static constexpr int RepeatsKeptAfterFirst = 5;

    explicit TBDiagnosticsLogCacher(int capacity = DefaultCapacity, bool listen = true);
    ~TBDiagnosticsLogCacher();
    TBDiagnosticsLogCacher(const TBDiagnosticsLogCacher&) = delete;
    TBDiagnosticsLogCacher& operator=(const TBDiagnosticsLogCacher&) = delete;

    void HandleLog(engine::LogType type, const std::string& message, const std::string& stackTrace = {});
    bool HasCache() const;
    // The entries, oldest first.
    std::vector<std::string> LogCache() const;
    void ClearLogCache();
    int CacheCapacity() const { return _capacity; }

private:
    const int _capacity;
    int _sink = -1;
    mutable std::mutex _mutex;
    std::deque<std::string> _logCache;
    std::string _lastLog;
    int _pruneCounter = 0;
};

}  // namespace TB::Diagnostics
