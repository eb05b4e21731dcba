#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/runner/FrameStats.h"

namespace TB::QL {
namespace {

constexpr double Ms = 0.001;

std::vector<double> Milliseconds(std::vector<double> values) {
    for (double& v : values) v *= Ms;
    return values;
}

// Nearest rank over what the run gave, in any order: the 99th percentile of a hundred frames is
// the 99th longest, not the longest, so one hitch in a hundred shows as the max alone.
TEST(FrameStatsTest, PercentilesAreTheNearestRankOfTheFramesInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double p50, p99, max;
    };
    std::vector<double> hundred(100);
    for (int i = 0; i < 100; ++i) hundred[static_cast<size_t>(i)] = i + 1;
    std::shuffle(hundred.begin(), hundred.end(), std::mt19937(7));
    std::vector<double> oneHitch(199, 1.0);
    oneHitch.insert(oneHitch.begin() + 120, 40.0);
    const Case cases[] = {
        {"none", {}, 0, 0, 0},
        {"one", {5}, 5, 5, 5},
        {"a hundred, shuffled", hundred, 50, 99, 100},
        {"ten", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5, 10, 10},
        {"one hitch in two hundred", oneHitch, 1, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figures = FrameStats::Percentiles(Milliseconds(c.values));
        EXPECT_DOUBLE_EQ(figures.p50, c.p50 * Ms);
        EXPECT_DOUBLE_EQ(figures.p99, c.p99 * Ms);
        EXPECT_DOUBLE_EQ(figures.max, c.max * Ms);
    }
}

// Scenes keep the order their first frame came in; each of update, layout and render has its own
// figures, the frames over 4 ms count the whole frame, and covered frames only their number and
// the longest.
TEST(FrameStatsTest, EachSceneCountsItsOwnFramesAndKeepsThoseBehindTheCoverApart) {
    FrameStats stats;
    stats.Add("Lesson", false, {1.0 * Ms, 0.5 * Ms, 2.0 * Ms});
    stats.Add("Lesson", false, {2.0 * Ms, 0.5 * Ms, 2.0 * Ms});  // 4.5 ms in all, no phase over 4
    stats.Add("MainHub", true, {90.0 * Ms, 0.0, 1.0 * Ms});
    stats.Add("Lesson", true, {30.0 * Ms, 0.0, 1.0 * Ms});
    stats.Add("MainHub", false, {0.5 * Ms, 0.1 * Ms, 1.0 * Ms});
    stats.Add("Lesson", false, {0.5 * Ms, 3.0 * Ms, 1.0 * Ms});

    const auto scenes = stats.Summaries();
    ASSERT_EQ(scenes.size(), 2u);
    const auto& lesson = scenes[0];
    EXPECT_EQ(lesson.scene, "Lesson");
    EXPECT_EQ(lesson.frames, 3);
    EXPECT_EQ(lesson.over4ms, 2);
    EXPECT_DOUBLE_EQ(lesson.update.p50, 1.0 * Ms);
    EXPECT_DOUBLE_EQ(lesson.update.max, 2.0 * Ms);
    EXPECT_DOUBLE_EQ(lesson.layout.max, 3.0 * Ms);
    EXPECT_DOUBLE_EQ(lesson.render.p50, 2.0 * Ms);
    EXPECT_DOUBLE_EQ(lesson.total.max, 4.5 * Ms);
    EXPECT_EQ(lesson.coveredFrames, 1);
    EXPECT_DOUBLE_EQ(lesson.coveredMax, 31.0 * Ms);
    const auto& hub = scenes[1];
    EXPECT_EQ(hub.scene, "MainHub");
    EXPECT_EQ(hub.frames, 1);
    EXPECT_EQ(hub.over4ms, 0);
    EXPECT_DOUBLE_EQ(hub.coveredMax, 91.0 * Ms) << "the cover's frames stay out of the seen ones";
    EXPECT_NEAR(hub.total.max, 1.6 * Ms, 1e-12);
}

TEST(FrameStatsTest, TheReportGivesEachSceneItsCountsAndFiguresInMilliseconds) {
    FrameStats stats;
    stats.Add("Empty", true, {0.25 * Ms, 0.0, 0.0});
    stats.Add("MiniGame", false, {0.5 * Ms, 0.25 * Ms, 1.0 * Ms});
    stats.Add("MiniGame", false, {3.0 * Ms, 0.25 * Ms, 2.0 * Ms});
    EXPECT_EQ(stats.Report(),
              "quillora: frame stats of Empty: 0 frames, 0 over 4 ms; 1 more behind the loader's cover, the longest 0.25 ms\n"
              "quillora: frame stats of MiniGame: 2 frames, 1 over 4 ms\n"
              "quillora:   update  p50 0.50  p99 3.00  max 3.00 ms\n"
              "quillora:   layout  p50 0.25  p99 0.25  max 0.25 ms\n"
              "quillora:   render  p50 1.00  p99 2.00  max 2.00 ms\n"
              "quillora:   frame   p50 1.75  p99 5.25  max 5.25 ms\n");
}

// A hitch is named with the last log line before its frame ended, covered or not, its first line
// only and a long one cut between whole characters; shorter frames are not named.
TEST(FrameStatsTest, FramesOver33MsAreNamedWithTheLogLineBeforeThem) {
    FrameStats stats;
    stats.Add("TBStarter", true, {40.0 * Ms, 0.0, 0.0});
    stats.NoteLogLine("quillora: lesson 6 started\nsecond line");
    stats.Add("Lesson", false, {32.0 * Ms, 0.0, 0.0});
    stats.Add("Lesson", false, {20.0 * Ms, 5.0 * Ms, 10.0 * Ms});
    stats.NoteLogLine("Audio: " + std::string(149, 'a') + "汉字汉字");
    stats.Add("Lesson", false, {34.0 * Ms, 0.0, 0.0});
    ASSERT_EQ(stats.SlowFrames().size(), 3u);
    EXPECT_EQ(stats.SlowFrames()[1].number, 3);
    const std::string report = stats.Report();
    EXPECT_NE(report.find("quillora: 3 frames over 33 ms\n"
                          "quillora:   frame 1 of TBStarter (behind the loader's cover): 40.00 ms (update 40.00, layout 0.00, "
                          "render 0.00); the log line before it: none\n"
                          "quillora:   frame 3 of Lesson: 35.00 ms (update 20.00, layout 5.00, render 10.00); the log line "
                          "before it: \"quillora: lesson 6 started\"\n"
                          "quillora:   frame 4 of Lesson: 34.00 ms (update 34.00, layout 0.00, render 0.00); the log line "
                          "before it: \"Audio: " +
                          std::string(149, 'a') + "...\"\n"),
              std::string::npos)
        << report;
}

// Layout is the UI phase and render the drawing; everything else the frame does is update.
TEST(FrameStatsTest, APhaseTimeGoesToUpdateLayoutOrRender) {
    engine::Runtime::PhaseTimes phases;
    for (int phase = 0; phase < engine::FramePhaseCount; ++phase) phases.seconds[phase] = Ms;
    phases.seconds[static_cast<int>(engine::FramePhase::UI)] = 2 * Ms;
    phases.seconds[static_cast<int>(engine::FramePhase::Render)] = 3 * Ms;
    const auto frame = FrameStats::FromPhases(phases);
    EXPECT_DOUBLE_EQ(frame.update, (engine::FramePhaseCount - 2) * Ms);
    EXPECT_DOUBLE_EQ(frame.layout, 2 * Ms);
    EXPECT_DOUBLE_EQ(frame.render, 3 * Ms);
}

}  // namespace
}  // namespace TB::QL
