#pragma once

#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::TBVideoPlayer {

// How long a video took from opening to playing: one measurement at a time, process-wide,
// reported as "TBVideo-BufferTime" to the analytics services. Main thread only.
class TBVideoPlayerAnalytics {
public:
    static constexpr const char* EventName = "TBVideo-BufferTime";

    static void LogVideoStartLoading(const std::string& videoUrl, bool isHlsStream);
    // Reports and clears the measurement when `videoUrl` is the one being measured; 0 for a
    // video that started playing, -1 for one that failed.
    static void LogVideoFinishedLoading(const std::string& videoUrl, int errorCode);

    // The report's parameters, in order, for a measurement of `elapsed` seconds.
    static Analytics::TBAnalyticsParameters Parameters(const std::string& videoUrl, bool isHlsStream, int errorCode, double elapsed);
    // "0s - 3s" … "45s+"; not a number counts as the first band.
    static std::string DurationBand(double seconds);
};

}  // namespace TB::TBVideoPlayer
