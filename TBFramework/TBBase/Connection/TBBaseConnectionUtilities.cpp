/*
 * Reduces a connection time in seconds to two analytics values, a capped number and a text bucket,
 * without keeping any state.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionUtilities.h"

#include <algorithm>

namespace TB::Base {

int TBBaseConnectionUtilities::GetClampedDuration(int seconds) { return std::min(seconds, MaxReportedDuration); }

// Upper bounds are inclusive and the table must stay ascending, since the first match wins: 6
// gives "3s - 6s", 7 gives "6s - 10s". Pass the raw duration: 70 gives "45s+", but once clamped to
// 45 it would give "30s - 45s".
std::string TBBaseConnectionUtilities::GetDurationSegment(int seconds) {
    struct Segment {
        int upTo;
        const char* text;
    };
    static constexpr Segment Segments[] = {{3, "0s - 3s"},    {6, "3s - 6s"},    {10, "6s - 10s"},  {15, "10s - 15s"},
                                           {20, "15s - 20s"}, {30, "20s - 30s"}, {45, "30s - 45s"}};
    for (const auto& segment : Segments)
        if (seconds <= segment.upTo) return segment.text;
    return "45s+";
}

}  // namespace TB::Base
