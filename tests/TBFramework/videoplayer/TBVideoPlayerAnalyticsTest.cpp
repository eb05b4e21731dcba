/*
 * Checks how a video's load time is turned into analytics parameters: the text band it falls into,
 * and the five name and value pairs sent for a start or a failure. Text flattens the typed values
 * to strings so that they can be compared in one go.
 */
#include "TBFramework/videoplayer/TBVideoPlayerAnalytics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TB::TBVideoPlayer::TBVideoPlayerAnalytics;

TEST(TBVideoPlayerAnalyticsTest, LoadTimesFallIntoBandsWithTheirUpperBoundsIncluded) {
    struct Case {
        double seconds;
        const char* band;
    };
    // A bound belongs to the band below it: 3.0 is still "0s - 3s" and 3.2 is the next one. NaN is
    // expected in the first band, although a plain chain of "seconds <= bound" tests would let it
    // fall through to "45s+".
    for (const Case& c : {Case{0.0, "0s - 3s"}, Case{3.0, "0s - 3s"}, Case{3.2, "3s - 6s"}, Case{6.0, "3s - 6s"},
                          Case{10.0, "6s - 10s"}, Case{14.9, "10s - 15s"}, Case{20.0, "15s - 20s"}, Case{30.0, "20s - 30s"},
                          Case{45.0, "30s - 45s"}, Case{45.1, "45s+"}, Case{std::numeric_limits<double>::quiet_NaN(), "0s - 3s"}}) {
        EXPECT_EQ(TBVideoPlayerAnalytics::DurationBand(c.seconds), c.band) << c.seconds;
    }
}

// The prefix keeps the type visible, so an int 4 and a double 4 do not compare equal.
std::string Text(const TB::Analytics::TBAnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, int>) return "int " + std::to_string(v);
            else if constexpr (std::is_same_v<T, double>) return "float " + std::to_string(v);
            else return "?";
        },
        value.value());
}

TEST(TBVideoPlayerAnalyticsTest, AStartReportsItsBandRoundedAndTrueTimesAFailureMinusOne) {
    const auto started = TBVideoPlayerAnalytics::Parameters("http://h/v.m3u8", true, 0, 3.2);
    ASSERT_EQ(started.size(), 5u);
    const std::vector<std::string> names{"TBVideo-VideoUrl", "TBVideo-IsAdaptiveStream", "TBVideo-BufferTimeSegmented",
                                         "TBVideo-BufferTimeRounded", "TBVideo-BufferTimeTrue"};
    std::vector<std::string> values;
    for (size_t i = 0; i < started.size(); ++i) {
        EXPECT_EQ(started[i].first, names[i]);
        values.push_back(Text(started[i].second));
    }
    // 3.2 is reported as 4: the rounding goes up, not to the nearest.
    EXPECT_EQ(values, (std::vector<std::string>{"http://h/v.m3u8", "true", "3s - 6s", "int 4", "float " + std::to_string(3.2f)}));
    // With -1 as the third argument the 12.0 seconds are dropped, and band, rounded and true time
    // all become -1.
    const auto failed = TBVideoPlayerAnalytics::Parameters("a.mp4", false, -1, 12.0);
    EXPECT_EQ(Text(failed[1].second), "false");
    EXPECT_EQ(Text(failed[2].second), "-1");
    EXPECT_EQ(Text(failed[3].second), "int -1");
    EXPECT_EQ(Text(failed[4].second), "float " + std::to_string(-1.0));
}

}  // namespace
