#pragma once

#include <string>

namespace TB::Base {

// Durations of the connection analytics: sent clamped, with the segment they fall in.
class TBBaseConnectionUtilities {
public:
    static constexpr int MaxReportedDuration = 45;

    // At most 45.
    static int GetClampedDuration(int seconds);
    // "0s - 3s" (3 and below, negative included), "3s - 6s", ..., "30s - 45s", "45s+".
    static std::string GetDurationSegment(int seconds);
};

}  // namespace TB::Base
