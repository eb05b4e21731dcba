#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/data/StorageData.h"
#include "app/core/MainHubStartAction.h"
#include "app/core/OCRResultData.h"
#include "app/core/MiniGameType.h"
#include "app/core/RunModes.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::DataManagement {

// The game manager's game state; nothing sets a value beyond these.
enum class GameState { Tutorial = 0, FreePlay = 1 };

// The process-wide home of the active child's learning data and of the small run-time context
// screens hand to each other. The learning data is absent until a child's data is loaded; the
// accessors of its parts answer null until then. Every member goes back to its first value with
// the static resets. Main thread only.
class RuntimeDataManager {
public:
    static constexpr const char* UnlockLessonIdKey = "TB.QL.DataManagement.RuntimeDataManager.UnlockLessonIdKey";

    // The active child's learning data; replaced as a whole when the active child changes.
    static std::shared_ptr<DataManagement::StorageData> StorageData;

    static DataManagement::CharactersData* CurrentCharactersData();
    static LessonProgressData* LessonsData();
    static DataManagement::LessonReports* LessonReports();
    static QLGameSettings* GameSettings();
    static LessonReportCharacterCache* CharacterCache();
    static MiniGameScoreMap* MiniGameScoreDictionary();
    static StorageLessonTaskData* LessonTaskData();

    // The child's progress lesson: the latest unlocked lesson (0 without lesson progress).
    static int ProgressLessonID();
    static int LearnedLessonID();
    // The lesson after the progress lesson, skipping a practice or challenge lesson.
    static int NextLessonID();
    static int CurrentLessonID();
    static void SetCurrentLessonID(int lessonId);
    static bool IsInTutorial() { return CurrentGameState == GameState::Tutorial; }
    static bool CanSkipLessonReview();
    static int CurrentStageId();
    static void UpdateCurrentStageId(int stageId);
    // True for 0; false without lesson progress.
    static bool IsLessonLearned(int lessonId);
    // The lessons learned today have reached the setting "LessonsPerDay" + 1 (practice and
    // challenge lessons not counted).
    static bool HasReachedLessonLimitation();
    static bool IsTodayAllTaskDone();
    static void SetUnlockLessonId(int lessonId);
    // -1 when none is stored.
    static int GetUnlockLessonId();
    static void ReloadLessonActions();

    // The run-time context screens hand to each other.
    // Set to FreePlay when the first lesson's review ends the tutorial, back to Tutorial when the
    // active child changes.
    static GameState CurrentGameState;
    // See RunModes, where the small helpers below the learning data read it too.
    static inline bool& EditorDirectRunMode = RunModes::EditorDirectRunMode;
    // The special actions of all lessons.
    static std::vector<LessonConfigsAction> AllLessonActions;
    // The character of a one-character review lesson.
    static std::optional<int> ReviewCharacterID;
    // Characters reviewed in the current lesson.
    static std::vector<const Character*> CachedReviewCharacters;
    // The hub's one-shot start action.
    static TB::QL::MainHubStartAction MainHubStartAction;
    static int SelectedBookGrade;
    static int SelectedBookIndex;
    static std::string BookEnterSource;
    static MiniGameContext CurrentMiniGameContext;
    static MiniGameType CurrentMiniGameType;
    static std::string MiniGameEnterSource;
    // Set to a lesson id when all of its tasks are done.
    static std::optional<int> LessonReportPopupId;
    static std::optional<int> AllTaskDoneLessonId;
    // The result of a practice started from the character library.
    static int CharacterLibraryPracticeResult;
    static std::optional<OCRResultData> LastTimeOcrResultData;
    // The camera side of the card scanner.
    static bool UseFrontCamera;
    // See RunModes.
    static inline bool& HideAllUI = RunModes::HideAllUI;

private:
    static int _currentLessonID;
    static int _currentStageId;
    static const engine::StaticStateReset _reset;
};

}  // namespace TB::QL::DataManagement
