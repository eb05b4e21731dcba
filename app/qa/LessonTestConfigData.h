#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillora::ContentTester {

enum class LessonTestMode { Normal = 0, ReviewCharacter = 1 };
enum class LessonTestUnlockMode { UnlockAll = 0, FixedCount = 1, RandomCount = 2 };

// One auto-test run's configuration, copied whole.
struct LessonTestConfigData {
    int StartLessonId = 1;
    int EndLessonId = 1;
    LessonTestMode TestMode = LessonTestMode::Normal;
    LessonTestUnlockMode UnlockMode = LessonTestUnlockMode::UnlockAll;
    int FixedUnlockCount = 0;
    bool TestSkipCharacter = false;
    // One array per pass of a lesson; flag i is the lesson's i-th non-radical character, false: skip it.
    std::vector<std::vector<bool>> SkipCharacterConfigs;
    bool HasReadPermission = true;
    bool SkipOtherContent = false;
    int TimeOutSeconds = 2700;
    float TimeScale = 1;
    bool TweenSafeMode = false;
};

}  // namespace Quillora::ContentTester

namespace TB::QL::QA::AutoTest {

// What the configuration panel's fields hold, as the tester typed and ticked them.
struct MainPanelFields {
    std::string startId, endId;
    int testMode = 0, unlockMode = 0;  // the checked option of each choice group
    std::string unlockLessonCountPerDay;
    bool skipCheck = false;
    std::vector<std::vector<bool>> skipRows;  // the skip rows' toggles, rows in the order they were made
    bool microphoneCheck = false;             // ticked: the microphone permission is off
    bool skipPracticeCheck = true;
    bool tweenSafeMode = false;
    std::string timeLimitPerLesson;  // minutes
    std::string timeScale;
};

// The panel's checks and its record, without its widgets.
class MainPanel {
public:
    static constexpr int DefaultTimeOutSeconds = 2700;
    // False with the missing fields' lines, each ending in a line break.
    static bool IsConfigurationCorrect(const MainPanelFields& fields, std::string& message);
    // None when the start id, end id or speed is filled but not a number.
    static std::optional<Quillora::ContentTester::LessonTestConfigData> GenerateConfigurationData(const MainPanelFields& fields);
};

}  // namespace TB::QL::QA::AutoTest
