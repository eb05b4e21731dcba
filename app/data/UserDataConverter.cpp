/*
 * Turns a child's save record into the live storage record and back. One direction gathers the
 * parts of the live data, with dates written as text, into a record that can be saved. The other
 * builds a new storage record, makes it the live data and then cleans it up in place. Both
 * directions hand over shared pointers to the nested parts, so a later change to the live lessons
 * or settings also shows in the save record they came from.
 */
#include "app/data/UserDataConverter.h"

#include <memory>

#include "app/data/RuntimeDataManager.h"
#include "app/data/TimeFormatHelper.h"
#include "app/data/DataLinks.h"
#include "app/core/QLLogger.h"

namespace TB::QL::GameManagement::Service {
namespace {

using namespace DataManagement;

constexpr const char* LogHeader = "UserDataConverter";

}  // namespace

// The id only labels the record: the content is whatever is live, so the caller must pass the
// child that the live data belongs to.
std::optional<SaveData> UserDataConverter::CreateDataFromRuntimeData(const std::string& kidId) const {
    QLLogger::Log(LogHeader, "Create save data from runtime data for " + kidId);
    const auto& data = RuntimeDataManager::StorageData;
    if (!data) {
        QLLogger::Log(LogHeader, "there is no live data to save for " + kidId + ".", QLLogger::Type::Error);
        return std::nullopt;
    }
    return ConvertStorageDataToSaveData(kidId, *data);
}

SaveData UserDataConverter::ConvertStorageDataToSaveData(const std::string& kidId, const StorageData& data) const {
    SaveData save;
    save.KidID = kidId;
    // Derived from the lessons for quick comparison between records, 0 when there are none;
    // applying a record does not read it back.
    save.ProgressLessonID = data.Lesson ? data.Lesson->latestUnlockedLesson : 0;
    save.PlayDate = TimeFormatHelper::GetString(data.DateData.PlayDate);
    save.OldDailyTask = data.DateData.NormalDailyTask;
    save.OldLockedDailyTask = data.DateData.LockedDailyTask;
    save.CharactersData = data.Character;
    save.LessonReports = data.Report;
    save.LessonsData = data.Lesson;
    save.GameSettings = data.GameSettings;
    save.CharacterCache = data.CharacterCache;
    save.LessonTaskData = data.LessonTaskData;
    save.UserPrefs = data.UserPrefs;
    save.MiniGameScoreDictionary = data.MiniGame;
    save.ParserVersion = data.SaveParserVersion;
    save.unknownMembers = data.SaveUnknownMembers;
    // The feeding time sits inside the task data while live but is a field of its own in the
    // record; without task data the minimum date is stored.
    save.LastFeedNuboTime = TimeFormatHelper::GetString(data.LessonTaskData ? data.LessonTaskData->LastFeedNuboTime
                                                                            : TimeFormatHelper::MinDateTime);
    return save;
}

void UserDataConverter::ApplyDataToRuntimeData(const SaveData& saveData) const {
    auto data = std::make_shared<StorageData>();
    data->Lesson = saveData.LessonsData;
    data->Report = saveData.LessonReports;
    data->Character = saveData.CharactersData;
    data->MiniGame = saveData.MiniGameScoreDictionary;
    data->GameSettings = saveData.GameSettings;
    data->CharacterCache = saveData.CharacterCache;
    data->UserPrefs = saveData.UserPrefs;
    data->SaveParserVersion = saveData.ParserVersion;
    data->SaveUnknownMembers = saveData.unknownMembers;
    data->DateData.PlayDate = TimeFormatHelper::GetDate(saveData.PlayDate);
    data->DateData.NormalDailyTask = saveData.OldDailyTask.value_or(std::vector<int32_t>{});
    data->DateData.LockedDailyTask = saveData.OldLockedDailyTask.value_or(std::vector<int32_t>{});
    // Parts a record may lack (one that skipped MergeWithDefaultData): the live data never goes without them.
    if (!data->Lesson) data->Lesson = std::make_shared<LessonProgressData>(std::vector<LessonData>{}, std::vector<ChallengeData>{}, true);
    if (!data->Report) data->Report = std::make_shared<LessonReports>();
    if (!data->Character) data->Character = std::make_shared<CharactersData>();
    if (!data->MiniGame) data->MiniGame = std::make_shared<MiniGameScoreMap>();
    if (!data->UserPrefs) data->UserPrefs = std::make_shared<UserPrefsData>();
    // Published before the steps below, which go on changing the same object through the pointer.
    // ApplyLimitSettings is passed no record, so it comes after this line and after the settings
    // exist and have their defaults.
    RuntimeDataManager::StorageData = data;

    data->Lesson->RemoveIllegalData();
    if (!data->GameSettings) data->GameSettings = std::make_shared<QLGameSettings>();
    data->GameSettings->RestoreDefaultData();
    DataLinks::ApplyLimitSettings();
    if (!data->CharacterCache) data->CharacterCache = std::make_shared<LessonReportCharacterCache>();
    data->Lesson->UpdateProgressValue();
    // The task data is built from the lessons, so it follows their cleanup and progress update. It
    // replaces the whole task record, which is why the feeding time is set only afterwards.
    data->LessonTaskData = StorageLessonTaskData::GetModifiedTaskData(saveData.LessonTaskData, *data->Lesson);
    data->LessonTaskData->LastFeedNuboTime = TimeFormatHelper::GetDate(saveData.LastFeedNuboTime);
    QLLogger::Log(LogHeader, "Apply save data to runtime data for " + saveData.KidID);
}

}  // namespace TB::QL::GameManagement::Service
