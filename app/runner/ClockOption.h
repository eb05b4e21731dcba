#pragma once

#include <string>

namespace TB::QL {

// "--clock HH:MM[:SS]": the app clock starts at that time of today and runs on with the run's
// real-time clock (so with --stepped-clock it advances a frame's 1/60 s each frame).
class ClockOption {
public:
    // Seconds since midnight; false with an error for anything else.
    static bool TryParse(const std::string& text, int& secondsOfDay, std::string& error);
    static void Apply(int secondsOfDay);
};

}  // namespace TB::QL
