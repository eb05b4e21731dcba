#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/analytics/EyeProtectionAnalytics.h"
#include "app/analytics/LearningTaskAnalytics.h"
#include "app/analytics/OCRAnalytics.h"
#include "app/analytics/QLReferralAnalytics.h"
#include "app/analytics/RemoteContentAnalytics.h"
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

    // The features' own events, sharing EventHelper: the rest periods, the learning tasks, the
    // download attempts, the referral and the photo recognition screen.
    static const EyeProtectionAnalytics EyeProtection;
    static const LearningTaskAnalytics LearningTask;
    static const RemoteContentAnalytics RemoteContent;
    static const QLReferralAnalytics Referral;
    static const OCRAnalytics OCR;

    static void LogEvent(std::string_view eventName, const Parameters& parameters,
                         AnalyticsType analyticsType = AnalyticsType::Default, QLLogger::Type logType = QLLogger::Type::Log);
    static void LogOneOffEvent(std::string_view eventName, const Parameters& parameters = {},
                               AnalyticsType analyticsType = AnalyticsType::Default);

    // Learning tasks: a day's tasks all done ("LessonID", "LessonFlow_UserType"), a tap that
    // jumps to a task ("TaskName").
    static void LogTaskDayClear(int lessonId);
    static void LogTaskTapJumpTo(std::string_view taskName);
    // The skip button of a lesson: a tap (1 the first, 2 the confirming one) logs nothing; a
    // skip in a resumed lesson ("SkipPosition" the skipped character).
    static void LogLessonSkip(int lessonId, int characterId, bool skipCharacter, int tapCount);
    static void LogLessonResumeSkip(int lessonId, const std::vector<int32_t>& characterIds, int skippedCharacterId);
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
    static void LogStudyCenterEnter(std::string_view accessPoint);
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
    // Who answers the A/B-test groups that the hub event carries (test name → group).
    static void SetABTestGroupsSource(std::function<std::vector<std::pair<std::string, std::string>>()> source);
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
    static void LogTaskTaskDone(std::string_view taskName);
    // A resumed lesson quit ("QuitPosition" the character at quit) and ended; a lesson's end
    // ("TimeSpent" since its start, first-run marker, its last state); a lesson picked.
    static void LogLessonResumeQuit(int lessonId, const std::vector<int>& characterIds, int characterIdAtQuit);
    static void LogLessonResumeEnd(int lessonId, const std::vector<int>& characterIds);
    static void LogLessonEnd(int lessonId, std::string_view lessonType, std::string_view characterIds, bool firstTimeDone);
    static void LogLessonSelect(std::string_view /*selectionType*/, int /*lessonId*/) {}
    static void LogLessonJumpLoginPop(bool wentToLogin);
    static void LogLessonJumpSucceed(int lessonId);
    static void LogFeedNuboBack(bool done);
    static void LogSplashScreenEnter();
    static void LogInitSceneEnter();
    static void LogStudyReportButtonShow();
    static void LogExitTaskPopShowParentsGuide();
    static void LogExitTaskPopTapParentsGuide(bool toSettings);
    static void LogTutorialPopup(bool toSettings);

    // The character library's card: shown, practice done ("Result"), a review lesson or practice
    // started, the important mark set or removed ("CharacterID", "CharacterScore"); the
    // important page ("CharacterIDs", "CharacterNum").
    static void LogLibraryShowDetail(int characterId, int proficiency);
    static void LogLibraryPracticeDone(int characterId, int proficiency, int result);
    static void LogLibraryToLesson(int characterId, int proficiency);
    static void LogLibraryPractice(int characterId, int proficiency);
    static void LogLibraryImportantSet(int characterId, int proficiency);
    static void LogLibraryImportantRemove(int characterId, int proficiency);
    static void LogLibraryImportantPage(std::string_view characterIds, int count);

    // A mini-game's run: its start (the counts reset, the clock started), each right and wrong
    // answer (counted), the back button and its end ("TimeSpent", "TotalRights", "TotalWrongs").
    static void LogMiniGameStart(std::string_view gameId, std::string_view context, int difficulty, std::string_view enterSource);
    static void LogMiniGameInGameRight(std::string_view gameId, std::string_view context, int characterId, int stepIndex);
    static void LogMiniGameInGameWrong(std::string_view gameId, std::string_view context, int characterId, int stepIndex);
    static void LogMiniGameInGameTapBack(std::string_view /*gameId*/, std::string_view /*context*/) {}
    static void LogMiniGameInGameEnd(std::string_view gameId, std::string_view context, int difficulty, int rating);
    static void LogMiniGameSelect(std::string_view /*gameId*/, bool /*unlocked*/) {}

    // The synchronisation wait screen: shown, ended ("Status" Success, Canceled or Fail,
    // "WaitTime" bucketed), its error popup shown and closed; the merge notice.
    static void LogWaitingScreenStart(std::string_view waitType);
    static void LogWaitingScreenEnd(std::string_view waitType, int retryCount, bool success, bool cancelledByUser, int seconds);
    static void LogWaitingScreenErrorPopup(std::string_view waitType);
    static void LogWaitingScreenErrorPopupClose(std::string_view closeType);
    static void LogWaitScreenMergeNoticeShow();
    static void LogWaitScreenMergeNoticeClose(bool serverDataChosen);

    // Reading books: grade changed, book picked and started, in-book start, page turns (the last
    // page kept), back tap and the end ("TimeSpent" since the book started, "LastPage").
    static void LogReadingChangeGrade(int targetGrade);
    static void LogReadingSelect(int bookId);
    static void LogReadingStartBook(int bookId);
    static void LogReadingInBookStart(int bookId, std::string_view type, std::string_view enterSource);
    static void LogReadingInBookTurnPage(int bookId, int pageId, bool manual, std::string_view direction, bool autoRead);
    static void LogReadingInBookTapBack(int /*bookId*/, int /*pageId*/) {}
    static void LogReadingInBookDone(int bookId, std::string_view type, bool finished);
    static void RecordAutoReadStart();
    static void RecordAutoReadStop();
    static void ResetReadingTimer();

    // The message center: opened, closed, a tab switched, a bottom button tapped.
    static void LogMessageCenterOpen(std::string_view openType, std::string_view mainTab, std::string_view tabs);
    static void LogMessageCenterClose(std::string_view tabs, std::string_view lastTab, double seconds);
    static void LogMessageCenterSwitchTab(std::string_view from, std::string_view to, double secondsOnOldTab);
    static void LogMessageCenterTapBottom(std::string_view tab, std::string_view button, double seconds);

    // The study center's report binding, its start-point confirmations and the learning-report
    // invitation popup.
    static void LogStudyCenterBinding();
    static void LogStudyCenterStartPointConfirm1(bool confirmed, int chapterId);
    static void LogStudyCenterStartPointConfirm2(bool confirmed, int chapterId);
    static void LogLearningReportPopupShow();
    static void LogLearningReportPopupJoin();
    static void LogLearningReportPopupClose();
    // A push message planned, reached and clicked. The title and body are the message's own texts.
    static void LogPushMessageClick(std::string_view id, std::string_view title, std::string_view body);
    static void LogPushMessageReach(std::string_view id, std::string_view title, std::string_view body);
    static void LogPushMessagePlan(std::string_view id, std::string_view title, std::string_view body);

    // One reading aloud into the microphone ("Read_Character_Record"): the device, its
    // connection and sound output, then the attempt ("RecordLength" is the first of 2, 5, 10, 15
    // and 30 seconds above the recording time, at most 30).
    static void LogReadCharacter(int tries, bool passed, int volume1, int volume2, int volume3, float recordSeconds, int score);
    // "OffLine" while the framework's connection is offline, else by the device's reachability
    // ("OffLine", "Mobile", "Wifi").
    static std::string GetConnectType();

    // The lesson's last state in the order the lesson events report it ("LastActivity",
    // "LastSector", "LastCharacter", "LessonCharacter_Learned", "LessonCharacter_Skipped").
    static Parameters GetLessonParams();
    // Adds the source's entries to the target; the two must not share a key.
    static void CombineDictionary(Parameters& target, const Parameters& source);
    // The ids joined with "," (no blanks).
    static std::string ConvertIntArray(const std::vector<int>& ids);

    // Every judged right or wrong answer of a lesson activity; they send nothing.
    static void ActivityMarkRight() {}
    static void ActivityMarkWrong() {}
};

}  // namespace TB::QL
