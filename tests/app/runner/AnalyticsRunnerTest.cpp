#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

#ifdef QUILLORA_DEVBACKEND
using quillora_runner_test::DevBackendProcess;

// The collector's lines as "service event" ("optout" for an opt-out record), in the file's order;
// every line's number follows the one before.
std::vector<std::string> CollectedEvents(const std::filesystem::path& store) {
    std::vector<std::string> events;
    std::ifstream in(store / "analytics" / "events.jsonl");
    int64_t seq = 0;
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json["seq"].get<int64_t>(), ++seq) << line;
        events.push_back(json.contains("optout") ? "optout"
                                                 : json["service"].get<std::string>() + " " + json["event"].get<std::string>());
    }
    return events;
}

// Each of `expected` appears in `events`, in this order.
void ExpectSubsequence(const std::vector<std::string>& events, const std::vector<std::string>& expected) {
    auto at = events.begin();
    for (const auto& event : expected) {
        at = std::find(at, events.end(), event);
        ASSERT_NE(at, events.end()) << "missing or out of order: " << event << "\n" << ::testing::PrintToString(events);
        ++at;
    }
}

// Lesson 1 played from the hub against the development backend: the lesson's product events reach
// the collector through engine analytics, SensorsData and Mixpanel, each event once per service
// and in the order of the lesson, after the session's start that waited for SensorsData.
TEST_F(QuilloraRunnerTest, APlayedLessonsEventsArriveAtTheCollectorInOrder) {
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
    std::string err;
    {
        const DevBackendProcess backend(content, root / "devbackend");
        RunOnDevBackend(backend,
                        {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "130", "--screen",
                         "1280x800", "--dialog-answer", "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
                         "LessonButton,StartLessonButton,LessonSelectCanvas/BackButton,LessonSelectCanvas/BackButton",
                         "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/hub-lesson-1-trace.txt"},
                        err);
    }
    const auto events = CollectedEvents(root / "devbackend" / "store");
    ExpectSubsequence(events, {"SensorsData TBAppStart", "SensorsData TBFrameworkLaunched",
                               "EngineAnalytics Lesson", "SensorsData Lesson", "Mixpanel Lesson",
                               "EngineAnalytics Lesson_Start", "SensorsData Lesson_Start", "Mixpanel Lesson_Start",
                               "SensorsData LessonEnd", "EngineAnalytics LessonTask_Clear", "SensorsData LessonTask_Clear",
                               "Mixpanel LessonTask_Clear", "EngineAnalytics Task_DayClear", "EngineAnalytics Hub"});
    EXPECT_EQ(std::count(events.begin(), events.end(), "SensorsData Lesson_Start"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "SensorsData LessonEnd"), 5) << "one per character";
    EXPECT_EQ(std::count(events.begin(), events.end(), "AppsFlyer Lesson_Start"), 0) << "not among the default services";
}

// A parent opts out in the parents' center: the backend keeps the opt-out, and nothing is
// collected after it, neither the hub's events in this run nor anything in the next.
TEST_F(QuilloraRunnerTest, AfterOptingOutInTheParentsCenterNothingReachesTheCollector) {
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
    const auto data = (root / "data").string();
    std::string err;
    {
        // The opt-out is listed on the privacy page outside the China layout.
        const DevBackendProcess backend(content, root / "devbackend", {}, {"--game-region", "Global"});
        RunOnDevBackend(backend,
                        {"--data-dir", data, "--headless", "--stepped-clock", "--seconds", "34", "--dialog-answer", "parent",
                         "--ui-click",
                         "MyCenterButton,PrivacyServicesButton,AnalyticsOptOutItem,OptOutButton,link:Opt out,DoneButton,Panel/CloseButton,"
                         "Page/CloseButton,FullScreenOverlay/CloseButton,StartButton"},
                        err);
    }
    EXPECT_NE(err.find("TBAnalyticsPrivacyController: SensorsDataManager successfully opted out"), std::string::npos) << err;
    EXPECT_NE(err.find("TBAnalyticsPrivacyController: EngineAnalyticsManager successfully opted out"), std::string::npos)
        << "on the engine service's privacy page";
    auto events = CollectedEvents(root / "devbackend" / "store");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "optout") << ::testing::PrintToString(events);
    EXPECT_NE(err.find("loader: FadeOutFinish (StartScene -> MainHub)"), std::string::npos) << "the hub came after the opt-out";
    const std::size_t collected = events.size();

    engine::StaticState::ResetAll();
    {
        const DevBackendProcess backend(content, root / "devbackend");
        RunOnDevBackend(backend, {"--data-dir", data, "--headless", "--stepped-clock", "--seconds", "15", "--ui-click", "StartButton"},
                        err);
    }
    EXPECT_EQ(CollectedEvents(root / "devbackend" / "store").size(), collected) << "the next run sends nothing either";
}
#endif

}  // namespace
