/*
 * Follows a lesson-test configuration from the panel's text fields to the controller's verdict.
 * MainPanel first names the fields that are missing, then GenerateConfigurationData parses the
 * texts into a LessonTestConfigData or yields nothing, and CheckConfiguration answers with an
 * empty string for an accepted record or with the reason for refusing it. These are static
 * functions called without a scene, so each test builds its own fields or record. The Chinese
 * messages are compared whole: a change of wording, order or line break must be made here as well.
 */
#include "app/qa/LessonTestConfigData.h"

#include <gtest/gtest.h>

#include <string>

#include "app/qa/LessonTestController.h"

namespace {

using Quillora::ContentTester::LessonTestConfigData;
using Quillora::ContentTester::LessonTestController;
using Quillora::ContentTester::LessonTestMode;
using Quillora::ContentTester::LessonTestUnlockMode;
using TB::QL::QA::AutoTest::MainPanel;
using TB::QL::QA::AutoTest::MainPanelFields;

// Holds just enough to pass the completeness check; unlock mode, count per day and time limit keep
// their defaults. Each test alters its own copy, so a refusal comes from that alteration.
MainPanelFields Filled() {
    MainPanelFields fields;
    fields.startId = "1";
    fields.endId = "7";
    fields.timeScale = "2";
    return fields;
}

// The missing fields are named one per line, in the panel's order; the count per day is needed
// only when the unlock mode is not "all at once".
TEST(AutoTestConfigurationTest, MissingFieldsAreNamedInOrder) {
    std::string message;
    EXPECT_TRUE(MainPanel::IsConfigurationCorrect(Filled(), message)) << "an empty count with UnlockAll passes";
    EXPECT_EQ(message, "");

    // The time limit is empty here too, yet it is not among the missing fields, because an empty
    // limit has a default.
    MainPanelFields fields;
    fields.unlockMode = static_cast<int>(LessonTestUnlockMode::FixedCount);
    EXPECT_FALSE(MainPanel::IsConfigurationCorrect(fields, message));
    EXPECT_EQ(message, "部分设置缺失：\n起始课程\n终止课程\n每日固定解锁课程数\n测试速度\n");

    // The message still holds the four names of the call before. The exact match below shows that
    // the text is started afresh and not appended to.
    fields = Filled();
    fields.endId.clear();
    fields.unlockMode = static_cast<int>(LessonTestUnlockMode::RandomCount);
    fields.unlockLessonCountPerDay = "2";
    EXPECT_FALSE(MainPanel::IsConfigurationCorrect(fields, message));
    EXPECT_EQ(message, "部分设置缺失：\n终止课程\n");
}

TEST(AutoTestConfigurationTest, TheRecordTakesTheFieldsAndItsDefaults) {
    MainPanelFields fields = Filled();
    // The modes arrive as plain numbers and are expected as enumerators: 1 is ReviewCharacter for
    // the test and FixedCount for the unlocking. Reordering either enum changes what the panel's
    // numbers mean.
    fields.testMode = 1;
    fields.unlockMode = 1;
    // An unreadable count does not stop the record from being made, as an unreadable lesson id
    // does. It becomes 0, which CheckConfiguration refuses for FixedCount.
    fields.unlockLessonCountPerDay = "two";
    fields.skipCheck = true;
    // The rows differ in length on purpose: they must arrive as they are, neither padded nor cut.
    fields.skipRows = {{true, false}, {false}};
    fields.microphoneCheck = true;
    fields.skipPracticeCheck = false;
    fields.tweenSafeMode = true;
    const auto data = MainPanel::GenerateConfigurationData(fields);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->StartLessonId, 1);
    EXPECT_EQ(data->EndLessonId, 7);
    EXPECT_EQ(data->TestMode, LessonTestMode::ReviewCharacter);
    EXPECT_EQ(data->UnlockMode, LessonTestUnlockMode::FixedCount);
    EXPECT_EQ(data->FixedUnlockCount, 0) << "a count that is not a number";
    EXPECT_TRUE(data->TestSkipCharacter);
    EXPECT_EQ(data->SkipCharacterConfigs, (std::vector<std::vector<bool>>{{true, false}, {false}}));
    EXPECT_FALSE(data->HasReadPermission) << "the toggle means: microphone off";
    EXPECT_FALSE(data->SkipOtherContent);
    EXPECT_EQ(data->TimeOutSeconds, 2700) << "an empty time limit is 45 minutes";
    EXPECT_FLOAT_EQ(data->TimeScale, 2);
    EXPECT_TRUE(data->TweenSafeMode);

    // The whole text has to be an integer. A parser that stops at the first odd character would
    // take both "1x" and "1.5" for lesson 1.
    for (const char* bad : {"x", "1x", "1.5"}) {
        MainPanelFields wrong = Filled();
        wrong.startId = bad;
        EXPECT_FALSE(MainPanel::GenerateConfigurationData(wrong)) << bad;
    }
    // The speed has no fallback: unreadable text yields no record, whereas an unreadable time
    // limit becomes 2700 seconds.
    MainPanelFields wrongSpeed = Filled();
    wrongSpeed.timeScale = "fast";
    EXPECT_FALSE(MainPanel::GenerateConfigurationData(wrongSpeed));
}

// The controller's checks, first failing one wins: limits of ids, modes, counts per day against
// the daily limit ("LessonsPerDay" + 1), time-out and speed.
TEST(AutoTestConfigurationTest, TheEnvironmentCheckRefusesWithTheFirstFailingReason) {
    // Lesson ids run from 1 up to and including this number, so an end of 33 passes and 34 is
    // refused.
    constexpr int lessons = 33;
    struct Case {
        const char* name;
        void (*change)(LessonTestConfigData&);
        int maxPerDay;
        std::string expected;
    };
    // Limits are tried from both sides, such as 1770 and 1800 seconds or speeds 20 and 20.5. Where
    // two rules could refuse, the numbers single one out: a fixed count of 4 comes with a daily
    // limit of 5, so only the count's own range can refuse it, while 3 with a limit of 2 must get
    // the message about the daily limit.
    const Case cases[] = {
        {"a fine run", [](LessonTestConfigData&) {}, 3, ""},
        {"the last lesson as end", [](LessonTestConfigData& c) { c.EndLessonId = 33; }, 3, ""},
        {"one past the last", [](LessonTestConfigData& c) { c.EndLessonId = 34; }, 3, "课程ID设置有误！"},
        {"start 0", [](LessonTestConfigData& c) { c.StartLessonId = 0; }, 3, "课程ID设置有误！"},
        {"end before start", [](LessonTestConfigData& c) { c.StartLessonId = 5; c.EndLessonId = 4; }, 3, "课程ID设置有误！"},
        {"review with a daily count",
         [](LessonTestConfigData& c) {
             // A count of 1 is within the daily limit of 3, so the refusal can only come from
             // joining review mode with a daily count.
             c.TestMode = LessonTestMode::ReviewCharacter;
             c.UnlockMode = LessonTestUnlockMode::FixedCount;
             c.FixedUnlockCount = 1;
         },
         3, "测试字库跳转复习时，解锁模式只能选择一次解锁所有课程。"},
        {"fixed count 0",
         [](LessonTestConfigData& c) { c.UnlockMode = LessonTestUnlockMode::FixedCount; }, 3, "每日解锁课程数量设置有误！"},
        {"fixed count 4",
         [](LessonTestConfigData& c) { c.UnlockMode = LessonTestUnlockMode::FixedCount; c.FixedUnlockCount = 4; }, 5,
         "每日解锁课程数量设置有误！"},
        {"fixed count 3 above a daily limit of 2",
         [](LessonTestConfigData& c) { c.UnlockMode = LessonTestUnlockMode::FixedCount; c.FixedUnlockCount = 3; }, 2,
         "每日解锁课程数量设置高于每日可学课程上限，请至学习设置中修改每日上限。"},
        {"fixed count 2 within a daily limit of 2",
         [](LessonTestConfigData& c) { c.UnlockMode = LessonTestUnlockMode::FixedCount; c.FixedUnlockCount = 2; }, 2, ""},
        {"random with a daily limit of 1", [](LessonTestConfigData& c) { c.UnlockMode = LessonTestUnlockMode::RandomCount; }, 1,
         "每日可学课程上限为1，无法进行随机，请至学习设置中修改每日上限。"},
        {"skip tests in review mode",
         [](LessonTestConfigData& c) {
             // The unlock mode stays at its default, which keeps the review rule about daily
             // counts out of play, and a row is supplied so that the reason for a missing
             // combination does not compete.
             c.TestMode = LessonTestMode::ReviewCharacter;
             c.TestSkipCharacter = true;
             c.SkipCharacterConfigs = {{false}};
         },
         3, "如需测试跳字功能，测试模式只能选择常规模式。"},
        {"skip tests without a combination", [](LessonTestConfigData& c) { c.TestSkipCharacter = true; }, 3,
         "如需测试跳字功能，请配置跳字组合。"},
        {"29.5 minutes", [](LessonTestConfigData& c) { c.TimeOutSeconds = 1770; }, 3, "超时时间只能设为30-120分钟。"},
        {"30 minutes", [](LessonTestConfigData& c) { c.TimeOutSeconds = 1800; }, 3, ""},
        {"121 minutes", [](LessonTestConfigData& c) { c.TimeOutSeconds = 7260; }, 3, "超时时间只能设为30-120分钟。"},
        {"speed 0", [](LessonTestConfigData& c) { c.TimeScale = 0; }, 3, ""},
        {"speed 20", [](LessonTestConfigData& c) { c.TimeScale = 20; }, 3, ""},
        {"speed 20.5", [](LessonTestConfigData& c) { c.TimeScale = 20.5f; }, 3, "TimeScale只能设为0-20"},
        {"speed below 0", [](LessonTestConfigData& c) { c.TimeScale = -1; }, 3, "TimeScale只能设为0-20"},
    };
    // Each case gets a fresh record, and its change runs after the ids are set so that it can
    // override them. Whatever a case leaves alone has the record's default, so a changed default
    // can shift the results here.
    for (const auto& c : cases) {
        LessonTestConfigData config;
        config.StartLessonId = 1;
        config.EndLessonId = 7;
        c.change(config);
        EXPECT_EQ(LessonTestController::CheckConfiguration(config, false, lessons, c.maxPerDay), c.expected) << c.name;
    }
    // The running flag is judged before the record: even one without any lesson ids set gets the
    // running text.
    EXPECT_EQ(LessonTestController::CheckConfiguration({}, true, lessons, 3), LessonTestController::RunningText)
        << "a run in progress comes first";
}

// The panel's time limit in minutes becomes seconds, cut to whole ones: 29.5 minutes fail the
// check that the default 45 minutes pass.
TEST(AutoTestConfigurationTest, ThePanelsMinutesMeetTheTimeOutLimits) {
    // Only the first entry spells out its type; the braced ones after it take that type over. 29.5
    // minutes give 29.5 * 60 = 1770 seconds, below the limit of 1800, while 120 give 7200, the
    // upper limit itself, which still passes. Unreadable text counts as empty.
    for (const auto& [text, seconds, accepted] : {std::tuple{"", 2700, true}, {"29.5", 1770, false}, {"30", 1800, true},
                                                  {"120", 7200, true}, {"abc", 2700, true}}) {
        MainPanelFields fields = Filled();
        fields.timeLimitPerLesson = text;
        const auto data = MainPanel::GenerateConfigurationData(fields);
        ASSERT_TRUE(data) << text;
        EXPECT_EQ(data->TimeOutSeconds, seconds) << text;
        EXPECT_EQ(LessonTestController::CheckConfiguration(*data, false, 33, 3).empty(), accepted) << text;
    }
}

// The first occurrence of an id keeps its place and the result is not sorted, so 7 stays last.
// 20001 and 20005 are dropped while 10002 stays, and a list of nothing but radicals gives an empty
// result.
TEST(AutoTestConfigurationTest, TheTestedCharactersLeaveRadicalsAndRepeatsOut) {
    EXPECT_EQ(LessonTestController::TestedCharacters({101, 101, 20005, 10002, 7}), (std::vector<int>{101, 10002, 7}));
    EXPECT_TRUE(LessonTestController::TestedCharacters({20001, 20005}).empty());
}

}  // namespace
