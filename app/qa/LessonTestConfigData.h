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

// What the configuration panel fills in, and its checks: the panel's widgets and the pure steps
// the runner reuses.
#include "app/qa/AutoTest/MainPanel.h"
