#include "app/analytics/QLAnalytics.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/data/LessonProgressData.h"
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

}  // namespace

const OCRAnalytics QLAnalytics::OCR;

void QLAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType /*analyticsType*/,
                           QLLogger::Type logType) {
    if (!QLLogger::LogEnabled()) return;
    std::string text = "event " + std::string(eventName);
    const char* separator = ": ";
    for (const auto& [key, value] : parameters) {
        text += separator + key + "=" + value;
        separator = ", ";
    }
    QLLogger::Log("QLAnalytics", text, logType);
}

void QLAnalytics::LogTaskDayClear(int lessonId) {
    LogEvent("TaskDayClear", {{"LessonID", std::to_string(lessonId)}, {"LessonFlow_UserType", "A_NewFlow"}});
}

void QLAnalytics::LogTaskTapJumpTo(std::string_view taskName) {
    LogEvent("TaskTapJumpTo", {{"TaskName", std::string(taskName)}});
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
    LogEvent("ReferralPopupShow", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralPopupJoin(std::string_view accessPoint) {
    LogEvent("ReferralPopupJoin", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralPopupClose(std::string_view accessPoint) {
    LogEvent("ReferralPopupClose", {{"popup_from", std::string(accessPoint)}});
}

void QLAnalytics::LogReferralreturnPopuopShow() { LogEvent("ReferralreturnPopuopShow", {}); }

void QLAnalytics::LogReferralreturnPopuopClick(std::string_view userType) {
    LogEvent("ReferralreturnPopuopClick", {{"UserType", std::string(userType)}});
}

void QLAnalytics::LogGiftCenterEntranceShow() { LogEvent("GiftCenterEntranceShow", {}); }

void QLAnalytics::LogGiftCenterEntranceClick() { LogEvent("GiftCenterEntranceClick", {}); }

void QLAnalytics::LogReferralButtonShown() { LogEvent("ReferralButtonShown", {}); }

void QLAnalytics::LogReferralButtonClick(std::string_view userType) {
    LogEvent("ReferralButtonClick", {{"UserType", std::string(userType)}});
}

void QLAnalytics::LogWeChatBinding(std::string_view from) { LogEvent("WeChatBinding", {{"From", std::string(from)}}); }

void QLAnalytics::LogTimeLimitTrigger(int dailyCount) {
    LogEvent("TimeLimitTrigger", {{"DailyCount", std::to_string(dailyCount)}});
}

void QLAnalytics::LogTimeLimitContinue(int dailyCount) {
    LogEvent("TimeLimitContinue", {{"DailyCount", std::to_string(dailyCount)}});
}

void QLAnalytics::LogTimeLimitTap(std::string_view buttonName) {
    LogEvent("TimeLimitTap", {{"ButtonName", std::string(buttonName)}});
}

std::string QLAnalytics::GetGameState() {
    if (DataManagement::RuntimeDataManager::IsTodayAllTaskDone()) return "DayClear";
    const auto* lessons = DataManagement::RuntimeDataManager::LessonsData();
    return lessons && lessons->GetLearningDays(true) > 1 ? "Normal" : "FirstDay";
}

void QLAnalytics::LogLessonEnter(std::string_view gameState, std::string_view accessPoint) {
    LogEvent("LessonEnter", {{"GameState", std::string(gameState)}, {"From", std::string(accessPoint)}});
}

void QLAnalytics::LogReadingEnter(std::string_view gameState, std::string_view accessPoint, int currentGrade) {
    LogEvent("ReadingEnter", {{"GameState", std::string(gameState)},
                              {"From", std::string(accessPoint)},
                              {"CurrentGrade", std::to_string(currentGrade)}});
}

void QLAnalytics::LogMiniGameEnter(std::string_view gameState, std::string_view accessPoint) {
    LogEvent("MiniGameEnter", {{"GameState", std::string(gameState)}, {"From", std::string(accessPoint)}});
}

void QLAnalytics::LogHubEnter(std::string_view gameState, bool firstPhaseDone, bool feedNuboShown, bool welfareCenterShown,
                              bool referralShown) {
    const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    LogEvent("HubEnter", {{"GameState", std::string(gameState)},
                          {"FirstPhaseDone", flag(firstPhaseDone)},
                          {"FeedNuboShown", flag(feedNuboShown)},
                          {"WelfareCenterShown", flag(welfareCenterShown)},
                          {"ReferralShown", flag(referralShown)}});
}

void QLAnalytics::LogHubTapButton(std::string_view buttonName, std::string_view hintState) {
    LogEvent("HubTapButton", {{"ButtonName", std::string(buttonName)}, {"HintState", std::string(hintState)}});
}

void QLAnalytics::LogFeedNubo(std::string_view accessPoint) { LogEvent("FeedNubo", {{"From", std::string(accessPoint)}}); }

void QLAnalytics::LogStudyCenterEnter(std::string_view userType, std::string_view accessPoint) {
    LogEvent("StudyCenterEnter", {{"UserType", std::string(userType)},
                                  {"From", std::string(accessPoint)},
                                  {"LessonFlow_UserType", "A_NewFlow"}});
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
    LogEvent("LessonStart", {{"LessonID", std::to_string(lessonId)},
                             {"LessonType", std::string(lessonType)},
                             {"CharacterIDs", std::string(characterIds)}});
}

void QLAnalytics::RecordLessonStartTime() { LessonStartTime() = static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000); }

void QLAnalytics::LogLessonResumeStart(int lessonId, const std::vector<int>& characterIds) {
    LogEvent("LessonResumeStart", {{"LessonID", std::to_string(lessonId)}, {"CharacterIDs", Join(characterIds)}});
}

void QLAnalytics::LogLessonSectorStart(int lessonId, std::string_view lessonType, int sectorIndex, std::string_view sectorName,
                                       int characterId) {
    LogEvent("LessonSectorStart", {{"LessonID", std::to_string(lessonId)},
                                   {"LessonType", std::string(lessonType)},
                                   {"SectorIndex", std::to_string(sectorIndex)},
                                   {"SectorName", std::string(sectorName)},
                                   {"CharacterID", std::to_string(characterId)}});
}

void QLAnalytics::LogLessonSectorEnd() { LogEvent("LessonSectorEnd", {}); }

void QLAnalytics::LogStudyResultPopupShow() { LogEvent("StudyResultPopup_Show", {}); }

void QLAnalytics::LogStudyResultPopupShareClick(std::string_view channel) {
    LogEvent("StudyResultPopup_ShareClick", {{"channel", std::string(channel)}});
}

void QLAnalytics::LogLessonQuit(int lessonId, int sectorIndex, std::string_view sectorName, bool resume,
                                const std::vector<int>& resumeCharacters) {
    const int64_t seconds =
        LessonStartTime() > 0 ? (static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000) - LessonStartTime()) / 1000 : 0;
    LogEvent("LessonQuit", {{"LessonID", std::to_string(lessonId)},
                            {"SectorIndex", std::to_string(sectorIndex)},
                            {"SectorName", std::string(sectorName)},
                            {"Resume", resume ? "True" : "False"},
                            {"ResumeCharacterIDs", Join(resumeCharacters)},
                            {"Duration", std::to_string(seconds)}});
}

void QLAnalytics::SetCharacterLearned(int characterId, bool skipped) {
    LogEvent("CharacterLearned", {{"CharacterID", std::to_string(characterId)}, {"Skipped", skipped ? "True" : "False"}});
}

void QLAnalytics::LogTask(std::string_view gameState, std::string_view from) {
    LogEvent("Task", {{"GameState", std::string(gameState)}, {"From", std::string(from)}});
}

}  // namespace TB::QL
