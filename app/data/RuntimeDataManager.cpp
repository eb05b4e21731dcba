#include "app/data/RuntimeDataManager.h"

#include <chrono>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonTask.h"
#include "app/lesson/Lesson.h"
#include "app/shell/QLDateTime.h"
#include "app/shell/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace TB::QL::DataManagement {
namespace {

struct State {
    std::shared_ptr<DataManagement::StorageData> storageData;
    GameState currentGameState = GameState::Tutorial;
    bool editorDirectRunMode = true;
    std::vector<LessonConfigsAction> allLessonActions;
    int currentLessonID = 1;
    std::optional<int> reviewCharacterID;
    std::vector<const Character*> cachedReviewCharacters;
    TB::QL::MainHubStartAction mainHubStartAction;
    int selectedBookGrade = 1;
    int selectedBookIndex = 0;
    std::string bookEnterSource;
    MiniGameManager::MiniGameContext currentMiniGameContext = MiniGameManager::MiniGameContext::None;
    MiniGameManager::MiniGameType currentMiniGameType = static_cast<MiniGameManager::MiniGameType>(0);
    std::string miniGameEnterSource;
    int currentStageId = 1;
    std::optional<int> lessonReportPopupId;
    std::optional<int> allTaskDoneLessonId;
    int characterLibraryPracticeResult = 0;
    std::optional<OCRResultData> lastTimeOcrResultData;
    bool useFrontCamera = false;
    bool hideAllUI = false;
};

State& Current() {
    static State state;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::RuntimeDataManager", [] { state = State{}; });
    return state;
}

template <class T>
T* Part(const std::shared_ptr<T> DataManagement::StorageData::*member) {
    const auto& data = Current().storageData;
    return data ? ((*data).*member).get() : nullptr;
}

std::vector<LessonType> PracticeAndChallenge() { return {LessonType::Practice, LessonType::Challenge}; }

}  // namespace

const std::shared_ptr<DataManagement::StorageData>& RuntimeDataManager::StorageData() { return Current().storageData; }
void RuntimeDataManager::SetStorageData(std::shared_ptr<DataManagement::StorageData> data) {
    Current().storageData = std::move(data);
}

DataManagement::CharactersData* RuntimeDataManager::CurrentCharactersData() {
    return Part(&DataManagement::StorageData::Character);
}
LessonProgressData* RuntimeDataManager::LessonsData() { return Part(&DataManagement::StorageData::Lesson); }
DataManagement::LessonReports* RuntimeDataManager::LessonReports() { return Part(&DataManagement::StorageData::Report); }
QLGameSettings* RuntimeDataManager::GameSettings() { return Part(&DataManagement::StorageData::GameSettings); }
LessonReportCharacterCache* RuntimeDataManager::CharacterCache() {
    return Part(&DataManagement::StorageData::CharacterCache);
}
MiniGameScoreMap* RuntimeDataManager::MiniGameScoreDictionary() { return Part(&DataManagement::StorageData::MiniGame); }
StorageLessonTaskData* RuntimeDataManager::LessonTaskData() {
    return Part(&DataManagement::StorageData::LessonTaskData);
}

int RuntimeDataManager::ProgressLessonID() {
    const auto* progress = LessonsData();
    return progress ? progress->latestUnlockedLesson : 0;
}

int RuntimeDataManager::LearnedLessonID() {
    const auto* progress = LessonsData();
    return progress ? progress->latestLearnedLesson : 0;
}

int RuntimeDataManager::NextLessonID() {
    const int progress = ProgressLessonID();
    LessonInfo next;
    if (LessonConfigsContainer::GetLessonInfo(progress + 1, next) && Lesson::IsPracticeOrChallengeLesson(next.MyLessonType)) {
        return progress + 2;
    }
    return progress + 1;
}

int RuntimeDataManager::CurrentLessonID() { return Current().currentLessonID; }

void RuntimeDataManager::SetCurrentLessonID(int lessonId) {
    Current().currentLessonID = lessonId;
    QLLogger::Log("Current LessonID", engine::Format("Current LessonID set to {0}", lessonId));
}

bool RuntimeDataManager::CanSkipLessonReview() {
    const auto* settings = GameSettings();
    return settings && settings->GetItem(QLGameSettings::SkipReviewKey, 0) == 1;
}

int RuntimeDataManager::CurrentStageId() { return Current().currentStageId; }
void RuntimeDataManager::UpdateCurrentStageId(int stageId) { Current().currentStageId = stageId; }

bool RuntimeDataManager::IsLessonLearned(int lessonId) {
    if (lessonId == 0) return true;
    const auto* progress = LessonsData();
    return progress && progress->GetLessonState(lessonId, LessonData::Type::Learn);
}

bool RuntimeDataManager::HasReachedLessonLimitation() {
    const auto* settings = GameSettings();
    const int limit = settings ? settings->GetItem(QLGameSettings::LessonsPerDayKey, 0) : 0;
    const auto* progress = LessonsData();
    const int learnedToday = progress ? progress->GetLearnedLessonCount(QLDateTime::Today(), {}, PracticeAndChallenge()) : 0;
    return static_cast<int64_t>(learnedToday) >= static_cast<int64_t>(limit) + 1;
}

bool RuntimeDataManager::IsTodayAllTaskDone() {
    if (!HasReachedLessonLimitation()) return false;
    const auto* progress = LessonsData();
    if (progress == nullptr) return true;
    // The device's own date: the test mode's day offset does not count here.
    const LocalDateTime deviceToday = QLDateTime::Now() - std::chrono::days(QLDateTime::DayOffset());
    for (int lessonId : progress->GetLearnedLessons(deviceToday, {}, PracticeAndChallenge())) {
        if (!LearningTask::LessonTask::IsAllTaskDone(lessonId)) return false;
    }
    return true;
}

void RuntimeDataManager::SetUnlockLessonId(int lessonId) { engine::PlayerPrefs::SetInt(UnlockLessonIdKey, lessonId); }

int RuntimeDataManager::GetUnlockLessonId() {
    return engine::PlayerPrefs::HasKey(UnlockLessonIdKey) ? engine::PlayerPrefs::GetInt(UnlockLessonIdKey, -1) : -1;
}

void RuntimeDataManager::ReloadLessonActions() {
    auto& actions = Current().allLessonActions;
    actions.clear();
    for (int id = 1; id <= LessonProgressData::LastLesson; ++id) {
        LessonConfigs configs;
        if (!LessonConfigsContainer::GetLessonConfigs(id, configs)) continue;
        actions.insert(actions.end(), configs.SpecialActions.begin(), configs.SpecialActions.end());
    }
}

std::vector<LessonConfigsAction>& RuntimeDataManager::AllLessonActions() { return Current().allLessonActions; }
std::vector<const Character*>& RuntimeDataManager::CachedReviewCharacters() { return Current().cachedReviewCharacters; }
TB::QL::MainHubStartAction& RuntimeDataManager::MainHubStartAction() { return Current().mainHubStartAction; }

GameState RuntimeDataManager::CurrentGameState() { return Current().currentGameState; }
void RuntimeDataManager::SetCurrentGameState(GameState state) { Current().currentGameState = state; }
bool RuntimeDataManager::EditorDirectRunMode() { return Current().editorDirectRunMode; }
void RuntimeDataManager::SetEditorDirectRunMode(bool on) { Current().editorDirectRunMode = on; }
std::optional<int> RuntimeDataManager::ReviewCharacterID() { return Current().reviewCharacterID; }
void RuntimeDataManager::SetReviewCharacterID(std::optional<int> characterId) { Current().reviewCharacterID = characterId; }
int RuntimeDataManager::SelectedBookGrade() { return Current().selectedBookGrade; }
void RuntimeDataManager::SetSelectedBookGrade(int grade) { Current().selectedBookGrade = grade; }
int RuntimeDataManager::SelectedBookIndex() { return Current().selectedBookIndex; }
void RuntimeDataManager::SetSelectedBookIndex(int index) { Current().selectedBookIndex = index; }
const std::string& RuntimeDataManager::BookEnterSource() { return Current().bookEnterSource; }
void RuntimeDataManager::SetBookEnterSource(std::string source) { Current().bookEnterSource = std::move(source); }
MiniGameManager::MiniGameContext RuntimeDataManager::CurrentMiniGameContext() { return Current().currentMiniGameContext; }
void RuntimeDataManager::SetCurrentMiniGameContext(MiniGameManager::MiniGameContext context) {
    Current().currentMiniGameContext = context;
}
MiniGameManager::MiniGameType RuntimeDataManager::CurrentMiniGameType() { return Current().currentMiniGameType; }
void RuntimeDataManager::SetCurrentMiniGameType(MiniGameManager::MiniGameType type) { Current().currentMiniGameType = type; }
const std::string& RuntimeDataManager::MiniGameEnterSource() { return Current().miniGameEnterSource; }
void RuntimeDataManager::SetMiniGameEnterSource(std::string source) { Current().miniGameEnterSource = std::move(source); }
std::optional<int> RuntimeDataManager::LessonReportPopupId() { return Current().lessonReportPopupId; }
void RuntimeDataManager::SetLessonReportPopupId(std::optional<int> lessonId) { Current().lessonReportPopupId = lessonId; }
std::optional<int> RuntimeDataManager::AllTaskDoneLessonId() { return Current().allTaskDoneLessonId; }
void RuntimeDataManager::SetAllTaskDoneLessonId(std::optional<int> lessonId) { Current().allTaskDoneLessonId = lessonId; }
int RuntimeDataManager::CharacterLibraryPracticeResult() { return Current().characterLibraryPracticeResult; }
void RuntimeDataManager::SetCharacterLibraryPracticeResult(int result) {
    Current().characterLibraryPracticeResult = result;
}
const std::optional<OCRResultData>& RuntimeDataManager::LastTimeOcrResultData() {
    return Current().lastTimeOcrResultData;
}
void RuntimeDataManager::SetLastTimeOcrResultData(std::optional<OCRResultData> result) {
    Current().lastTimeOcrResultData = std::move(result);
}
bool RuntimeDataManager::UseFrontCamera() { return Current().useFrontCamera; }
void RuntimeDataManager::SetUseFrontCamera(bool front) { Current().useFrontCamera = front; }
bool RuntimeDataManager::HideAllUI() { return Current().hideAllUI; }
void RuntimeDataManager::SetHideAllUI(bool hide) { Current().hideAllUI = hide; }

}  // namespace TB::QL::DataManagement
