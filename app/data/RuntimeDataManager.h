#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/data/StorageData.h"
#include "app/hub/MainHubStartAction.h"
#include "app/hub/OCRResultData.h"
#include "app/minigames/MiniGameManager.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::DataManagement {

// The game manager's game state; nothing sets a value beyond these.
enum class GameState { Tutorial = 0, FreePlay = 1 };

// The process-wide home of the active child's learning data and of the small run-time context
// screens hand to each other. The learning data is absent until a child's data is loaded; the
// accessors of its parts answer null until then. Main thread only.
class RuntimeDataManager {
public:
    static constexpr const char* UnlockLessonIdKey = "TB.QL.DataManagement.RuntimeDataManager.UnlockLessonIdKey";

    // The active child's learning data; replaced as a whole when the active child changes.
    static const std::shared_ptr<DataManagement::StorageData>& StorageData();
    static void SetStorageData(std::shared_ptr<DataManagement::StorageData> data);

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
    static bool IsInTutorial() { return CurrentGameState() == GameState::Tutorial; }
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

    // The run-time context. Lists and the hub action are handed out live; plain values have a
    // getter and a setter.
    static std::vector<LessonConfigsAction>& AllLessonActions();
    static std::vector<const Character*>& CachedReviewCharacters();
    static TB::QL::MainHubStartAction& MainHubStartAction();

    static GameState CurrentGameState();
    static void SetCurrentGameState(GameState state);
    // True until a scene is loaded through the loader: the app runs straight from a scene.
    static bool EditorDirectRunMode();
    static void SetEditorDirectRunMode(bool on);
    static std::optional<int> ReviewCharacterID();
    static void SetReviewCharacterID(std::optional<int> characterId);
    static int SelectedBookGrade();
    static void SetSelectedBookGrade(int grade);
    static int SelectedBookIndex();
    static void SetSelectedBookIndex(int index);
    static const std::string& BookEnterSource();
    static void SetBookEnterSource(std::string source);
    static MiniGameManager::MiniGameContext CurrentMiniGameContext();
    static void SetCurrentMiniGameContext(MiniGameManager::MiniGameContext context);
    static MiniGameManager::MiniGameType CurrentMiniGameType();
    static void SetCurrentMiniGameType(MiniGameManager::MiniGameType type);
    static const std::string& MiniGameEnterSource();
    static void SetMiniGameEnterSource(std::string source);
    static std::optional<int> LessonReportPopupId();
    static void SetLessonReportPopupId(std::optional<int> lessonId);
    static std::optional<int> AllTaskDoneLessonId();
    static void SetAllTaskDoneLessonId(std::optional<int> lessonId);
    static int CharacterLibraryPracticeResult();
    static void SetCharacterLibraryPracticeResult(int result);
    static const std::optional<OCRResultData>& LastTimeOcrResultData();
    static void SetLastTimeOcrResultData(std::optional<OCRResultData> result);
    static bool UseFrontCamera();
    static void SetUseFrontCamera(bool front);
    // No flow sets it; buttons and visibility components that honour it hide while it is true.
    static bool HideAllUI();
    static void SetHideAllUI(bool hide);
};

}  // namespace TB::QL::DataManagement
