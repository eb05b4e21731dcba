#include "RunnerFixture.h"

#include <regex>

#include "app/qa/ContentTestLogger.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The content auto-tester's modes other than the normal one, each over a short sample lesson,
// headless on the stepped clock from the hub: the result lines and the run's log file.
class AutoTestModesRunnerTest : public QuilloraRunnerTest {
protected:
    struct Result {
        std::string out;  // stdout + stderr
        std::string log;  // the run's log file
    };

    // A new child whose study settings hold `settings` (key, value).
    void WriteChild(const std::vector<std::pair<std::string, int>>& settings) {
        auto save = nlohmann::json::parse(
            engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures/SaveData-new-child.json"));
        auto& items = save["GameSettings"]["_items"];
        for (const auto& [key, value] : settings) {
            auto same = std::find_if(items.begin(), items.end(), [&key](const auto& item) { return item["Key"] == key; });
            if (same == items.end()) {
                items.push_back({{"Key", key}, {"Value", value}});
            } else {
                (*same)["Value"] = value;
            }
        }
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "SaveData0.json") << save.dump();
    }

    // The app's clock starts at noon and runs on the run's clock: a run begun just before a real
    // midnight would otherwise see its in-game dates jump a day, and rest times come and go.
    Result RunAutoTest(const std::string& lessons, std::vector<std::string> extra, int exitCode = 0) {
        std::vector<std::string> args = {"--data-dir", (root / "data").string(), "--stepped-clock", "--clock", "12:00",
                                         "--seconds", "8000", "--screen", "1280x800", "--dialog-answer",
                                         "no,yes,yes,yes,yes,yes", "--ui-click", "StartButton", "--auto-test", lessons};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string err;
        Result result;
        result.out = RunWithRemoteContent(args, err, exitCode);
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("quillora: auto-test: ", 0) == 0) std::printf("%s\n", line.c_str());
        const auto folder = root / "data" / Quillora::ContentTester::ContentTestLogger::FolderName;
        if (std::filesystem::is_directory(folder))
            for (const auto& file : std::filesystem::directory_iterator(folder)) result.log = engine::testing::FileText(file.path());
        EXPECT_FALSE(result.log.empty()) << result.out;
        return result;
    }

    // How often `text` occurs in `in`.
    static std::size_t Count(const std::string& in, const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + 1)) ++n;
        return n;
    }

    // The in-game dates of the time-cost lines, in order, as days since the first.
    static std::vector<int> InGameDays(const std::string& log) {
        std::vector<int> days;
        const std::regex date("游戏内日期: (\\d{4})-(\\d{2})-(\\d{2})");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), date); it != std::sregex_iterator(); ++it) {
            const std::chrono::year_month_day day{std::chrono::year(std::stoi((*it)[1])), std::chrono::month(std::stoi((*it)[2])),
                                                  std::chrono::day(std::stoi((*it)[3]))};
            days.push_back(static_cast<int>(std::chrono::sys_days(day).time_since_epoch().count()));
        }
        for (std::size_t i = days.size(); i-- > 0;) days[i] -= days.front();
        return days;
    }
};

// Every character of a lesson is reviewed on its own, entered from the hub as the character
// library enters it: one start and one finish line per character, in the catalogue's order.
TEST_F(AutoTestModesRunnerTest, TheReviewModeReviewsEachCharacterOfTheLessonOnItsOwn) {
    const auto run = RunAutoTest("29", {"--auto-test-mode", "review"});
    ExpectInOrder(run.log, {"课程ID 29 汉字ID 1 开始", "测试结果: Pass", "课程ID 29 汉字ID 1 结束", "课程ID 29 汉字ID 2 开始",
                            "测试结果: Pass", "课程ID 29 汉字ID 2 结束", "未通过测试的课程ID: 无"});
    EXPECT_EQ(Count(run.log, "汉字ID 1 开始"), 1u) << run.log;
    EXPECT_EQ(run.log.find("课程ID 29 开始"), std::string::npos) << "no lesson of its own\n" << run.log;
    EXPECT_NE(run.out.find("quillora: auto-test: every lesson passed"), std::string::npos) << run.out;
}

// The cards edition enters a character's lesson from its card: the review mode runs there from the
// card hub, one character at a time.
TEST_F(AutoTestModesRunnerTest, TheCardsEditionsCardLessonsRunInTheReviewMode) {
    const auto run = RunAutoTest("29", {"--edition", "cards", "--auto-test-mode", "review"});
    ExpectInOrder(run.log, {"课程ID 29 汉字ID 1 开始", "测试结果: Pass", "课程ID 29 汉字ID 1 结束", "课程ID 29 汉字ID 2 开始",
                            "测试结果: Pass", "课程ID 29 汉字ID 2 结束", "未通过测试的课程ID: 无"});
    EXPECT_NE(run.out.find("quillora: auto-test: every lesson passed"), std::string::npos) << run.out;
}

// With lessons unlocked a day at a time the in-game date moves on as each day's allowance is used
// up: a fixed count of one moves it before every lesson; a random count (1 to the study settings'
// two a day) by at most a day a lesson, never back.
TEST_F(AutoTestModesRunnerTest, DailyUnlocksMoveTheInGameDateOnAsEachDaysLessonsAreUsed) {
    struct Case {
        const char* unlock;
        bool fixed;
    };
    for (const Case& c : {Case{"fixed:1", true}, Case{"random", false}}) {
        SCOPED_TRACE(c.unlock);
        std::filesystem::remove_all(root / "data");
        engine::StaticState::ResetAll();  // a new process
        WriteChild({{"LessonsPerDay", 1}});
        const auto run = RunAutoTest("29-31", {"--auto-test-unlock", c.unlock});
        ExpectInOrder(run.log, {"课程ID 29 开始", "课程ID 29 结束", "课程ID 30 开始", "课程ID 30 结束", "课程ID 31 开始",
                                "课程ID 31 结束", "未通过测试的课程ID: 无"});
        const auto days = InGameDays(run.log);
        ASSERT_EQ(days.size(), 3u) << run.log;
        if (c.fixed) {
            EXPECT_EQ(days, (std::vector<int>{0, 1, 2}));
        } else {
            for (std::size_t i = 1; i < days.size(); ++i) EXPECT_TRUE(days[i] - days[i - 1] == 0 || days[i] - days[i - 1] == 1) << i;
        }
    }
}

// Each skip row is a pass of the lesson: its unticked characters are skipped with the lesson's
// skip button, pressed twice, and the lesson goes on to its end. The second skip comes in the
// sector after the first, whose button shows again once its notice has moved out.
TEST_F(AutoTestModesRunnerTest, EachSkipRowPlaysTheLessonOnceAndSkipsItsUntickedCharacters) {
    const auto run = RunAutoTest("1", {"--auto-test-skip", "00111,11111"});
    ExpectInOrder(run.log, {"课程ID 1 开始", "测试结果: Pass", "课程ID 1 结束", "课程ID 1 开始", "测试结果: Pass", "课程ID 1 结束",
                            "未通过测试的课程ID: 无"});
    EXPECT_EQ(Count(run.log, "课程ID 1 开始"), 2u) << run.log;
    EXPECT_EQ(run.log.find("跳字失败"), std::string::npos) << run.log;
    // The first pass skips 一 and 二, the second plays every character.
    for (const auto& [character, times] : std::vector<std::pair<std::string, std::size_t>>{{"一", 1}, {"二", 1}, {"三", 2}, {"人", 2}})
        EXPECT_EQ(Count(run.out, "SVGCharacterWriting: character " + character + " written"), times) << character;
}

// An activity whose handler never plays it: 240 s on it is logged as an interaction time-out and
// counted, and at the lesson's time-out the lesson is skipped as failed with the activity named.
TEST_F(AutoTestModesRunnerTest, AHangingActivityTimesOutAndFailsTheLessonNamingIt) {
    const auto run = RunAutoTest("30", {"--auto-test-stall", "GeneralTapActivity", "--auto-test-timeout", "30",
                                        "--auto-test-speed", "20"},
                                 1);
    ExpectInOrder(run.log, {"课程ID 30 开始", "互动超时  课程ID: 30", "Activity名称: GeneralTapActivity", "课程超时  课程ID: 30",
                            "Activity名称: GeneralTapActivity", "测试结果: Fail, 异常数量: 1", "课程ID 30 结束",
                            "未通过测试的课程ID: 30"});
    EXPECT_EQ(Count(run.log, "互动超时"), 1u) << "logged once, however often the handler is restarted\n" << run.log;
    EXPECT_NE(run.out.find("quillora: auto-test: lesson 30 (Lesson) Fail in "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quillora: auto-test: failed lessons: 30"), std::string::npos) << run.out;
}

// Skipping practices and challenges: a challenge at the start of the range is skipped once its
// scene is ready, writes no lesson start, and passes.
TEST_F(AutoTestModesRunnerTest, SkippingPracticesAndChallengesPassesThemUnplayed) {
    const auto run = RunAutoTest("6", {"--auto-test-skip-other"});
    EXPECT_EQ(run.log.find("课程ID 6 开始"), std::string::npos) << run.log;
    ExpectInOrder(run.log, {"测试结果: Pass", "课程ID 6 结束", "未通过测试的课程ID: 无"});
    EXPECT_NE(run.out.find("quillora: auto-test: lesson 6 (Lesson) Pass in "), std::string::npos) << run.out;
}

// Without the microphone the read-aloud step asks for it once, is refused and ends without a
// recording; the lesson goes on and passes.
TEST_F(AutoTestModesRunnerTest, WithoutAMicrophoneTheReadAloudStepEndsUnrecordedAndTheLessonPasses) {
    const auto run = RunAutoTest("2", {"--auto-test-no-microphone"});
    ExpectInOrder(run.out, {"ReadCharacterLesson: ReadAloud Start", "SonelVoice: OnPermissionRequestDenied: RECORD_AUDIO",
                            "ReadCharacterLesson: ReadAloud finish"});
    EXPECT_EQ(Count(run.out, "OnPermissionRequestDenied"), 1u) << run.out;
    ExpectInOrder(run.log, {"课程ID 2 开始", "测试结果: Pass", "课程ID 2 结束", "未通过测试的课程ID: 无"});
    EXPECT_EQ(run.log.find("互动超时"), std::string::npos) << run.log;
}

}  // namespace
