#pragma once

#include <string>

namespace Utils {

// Timing lines for QA: named stopwatches on the high-resolution clock whose elapsed
// milliseconds are logged. Everything here does nothing unless logging is on (test mode on, and
// the app not started straight in a content scene). Main thread only.
class StopwatchLogger {
public:
    // Makes the stopwatch when it does not exist, then restarts it from zero.
    static void StartWatch(const std::string& key);
    // Logs "<color=red>StopwatchLogger</color>:" key, message and the elapsed whole milliseconds;
    // a key without a stopwatch gets one, started now.
    static void LogWatch(const std::string& key, const std::string& message);
    // Stops it; its elapsed time stays readable.
    static void StopWatch(const std::string& key);
    static bool EnableLog();
    static bool HasWatch(const std::string& key);
};

}  // namespace Utils
