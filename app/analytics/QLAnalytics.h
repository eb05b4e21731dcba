#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/analytics/OCRAnalytics.h"
#include "app/analytics/QLAnalyticsEventHelper.h"
#include "app/core/QLLogger.h"

namespace TB::QL {

// The app's catalogue of product events. Every event goes through the catalogue's sender to
// the analytics services its flags choose (engine analytics, SensorsData and Mixpanel unless
// said otherwise), with its line in the app log. Main thread only.
class QLAnalytics {
public:
    using AnalyticsType = QLAnalyticsType;
    // Parameters in the order they were given.
    using Parameters = QLAnalyticsEventHelper::Parameters;

    static QLAnalyticsEventHelper& EventHelper();

    // The photo recognition screen's events.
    static const OCRAnalytics OCR;

    static void LogEvent(std::string_view eventName, const Parameters& parameters,
                         AnalyticsType analyticsType = AnalyticsType::Default, QLLogger::Type logType = QLLogger::Type::Log);
    static void LogOneOffEvent(std::string_view eventName, const Parameters& parameters = {},
                               AnalyticsType analyticsType = AnalyticsType::Default);

    // Learning tasks: a day's tasks all done ("LessonID", "LessonFlow_UserType"), a tap that
    // jumps to a task ("TaskName").
    static void LogTaskDayClear(int lessonId);
    static void LogTaskTapJumpTo(std::string_view taskName);
    // The skip button of a lesson: a tap (1 the first, 2 the confirming one) logs nothing yet; a
    // skip in a resumed lesson builds its parameters and sends nothing.
    static void LogLessonSkip(int lessonId, int characterId, bool skipCharacter, int tapCount);
    static Parameters LogLessonResumeSkip(int lessonId, const std::vector<int32_t>& characterIds, int skippedCharacterId);
    // The invite-a-friend popups ("popup_from" is the access point) and the gift-center button.
    // The eye-protection offer: shown, and answered (switched on, or closed).
    static void LogBlueRayPopShow();
    static void LogBlueRayPopTap(bool switchedOn);
    static void LogReferralPopupShow(std::string_view accessPoint);
    static void LogReferralPopupJoin(std::string_view accessPoint);
    static void LogReferralPopupClose(std::string_view accessPoint);
    static void LogReferralreturnPopuopShow();
    static void LogReferralreturnPopuopClick(std::string_view userType);
    static void LogGiftCenterEntranceShow();
    static void LogGiftCenterEntranceClick();
    // The invite-a-friend button on screen, and tapped.
    static void LogReferralButtonShown();
    static void LogReferralButtonClick(std::string_view userType);
    // An attempt to bind the account to WeChat ("From" is the access point).
    static void LogWeChatBinding(std::string_view from);
    // The study-time limit: its warning shown and a continuation granted ("DailyCount", today's
    // number), and a tap on one of its buttons ("ButtonName").
    static void LogTimeLimitTrigger(int dailyCount);
    static void LogTimeLimitContinue(int dailyCount);
    static void LogTimeLimitTap(std::string_view buttonName);

    // The character's text in the character dictionary; empty for an unknown id.
    static std::string GetCharacterName(int id);
    // A duration's bucket: "0-10 seconds" below 10, "11-30 seconds" below 30, "31-60 seconds"
    // below 60, "1-2 minutes" below 120, "2-5 minutes" below 300, "5-10 minutes" below 600,
    // else "10+ minutes".
    static std::string GetCategorizedTimeSpan(double seconds);
    // A synchronisation wait's bucket of whole seconds: "<1" below 2, "1~3" to 3, "3~5" to 5,
    // "5~15" to 15, else ">15".
    static std::string GetWaitTimeBucket(int seconds);

    // "DayClear" when all of today's tasks are done, else "Normal" after the first learning day,
    // else "FirstDay".
    static std::string GetGameState();
    // Entries to a lesson, the reading books, the mini-games and the study center ("From" is the
    // access point).
    static void LogLessonEnter(std::string_view gameState, std::string_view accessPoint);
    static void LogReadingEnter(std::string_view gameState, std::string_view accessPoint, int currentGrade);
    static void LogMiniGameEnter(std::string_view gameState, std::string_view accessPoint);
    // A mini-game's current round and operation (both from 1), kept for later events; sends nothing.
    static void UpdateMiniGameData(int round, int operation);
    static std::pair<int, int> MiniGameData();
    static void LogStudyCenterEnter(std::string_view userType, std::string_view accessPoint);
    // The study center: a tab changed, the sign-in lock answered ("Reg/Login" or "Cancel"), a
    // setting changed or its hint read, a chapter downloaded or deleted, the guide started and
    // done, a page shown or hidden (by its page type: 0 report, 1 settings, 2 start point; others
    // send nothing), a report button tapped, the start point moved and a lesson picked.
    static void LogStudyCenterChangePage(std::string_view toPage, std::string_view fromPage);
    static void LogStudyCenterLoginLock(bool wentToLogin, std::string_view triggerPage);
    static void LogStudyCenterSettingChange(std::string_view key, int value);
    static void LogStudyCenterSettingHintTap(std::string_view key);
    static void LogStudyCenterDownload();
    static void LogStudyCenterDelete();
    static void LogParentSettingsGuideStart();
    static void LogParentSettingsGuideFinish();
    static void LogParentSettingsPageEnter(int pageType);
    static void LogNativeLearningReportTap(std::string_view action);
    static void LogChooseProgress(int currentLesson, int targetLesson);
    static void LogLessonJumpSelect(int lessonId);
    // The main hub: entered (the game state, whether the first phase is done, which of the
    // feeding, gift-center and referral entries show), a bottom button tapped ("ButtonName",
    // "HintState"), and the feeding entry taken ("From").
    static void LogHubEnter(std::string_view gameState, bool firstPhaseDone, bool feedNuboShown, bool welfareCenterShown,
                            bool referralShown);
    static void LogHubTapButton(std::string_view buttonName, std::string_view hintState);
    static void LogFeedNubo(std::string_view accessPoint);

    // An activity of a lesson or game started (its 1-based position, kept as the current activity
    // id for later events) or ended; neither sends anything.
    static void LogActivityStart(std::string_view activityType, int activityID);
    static void LogActivityEnd(std::string_view activityType);
    static int CurrentActivityID();

    // A lesson's run: its start ("LessonID", "LessonType", "CharacterIDs" joined with ","), a
    // resumed start, each sector's start and end, a character learnt (or skipped), the child's
    // quit and a task step. They send nothing and never affect the lesson.
    static void LogLessonStart(int lessonId, std::string_view lessonType, std::string_view characterIds);
    static void RecordLessonStartTime();
    static void LogLessonResumeStart(int lessonId, const std::vector<int>& characterIds);
    static void LogLessonSectorStart(int lessonId, std::string_view lessonType, int sectorIndex, std::string_view sectorName,
                                     int characterId);
    static void LogLessonSectorEnd();
    static void LogStudyResultPopupShow();
    static void LogStudyResultPopupShareClick(std::string_view channel);
    static void LogLessonQuit(int lessonId, int sectorIndex, std::string_view sectorName, bool resume,
                              const std::vector<int>& resumeCharacters);
    static void SetCharacterLearned(int characterId, bool skipped);
    static void LogTask(std::string_view gameState, std::string_view from);
    // Every judged right or wrong answer of a lesson activity; they send nothing.
    static void ActivityMarkRight() {}
    static void ActivityMarkWrong() {}
};

}  // namespace TB::QL
