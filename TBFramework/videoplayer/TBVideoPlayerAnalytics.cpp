/*
 * Measures how long a video takes to load and sends the result as one event to three analytics
 * services. LogVideoStartLoading fills a single slot with the address, stream kind and start time;
 * LogVideoFinishedLoading reports and empties it when the address matches. A new start overwrites
 * an unfinished measurement, which then goes unreported.
 */
#include "TBFramework/videoplayer/TBVideoPlayerAnalytics.h"

#include <cmath>
#include <optional>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::TBVideoPlayer {
namespace {

struct Measurement {
    std::optional<std::string> url;
    bool isHlsStream = false;
    double startedAt = 0.0;  // real time since start-up (stepped on the stepped clock)
};

Measurement& Current() {
    static Measurement measurement;
    // The lambda needs no capture because measurement is static; it puts the slot back to empty.
    static const engine::StaticStateReset reset("TB::TBVideoPlayer::TBVideoPlayerAnalytics", [] { measurement = {}; });
    return measurement;
}

}  // namespace

void TBVideoPlayerAnalytics::LogVideoStartLoading(const std::string& videoUrl, bool isHlsStream) {
    Current() = {videoUrl, isHlsStream, engine::Time::realtimeSinceStartupAsDouble()};
}

void TBVideoPlayerAnalytics::LogVideoFinishedLoading(const std::string& videoUrl, int errorCode) {
    Measurement& measurement = Current();
    // Drops a finish for another address, and a second finish for the same one.
    if (!measurement.url || *measurement.url != videoUrl) return;
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - measurement.startedAt;
    // Built before the slot is cleared, since the address and stream flag are read from it.
    const auto parameters = Parameters(*measurement.url, measurement.isHlsStream, errorCode, elapsed);
    measurement = {};
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.SensorsData().LogEvent(EventName, parameters);
    analytics.EngineAnalytics().LogEvent(EventName, parameters);
    analytics.Mixpanel().LogEvent(EventName, parameters);
}

// A load of 4.2 s gives "3s - 6s", 5 and 4.2; an error code of -1 replaces all three times with
// -1.
Analytics::TBAnalyticsParameters TBVideoPlayerAnalytics::Parameters(const std::string& videoUrl, bool isHlsStream,
                                                                    int errorCode, double elapsed) {
    const auto seconds = static_cast<float>(elapsed);
    const bool failed = errorCode != 0;
    return {
        {"TBVideo-VideoUrl", videoUrl},
        {"TBVideo-IsAdaptiveStream", isHlsStream},
        {"TBVideo-BufferTimeSegmented", failed ? std::to_string(errorCode) : DurationBand(seconds)},
        {"TBVideo-BufferTimeRounded", failed ? errorCode : static_cast<int>(std::ceil(seconds))},
        {"TBVideo-BufferTimeTrue", failed ? static_cast<double>(errorCode) : static_cast<double>(seconds)},
    };
}

std::string TBVideoPlayerAnalytics::DurationBand(double seconds) {
    // Upper bounds belong to their band, so exactly 3 is still the first. NaN is tested by itself
    // because its comparisons are all false and would end at "45s+".
    if (std::isnan(seconds) || seconds <= 3) return "0s - 3s";
    if (seconds <= 6) return "3s - 6s";
    if (seconds <= 10) return "6s - 10s";
    if (seconds <= 15) return "10s - 15s";
    if (seconds <= 20) return "15s - 20s";
    if (seconds <= 30) return "20s - 30s";
    if (seconds <= 45) return "30s - 45s";
    return "45s+";
}

}  // namespace TB::TBVideoPlayer
