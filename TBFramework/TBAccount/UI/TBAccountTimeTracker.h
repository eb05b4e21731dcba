#pragma once

#include <string>

namespace TB::Account::UI {

// Stopwatches by access point, on real time, for the account analytics' durations. Main thread only.
class TBAccountTimeTracker {
public:
    static constexpr const char* ClassName = "TBAccountTimeTracker";

    // Starts the access point's stopwatch; one that runs already is kept (logged).
    static void StartTimeTracking(const std::string& accessPoint);
    // Stops and removes the stopwatch and gives the whole seconds since its start; 0 (logged)
    // when none runs for the access point.
    static void StopTimeTracking(const std::string& accessPoint, int& duration);
    // The same reading, the stopwatch left running.
    static void GetCurrentTimeTracking(const std::string& accessPoint, int& duration);
};

}  // namespace TB::Account::UI
