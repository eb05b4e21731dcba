/*
 * Holds the active child's data behind one shared pointer, beside static values that screens pass
 * to each other. The part accessors all go through Part, and the questions about progress, the
 * daily limit and finished tasks are worked out from those parts on every call, each with its own
 * answer for absent data. The unlock lesson id is kept apart in the player preferences, which the
 * static reset here does not touch.
 */
#include "app/data/RuntimeDataManager.h"
#include "app/core/LessonType.h"

#include <chrono>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/DataLinks.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace TB::QL::DataManagement {
namespace {

// Null both when no child's data is loaded and when that one part is unset. The pointer owns
// nothing and is valid only while the part lives, so fetch it again after StorageData is replaced
// rather than keeping it.
template <class T>
T* Part(const std::shared_ptr<T> DataManagement::StorageData::*member) {
    const auto& data = RuntimeDataManager::StorageData;
    return data ? ((*data).*member).get() : nullptr;
}

std::vector<LessonType> PracticeAndChallenge() { return {LessonType::Practice, LessonType::Challenge}; }

}  // namespace

std::shared_ptr<DataManagement::StorageData> RuntimeDataManager::StorageData;
GameState RuntimeDataManager::CurrentGameState = GameState::Tutorial;
std::vector<LessonConfigsAction> RuntimeDataManager::AllLessonActions;
std::optional<int> RuntimeDataManager::ReviewCharacterID;
std::vector<const Character*> RuntimeDataManager::CachedReviewCharacters;
TB::QL::MainHubStartAction RuntimeDataManager::MainHubStartAction;
int RuntimeDataManager::SelectedBookGrade = 1;
int RuntimeDataManager::SelectedBookIndex = 0;
std::string RuntimeDataManager::BookEnterSource;
MiniGameContext RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::None;
MiniGameType RuntimeDataManager::CurrentMiniGameType = static_cast<MiniGameType>(0);
std::string RuntimeDataManager::MiniGameEnterSource;
std::optional<int> RuntimeDataManager::LessonReportPopupId;
std::optional<int> RuntimeDataManager::AllTaskDoneLessonId;
int RuntimeDataManager::CharacterLibraryPracticeResult = 0;
std::optional<OCRResultData> RuntimeDataManager::LastTimeOcrResultData;
bool RuntimeDataManager::UseFrontCamera = false;
int RuntimeDataManager::_currentLessonID = 1;
int RuntimeDataManager::_currentStageId = 1;

// Repeats the initial values given above, so a new static member needs a line here as well, and a
// changed initial value must be changed in both places.
const engine::StaticStateReset RuntimeDataManager::_reset("TB::QL::DataManagement::RuntimeDataManager", [] {
    StorageData.reset();
    CurrentGameState = GameState::Tutorial;
    // This member and HideAllUI are references to the flags in RunModes, so assigning here resets
    // them for every reader of RunModes too.
    EditorDirectRunMode = true;
    AllLessonActions.clear();
    ReviewCharacterID.reset();
    CachedReviewCharacters.clear();
    MainHubStartAction = TB::QL::MainHubStartAction();
    SelectedBookGrade = 1;
    SelectedBookIndex = 0;
    BookEnterSource.clear();
    CurrentMiniGameContext = MiniGameContext::None;
    CurrentMiniGameType = static_cast<MiniGameType>(0);
    MiniGameEnterSource.clear();
    LessonReportPopupId.reset();
    AllTaskDoneLessonId.reset();
    CharacterLibraryPracticeResult = 0;
    LastTimeOcrResultData.reset();
    UseFrontCamera = false;
    HideAllUI = false;
    _currentLessonID = 1;
    _currentStageId = 1;
});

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
    // `next` is read only after the lookup has filled it. With progress lesson 4 the answer is 6
    // when lesson 5 is a practice or challenge lesson, and 5 when it is not or has no info. Only
    // one lesson is ever skipped; lesson 6 is not checked in turn.
    if (LessonConfigsContainer::GetLessonInfo(progress + 1, next) && LessonTypes::IsPracticeOrChallengeLesson(next.MyLessonType)) {
        return progress + 2;
    }
    return progress + 1;
}

int RuntimeDataManager::CurrentLessonID() { return _currentLessonID; }

void RuntimeDataManager::SetCurrentLessonID(int lessonId) {
    _currentLessonID = lessonId;
    QLLogger::Log("Current LessonID", engine::Format("Current LessonID set to {0}", lessonId));
}

bool RuntimeDataManager::CanSkipLessonReview() {
    const auto* settings = GameSettings();
    // Only the exact value 1 allows skipping; missing settings or a missing key mean no.
    return settings && settings->GetItem(QLGameSettings::SkipReviewKey, 0) == 1;
}

int RuntimeDataManager::CurrentStageId() { return _currentStageId; }
void RuntimeDataManager::UpdateCurrentStageId(int stageId) { _currentStageId = stageId; }

bool RuntimeDataManager::IsLessonLearned(int lessonId) {
    // Answered before the progress is looked up, so it holds even while no child's data is loaded.
    if (lessonId == 0) return true;
    const auto* progress = LessonsData();
    return progress && progress->GetLessonState(lessonId, LessonData::Type::Learn);
}

bool RuntimeDataManager::HasReachedLessonLimitation() {
    const auto* settings = GameSettings();
    // The setting holds the number of lessons minus one: 0 is reached after one lesson, 2 after
    // three. Missing settings therefore mean one lesson a day.
    const int limit = settings ? settings->GetItem(QLGameSettings::LessonsPerDayKey, 0) : 0;
    const auto* progress = LessonsData();
    const int learnedToday = progress ? progress->GetLearnedLessonCount(QLDateTime::Today(), {}, PracticeAndChallenge()) : 0;
    // Widened to 64 bits because adding 1 to the largest 32-bit setting would overflow.
    return static_cast<int64_t>(learnedToday) >= static_cast<int64_t>(limit) + 1;
}

bool RuntimeDataManager::IsTodayAllTaskDone() {
    // Below the daily limit the answer is no, even when every lesson learned so far has its tasks
    // done.
    if (!HasReachedLessonLimitation()) return false;
    const auto* progress = LessonsData();
    // Without progress the count of learned lessons is 0, so this line is reached only when the
    // stored limit is negative.
    if (progress == nullptr) return true;
    // The device's own date: the test mode's day offset does not count here.
    const LocalDateTime deviceToday = QLDateTime::Now() - std::chrono::days(QLDateTime::DayOffset());
    // One lesson with open tasks settles the answer as no; an empty list leaves it at yes.
    for (int lessonId : progress->GetLearnedLessons(deviceToday, {}, PracticeAndChallenge())) {
        if (!DataLinks::IsAllTaskDone(lessonId)) return false;
    }
    return true;
}

// Written under one fixed key with no child id in it, so the value does not change with the active
// child.
void RuntimeDataManager::SetUnlockLessonId(int lessonId) { engine::PlayerPrefs::SetInt(UnlockLessonIdKey, lessonId); }

int RuntimeDataManager::GetUnlockLessonId() {
    return engine::PlayerPrefs::HasKey(UnlockLessonIdKey) ? engine::PlayerPrefs::GetInt(UnlockLessonIdKey, -1) : -1;
}

void RuntimeDataManager::ReloadLessonActions() {
    auto& actions = AllLessonActions;
    // Cleared first so that repeated calls do not pile up duplicates. Pointers and iterators into
    // the list do not survive a reload.
    actions.clear();
    for (int id = 1; id <= LessonProgressData::LastLesson; ++id) {
        // Declared inside the loop so that each lesson starts from empty configs and nothing
        // carries over from the one before.
        LessonConfigs configs;
        // Lesson ids without configs are passed over, so the list follows lesson order but its
        // positions say nothing about ids.
        if (!LessonConfigsContainer::GetLessonConfigs(id, configs)) continue;
        actions.insert(actions.end(), configs.SpecialActions.begin(), configs.SpecialActions.end());
    }
}

}  // namespace TB::QL::DataManagement
