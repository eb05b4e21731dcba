#pragma once

#include <string>

namespace TB::Account::UI {

// Stopwatches by key, on real time, for the account analytics' durations. Main thread only.
class TBAccountTimeTracker {
public:
    static constexpr const char* ClassName = "TBAccountTimeTracker";

    // Starts the key's stopwatch; one that runs already is kept (logged).
    static void StartTimeTracking(const std::string& key);
    // Stops and removes the key's stopwatch and gives the seconds part of its time (0 to 59:
    // whole minutes are dropped); 0 (logged) when none runs for the key.
    static void StopTimeTracking(const std::string& key, int& duration);
};

}  // namespace TB::Account::UI
