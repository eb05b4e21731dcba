#include "app/analytics/QLAnalytics.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "engine/io/PlayerPrefs.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::QL {
namespace {

std::string Join(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

int64_t& LessonStartTime() {
    static int64_t time = 0;
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/LessonStartTime", [] { time = 0; });
    return time;
}

int& CurrentActivity() {
    static int id = 0;
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/CurrentActivity", [] { id = 0; });
    return id;
}

// The running lesson's sector and the characters learned and skipped in it.
struct LessonState {
    int characterId = -1;
    std::string sectorName;
    std::string learned;
    std::string skipped;
};

LessonState& Lesson() {
    static LessonState state;
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/Lesson", [] { state = {}; });
    return state;
}

// The learning-task manager's user-flow label (the shell's LearningTaskManager::UserType).
std::string UserType() { return "A_NewFlow"; }


// "True" the first time the marker is asked for on this device; the marker is stored then.
std::string FirstRun(const std::string& marker) {
    if (engine::PlayerPrefs::HasKey(marker)) return "False";
    engine::PlayerPrefs::SetInt(marker, 1);
    engine::PlayerPrefs::Save();
    return "True";
}

std::string Flag(bool on) { return on ? "True" : "False"; }

// The lesson's last state, in the order the lesson events report it.
void AddLessonParams(QLAnalytics::Parameters& parameters) {
    const auto& lesson = Lesson();
    parameters.emplace_back("LastActivity", std::to_string(CurrentActivity()));
    parameters.emplace_back("LastSector", lesson.sectorName);
    parameters.emplace_back("LastCharacter", QLAnalytics::GetCharacterName(lesson.characterId));
    parameters.emplace_back("LessonCharacter_Learned", lesson.learned);
    parameters.emplace_back("LessonCharacter_Skipped", lesson.skipped);
}

}  // namespace

const OCRAnalytics QLAnalytics::OCR;

QLAnalyticsEventHelper& QLAnalytics::EventHelper() {
    static QLAnalyticsEventHelper helper;
    return helper;
}

void QLAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType analyticsType,
                           QLLogger::Type logType) {
    EventHelper().LogEvent(eventName, parameters.empty() ? nullptr : &parameters, analyticsType, logType);
}

void QLAnalytics::LogOneOffEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType analyticsType) {
    EventHelper().LogOneOffEvent(eventName, parameters.empty() ? nullptr : &parameters, analyticsType);
}

void QLAnalytics::LogTaskDayClear(int lessonId) {
    LogEvent("Task_DayClear", {{"LessonID", std::to_string(lessonId)}, {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::LogTaskTapJumpTo(std::string_view taskName) {
    LogEvent("Task_TapJumpTo", {{"TaskName", std::string(taskName)}});
}

namespace {
std::pair<int, int> miniGameData;
const engine::StaticStateReset miniGameDataReset("TB::QL::QLAnalytics::MiniGameData", [] { miniGameData = {}; });
}  // namespace

void QLAnalytics::UpdateMiniGameData(int round, int operation) { miniGameData = {round, operation}; }
std::pair<int, int> QLAnalytics::MiniGameData() { return miniGameData; }

void QLAnalytics::LogLessonSkip(int /*lessonId*/, int /*characterId*/, bool /*skipCharacter*/, int /*tapCount*/) {}

QLAnalytics::Parameters QLAnalytics::LogLessonResumeSkip(int lessonId, const std::vector<int32_t>& characterIds,
                                                         int skippedCharacterId) {
    std::string ids;
    for (const int32_t id : characterIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return {{"LessonID", std::to_string(lessonId)},
            {"CharacterIDs", ids},
            {"SkipCharacterID", std::to_string(skippedCharacterId)}};
}

void QLAnalytics::LogBlueRayPopShow() { LogEvent("BlueRayPop_Show", {}); }

void QLAnalytics::LogBlueRayPopTap(bool switchedOn) {
    LogEvent("BlueRayPop_Tap", {{"TapResult", switchedOn ? "ToggleOn" : "PopUp_Close"}});
}

void QLAnalytics::LogReferralPopupShow(std::string_view accessPoint) {
    LogEvent("Referral_Popup_show", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralPopupJoin(std::string_view accessPoint) {
    LogEvent("Referral_Popup_join", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralPopupClose(std::string_view accessPoint) {
    LogEvent("Referral_Popup_close", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralreturnPopuopShow() { LogEvent("ReferralreturnPopuopShow", {}); }

void QLAnalytics::LogReferralreturnPopuopClick(std::string_view /*userType*/) { LogEvent("ReferralreturnPopuopClick", {}); }

void QLAnalytics::LogGiftCenterEntranceShow() { LogEvent("GiftCenterEntranceShow", {}); }

void QLAnalytics::LogGiftCenterEntranceClick() { LogEvent("GiftCenterEntranceClick", {}); }

void QLAnalytics::LogReferralButtonShown() { LogEvent("ReferralButtonShown", {}); }

void QLAnalytics::LogReferralButtonClick(std::string_view /*userType*/) { LogEvent("Hub_ReferralButton_Click", {}); }

void QLAnalytics::LogWeChatBinding(std::string_view from) { LogEvent("JumpToBinding", {{"From", std::string(from)}}); }

void QLAnalytics::LogTimeLimitTrigger(int dailyCount) {
    LogEvent("TimeControl_Triggered", {{"DailyCount", std::to_string(dailyCount)}});
}

void QLAnalytics::LogTimeLimitContinue(int dailyCount) {
    LogEvent("TimeControl_Extend", {{"DailyCount", std::to_string(dailyCount)}});
}

void QLAnalytics::LogTimeLimitTap(std::string_view buttonName) {
    LogEvent("TimeControl_Tap", {{"ButtonName", std::string(buttonName)}});
}

std::string QLAnalytics::GetCharacterName(int id) {
    const Character* character = nullptr;
    return id >= 0 && CharacterDictionary::GetCharacter(id, character) && character ? character->CharacterName : std::string();
}

std::string QLAnalytics::GetCategorizedTimeSpan(double seconds) {
    if (seconds < 10) return "0-10 seconds";
    if (seconds < 30) return "11-30 seconds";
    if (seconds < 60) return "31-60 seconds";
    if (seconds < 120) return "1-2 minutes";
    if (seconds < 300) return "2-5 minutes";
    if (seconds < 600) return "5-10 minutes";
    return "10+ minutes";
}

std::string QLAnalytics::GetWaitTimeBucket(int seconds) {
    if (seconds >= 16) return ">15";
    if (seconds >= 6) return "5~15";
    if (seconds >= 4) return "3~5";
    if (seconds >= 2) return "1~3";
    return "<1";
}

std::string QLAnalytics::GetGameState() {
    if (DataManagement::RuntimeDataManager::IsTodayAllTaskDone()) return "DayClear";
    const auto* lessons = DataManagement::RuntimeDataManager::LessonsData();
    return lessons && lessons->GetLearningDays(true) > 1 ? "Normal" : "FirstDay";
}

void QLAnalytics::LogLessonEnter(std::string_view gameState, std::string_view accessPoint) {
    LogEvent("Lesson", {{"GameState", std::string(gameState)}, {"From", std::string(accessPoint)}});
}

void QLAnalytics::LogReadingEnter(std::string_view gameState, std::string_view accessPoint, int currentGrade) {
    LogEvent("Reading", {{"GameState", std::string(gameState)},
                              {"From", std::string(accessPoint)},
                              {"CurrentGrade", std::to_string(currentGrade)}});
}

void QLAnalytics::LogMiniGameEnter(std::string_view gameState, std::string_view accessPoint) {
    LogEvent("MiniGame", {{"GameState", std::string(gameState)}, {"From", std::string(accessPoint)}});
}

void QLAnalytics::LogHubEnter(std::string_view gameState, bool firstPhaseDone, bool feedNuboShown, bool welfareCenterShown,
                              bool referralShown) {
    // The distribution channel ids are empty off Android.
    LogEvent("Hub", {{"GameState", std::string(gameState)},
                     {"AllClear", Flag(firstPhaseDone)},
                     {"ShowFeedButton", Flag(feedNuboShown)},
                     {"LessonFlow_UserType", UserType()},
                     {"QL_MainChannel", ""},
                     {"QL_SubChannel", ""},
                     {"GiftCenterActive", Flag(welfareCenterShown)},
                     {"ReferralButtonActive", Flag(referralShown)}});
}

void QLAnalytics::LogHubTapButton(std::string_view buttonName, std::string_view hintState) {
    LogEvent("Hub_TapButton", {{"ButtonName", std::string(buttonName)}, {"HintState", std::string(hintState)}});
}

void QLAnalytics::LogFeedNubo(std::string_view accessPoint) {
    LogEvent("FeedNubo", {{"From", std::string(accessPoint)}, {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::LogStudyCenterEnter(std::string_view /*userType*/, std::string_view accessPoint) {
    LogEvent("StudySettings_Enter", {{"From", std::string(accessPoint)}, {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::LogStudyCenterChangePage(std::string_view toPage, std::string_view fromPage) {
    LogEvent("StudySettings_ChangePage", {{"ToPage", std::string(toPage)}, {"FromPage", std::string(fromPage)}});
}

void QLAnalytics::LogStudyCenterLoginLock(bool wentToLogin, std::string_view triggerPage) {
    LogEvent("StudySettings_Reg_Lock", {{"CloseType", wentToLogin ? "Reg/Login" : "Cancel"}, {"TriggerPage", std::string(triggerPage)}});
}

void QLAnalytics::LogStudyCenterSettingChange(std::string_view key, int value) {
    LogEvent("StudySettings_Setting_Change", {{"SettingsName", std::string(key)}, {"SettingsValue", std::to_string(value)}});
}

void QLAnalytics::LogStudyCenterSettingHintTap(std::string_view key) {
    LogEvent("StudySettings_Setting_Tap_Hint", {{"SettingsName", std::string(key)}});
}

void QLAnalytics::LogStudyCenterDownload() { LogEvent("StudySettings_Downloads_Download", {}); }
void QLAnalytics::LogStudyCenterDelete() { LogEvent("StudySettings_Downloads_Delete", {}); }
void QLAnalytics::LogParentSettingsGuideStart() { LogEvent("ParentSettings_Guidance", {}); }
void QLAnalytics::LogParentSettingsGuideFinish() { LogEvent("ParentSettings_GuidanceDone", {}); }

void QLAnalytics::LogParentSettingsPageEnter(int pageType) {
    static constexpr const char* events[] = {"ParentSettings_LearningReport", "ParentSettings_StudySettings", "ParentSettings_StartPoint"};
    if (pageType < 0 || pageType >= static_cast<int>(std::size(events))) return;
    LogEvent(events[pageType], {});
}

void QLAnalytics::LogNativeLearningReportTap(std::string_view action) {
    LogEvent("ParentSettings_LearningReportTap", {{"TapOption", std::string(action)}});
}

void QLAnalytics::LogChooseProgress(int currentLesson, int targetLesson) {
    LogEvent("SkipLessons", {{"SkipLessonsCurrentLesson", std::to_string(currentLesson)},
                             {"SkipLessonsTargetLesson", std::to_string(targetLesson)}});
}

void QLAnalytics::LogLessonJumpSelect(int lessonId) { LogEvent("LessonJumpSelect", {{"LessonID", std::to_string(lessonId)}}); }

void QLAnalytics::LogActivityStart(std::string_view /*activityType*/, int activityID) { CurrentActivity() = activityID; }

void QLAnalytics::LogActivityEnd(std::string_view /*activityType*/) {}

int QLAnalytics::CurrentActivityID() { return CurrentActivity(); }

void QLAnalytics::LogLessonStart(int lessonId, std::string_view lessonType, std::string_view characterIds) {
    Lesson().learned.clear();
    Lesson().skipped.clear();
    RecordLessonStartTime();
    const std::string firstRun = FirstRun("Lesson_Start_LessonFirstRun_" + std::to_string(lessonId));
    LogEvent("Lesson_Start", {{"LessonID", std::to_string(lessonId)},
                              {"LessonType", std::string(lessonType)},
                              {"CharacterIDs", std::string(characterIds)},
                              {"LessonFirstRun", firstRun},
                              {"LessonDoneBefore", Flag(DataManagement::RuntimeDataManager::IsLessonLearned(lessonId))},
                              {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::RecordLessonStartTime() { LessonStartTime() = static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000); }

void QLAnalytics::LogLessonResumeStart(int lessonId, const std::vector<int>& characterIds) {
    LogEvent("Lesson_Recap_Start", {{"LessonID", std::to_string(lessonId)}, {"CharacterID", Join(characterIds)}});
}

void QLAnalytics::LogLessonSectorStart(int /*lessonId*/, std::string_view /*lessonType*/, int /*sectorIndex*/,
                                       std::string_view sectorName, int characterId) {
    Lesson().characterId = characterId;
    std::string name(sectorName);
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    Lesson().sectorName = name;
}

void QLAnalytics::LogLessonSectorEnd() { Lesson().sectorName.clear(); }

void QLAnalytics::LogStudyResultPopupShow() { LogEvent("StudyResultPopup_Show", {}); }

void QLAnalytics::LogStudyResultPopupShareClick(std::string_view channel) {
    LogEvent("StudyResultPopup_ShareClick", {{"channel", std::string(channel)}});
}

void QLAnalytics::LogLessonQuit(int lessonId, int sectorIndex, std::string_view sectorName, bool resume,
                                const std::vector<int>& resumeCharacters) {
    const std::string firstRun = FirstRun("Lesson_Quit_LessonFirstRun_" + std::to_string(lessonId));
    const bool inSector = sectorIndex >= 0;
    Parameters parameters = {{"LessonId", std::to_string(lessonId)},
                             {"LessonType", ToString(LessonConfigsContainer::GetLessonTypeById(lessonId))},
                             {"SectorID", std::to_string(sectorIndex)},
                             {"SectorName", std::string(sectorName)},
                             {"ActivityID", inSector ? std::to_string(CurrentActivity()) : std::string("no sector")},
                             {"ActivityType", inSector ? std::string() : std::string("no sector")},
                             {"LessonFirstRun", firstRun},
                             {"LessonDoneBefore", Flag(DataManagement::RuntimeDataManager::IsLessonLearned(lessonId))}};
    AddLessonParams(parameters);
    LogEvent("Lesson_Quit", parameters);
    if (resume) {
        LogEvent("Lesson_Recap_Quit", {{"LessonID", std::to_string(lessonId)},
                                       {"CharacterID", Join(resumeCharacters)},
                                       {"QuitPosition", std::to_string(Lesson().characterId)}});
    }
}

void QLAnalytics::SetCharacterLearned(int characterId, bool skipped) {
    const std::string name = GetCharacterName(characterId);
    if (name.empty()) return;
    (skipped ? Lesson().skipped : Lesson().learned) += name + ", ";
}

void QLAnalytics::LogTask(std::string_view gameState, std::string_view from) {
    LogEvent("Task", {{"GameState", std::string(gameState)}, {"From", std::string(from)}});
}

}  // namespace TB::QL
