/*
 * Turns happenings in the app into named events with text parameters and sends them through one
 * shared event helper. Many methods just build the list and call LogEvent; others also keep state
 * between calls. Lesson, sector, activity, mini-game and reading starts record times, names or
 * counters, and the later quit, end or done events read them back, so starts must be reported
 * first. Lesson, game and book durations go out as coarse buckets. First-run markers and the day's
 * start time are kept in the preferences, not in memory. The state has no lock, so calls belong on
 * one thread.
 */
#include "app/analytics/QLAnalytics.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "app/analytics/AnalyticsLinks.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "engine/io/PlayerPrefs.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"

namespace TB::QL {
namespace {

int64_t& LessonStartTime() {
    static int64_t time = 0;
    // The lambda needs no capture because the variable is static. It must restore the same value
    // as the initializer above, or the state after a reset would differ from a fresh start.
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/LessonStartTime", [] { time = 0; });
    return time;
}

// LogActivityStart assigns through the returned reference; CurrentActivityID, GetLessonParams and
// LogLessonQuit read it. Neither the end of an activity nor the start of a lesson clears it, so it
// names the last activity started, not necessarily one still running.
int& CurrentActivity() {
    // The first activity until one reports its start.
    static int id = 1;
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/CurrentActivity", [] { id = 1; });
    return id;
}

// The running lesson's sector and the characters learned and skipped in it.
struct LessonState {
    // -1 stands for no character yet; GetCharacterName turns a negative id into empty text without
    // asking the dictionary.
    int characterId = -1;
    // Emptied by LogLessonSectorEnd while characterId keeps its value, so a quit between sectors
    // still reports the last character, with an empty LastSector.
    std::string sectorName;
    // Each name is followed by a comma and a space, so characters A and B give "A, B, " with the
    // last separator kept. LogLessonStart empties both this list and the skipped one.
    std::string learned;
    std::string skipped;
};

LessonState& Lesson() {
    static LessonState state;
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/Lesson", [] { state = {}; });
    return state;
}

// Asked anew for each event rather than cached, so a change of user type shows in the next event.
std::string UserType() { return AnalyticsLinks::LessonFlowUserType(); }


// "True" the first time the marker is asked for on this device; the marker is stored then.
std::string FirstRun(const std::string& marker) {
    // Asking changes the answer: the first call leaves the marker, so a second call with the same
    // marker gives "False". Each event must therefore ask just once. Start, quit and end use their
    // own prefixes, so one lesson can be a first run for Lesson_Start and later again for its
    // first Lesson_Quit.
    if (engine::PlayerPrefs::HasKey(marker)) return "False";
    engine::PlayerPrefs::SetInt(marker, 1);
    engine::PlayerPrefs::Save();
    return "True";
}

std::string Flag(bool on) { return on ? "True" : "False"; }

// Local date and time as the preferences keep them ("2026-12-31 14:05:09").
constexpr const char* LocalTimeFormat = "%Y-%m-%d %H:%M:%S";
// Holds the local time of the day's first lesson start. LogLessonStart writes it and
// LogTaskDayClear reads it, both through LocalTimeFormat; a format that no longer begins with the
// ten-character date would break the day comparison in LogLessonStart.
constexpr const char* TaskStartTimeKey = "TaskStartTime";

std::string LocalTimeText(std::time_t time) {
    std::tm local{};
    // localtime_r fills the struct given by the caller, where plain localtime would use a shared
    // static one.
    localtime_r(&time, &local);
    // A four-digit year gives 19 characters plus the terminator, so 32 is enough. When the text
    // does not fit, strftime leaves the buffer's contents unspecified, so a longer format needs a
    // larger buffer.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, LocalTimeFormat, &local);
    return buffer;
}

// The reverse of LocalTimeText. Empty or malformed text gives nullopt, which LogTaskDayClear
// counts as zero seconds spent.
std::optional<std::time_t> ReadLocalTime(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, LocalTimeFormat);
    if (in.fail()) return std::nullopt;
    // -1 makes mktime work out whether daylight saving applies on that date. Left at 0, the text
    // would be taken as standard time, and a summer timestamp would typically come out an hour
    // late.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    // mktime reports failure as -1, so that value is treated as no time at all.
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return time;
}

// Whole-process state of the mini-game and reading events.
struct RunState {
    double gameStartTime = 0;
    int correct = 0;
    int incorrect = 0;
    // Seconds on the engine clock read by Now(). Not interchangeable with LessonStartTime(), which
    // holds milliseconds from the realtime clock.
    double lessonStartTime = 0;
    double bookStartTime = 0;
    // Counted from zero: LogReadingInBookDone adds 1 before sending it.
    int lastPageId = 0;
    bool autoReading = false;
    // Called again on each LogHubEnter, so whatever it captures must stay alive as long as it is
    // stored here. When empty, the Hub event goes out without groups.
    std::function<std::vector<std::pair<std::string, std::string>>()> abTestGroups;
};

RunState& Run() {
    static RunState state;
    // Assigning a fresh RunState also drops the A/B group source, so SetABTestGroupsSource has to
    // be called again after a reset for Hub to carry the groups.
    static const engine::StaticStateReset reset("TB::QL::QLAnalytics/Run", [] { state = {}; });
    return state;
}

double Now() { return engine::Time::timeAsDouble(); }

// Serves the dictionary events that carry just these two parameters. LogLibraryPracticeDone builds
// its own list because its Result goes between them.
QLAnalytics::Parameters CharacterScore(int characterId, int proficiency) {
    return {{"CharacterID", std::to_string(characterId)}, {"CharacterScore", std::to_string(proficiency)}};
}

std::string Decimal(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

// A snapshot of the shared lesson state at the moment of the call, merged into Lesson_Quit and
// Lesson_End. None of its keys occurs in those events' own lists, so the merge has no clashes to
// settle; check both lists before adding a key here.
QLAnalytics::Parameters QLAnalytics::GetLessonParams() {
    const auto& lesson = Lesson();
    return {{"LastActivity", std::to_string(CurrentActivity())},
            {"LastSector", lesson.sectorName},
            {"LastCharacter", GetCharacterName(lesson.characterId)},
            {"LessonCharacter_Learned", lesson.learned},
            {"LessonCharacter_Skipped", lesson.skipped}};
}

void QLAnalytics::CombineDictionary(Parameters& target, const Parameters& source) {
    QLAnalyticsSubClass::CombineDictionary(target, source);
}

// Joins the ids with commas and no spaces: {3, 7, 12} gives "3,7,12", and an empty list gives
// empty text. The comma goes in front of each id but the first, so there is no trailing one.
std::string QLAnalytics::ConvertIntArray(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// A function-local static is built on first use. That lets the namespace-scope objects below, and
// code in other files that runs during static initialization, get a finished helper whatever the
// order of initialization.
QLAnalyticsEventHelper& QLAnalytics::EventHelper() {
    static QLAnalyticsEventHelper helper;
    return helper;
}

// In this order, all sending through the one helper.
const EyeProtectionAnalytics QLAnalytics::EyeProtection{EventHelper()};
const LearningTaskAnalytics QLAnalytics::LearningTask{EventHelper()};
const RemoteContentAnalytics QLAnalytics::RemoteContent{EventHelper()};
const QLReferralAnalytics QLAnalytics::Referral{EventHelper()};
const OCRAnalytics QLAnalytics::OCR{EventHelper()};

void QLAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType analyticsType,
                           QLLogger::Type logType) {
    // An event without parameters is passed on as null, not as a pointer to an empty list.
    // Otherwise the pointer refers to the caller's list, often a temporary that dies once the call
    // is over, so it must not be kept beyond that.
    EventHelper().LogEvent(eventName, parameters.empty() ? nullptr : &parameters, analyticsType, logType);
}

void QLAnalytics::LogOneOffEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType analyticsType) {
    EventHelper().LogOneOffEvent(eventName, parameters.empty() ? nullptr : &parameters, analyticsType);
}

// Relies on LogLessonStart having stored the day's first start. With "2026-12-31 14:05:09" stored
// and a call at 14:09:09 the difference is 240 seconds, reported as "2-5 minutes".
void QLAnalytics::LogTaskDayClear(int lessonId) {
    const auto started = ReadLocalTime(engine::PlayerPrefs::GetString(TaskStartTimeKey));
    const auto now = std::time(nullptr);
    // No readable start time counts as 0 seconds. A negative difference, as when the device clock
    // was set back, is raised to 0 below; both end up in "0-10 seconds".
    const double seconds = started ? std::difftime(now, *started) : 0.0;
    LogEvent("Task_DayClear", {{"LessonID", std::to_string(lessonId)},
                               {"TimeSpent", GetCategorizedTimeSpan(seconds < 0 ? 0 : seconds)},
                               {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::LogTaskTapJumpTo(std::string_view taskName) {
    LogEvent("Task_TapJumpTo", {{"TaskName", std::string(taskName)}});
}

namespace {
// Holds {round, operation} from the last UpdateMiniGameData call, and {0, 0} before the first.
// LogMiniGameStart does not clear it, so a new game sees the old pair until the next update.
std::pair<int, int> miniGameData;
const engine::StaticStateReset miniGameDataReset("TB::QL::QLAnalytics::MiniGameData", [] { miniGameData = {}; });
}  // namespace

void QLAnalytics::UpdateMiniGameData(int round, int operation) { miniGameData = {round, operation}; }
std::pair<int, int> QLAnalytics::MiniGameData() { return miniGameData; }

void QLAnalytics::LogLessonSkip(int /*lessonId*/, int /*characterId*/, bool /*skipCharacter*/, int /*tapCount*/) {}

// SkipPosition carries the id of the skipped character, not its index: ids {4, 9, 15} skipped at 9
// send "4,9,15" and "9".
void QLAnalytics::LogLessonResumeSkip(int lessonId, const std::vector<int32_t>& characterIds, int skippedCharacterId) {
    LogEvent("Lesson_Recap_Skip", {{"LessonID", std::to_string(lessonId)},
                                   {"CharacterID", ConvertIntArray(std::vector<int>(characterIds.begin(), characterIds.end()))},
                                   {"SkipPosition", std::to_string(skippedCharacterId)}});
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

void QLAnalytics::LogReferralreturnPopuopShow() { LogEvent("ReferralreturnPopuop_Show", {}); }

void QLAnalytics::LogReferralreturnPopuopClick(std::string_view /*userType*/) { LogEvent("ReferralreturnPopuop_Click", {}); }

void QLAnalytics::LogGiftCenterEntranceShow() {}

void QLAnalytics::LogGiftCenterEntranceClick() { LogEvent("GiftCenterEntranceClick", {}); }

void QLAnalytics::LogReferralButtonShown() {}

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

// Gives empty text for a negative id, an id the dictionary does not find, or a null result. The
// checks run left to right, so the pointer is read only after the lookup has succeeded. Callers
// such as SetCharacterLearned use the empty text as their sign of an unknown character.
std::string QLAnalytics::GetCharacterName(int id) {
    const Character* character = nullptr;
    return id >= 0 && CharacterDictionary::GetCharacter(id, character) && character ? character->CharacterName : std::string();
}

// The first limit above the value wins, so a value equal to a limit falls into the next bucket:
// 9.9 gives "0-10 seconds", 10 gives "11-30 seconds" and 60 gives "1-2 minutes". The tests must
// stay in rising order, or an early large limit would swallow the smaller ones.
std::string QLAnalytics::GetCategorizedTimeSpan(double seconds) {
    if (seconds < 10) return "0-10 seconds";
    if (seconds < 30) return "11-30 seconds";
    if (seconds < 60) return "31-60 seconds";
    if (seconds < 120) return "1-2 minutes";
    if (seconds < 300) return "2-5 minutes";
    if (seconds < 600) return "5-10 minutes";
    return "10+ minutes";
}

// Takes whole seconds and tests from the largest limit down, so the order of the lines matters. 5
// gives "3~5", 6 gives "5~15", and 15 is still "5~15" while 16 gives ">15".
std::string QLAnalytics::GetWaitTimeBucket(int seconds) {
    if (seconds >= 16) return ">15";
    if (seconds >= 6) return "5~15";
    if (seconds >= 4) return "3~5";
    if (seconds >= 2) return "1~3";
    return "<1";
}

// A finished day is tested first, so it is reported as "DayClear" even on the first day. If the
// lesson data is null, the answer is "FirstDay", the same as for a learning-day count of 1 or
// less.
std::string QLAnalytics::GetGameState() {
    if (DataManagement::RuntimeDataManager::IsTodayAllTaskDone()) return "DayClear";
    const auto* lessons = DataManagement::RuntimeDataManager::LessonsData();
    return lessons && lessons->GetLearningDays(true) > 1 ? "Normal" : "FirstDay";
}

// Reports entering the lesson part only. It leaves the lesson timer and character lists alone;
// LogLessonStart sets those.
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

// Replaces any earlier source; passing an empty function turns the groups off again.
void QLAnalytics::SetABTestGroupsSource(std::function<std::vector<std::pair<std::string, std::string>>()> source) {
    Run().abTestGroups = std::move(source);
}

void QLAnalytics::LogHubEnter(std::string_view gameState, bool firstPhaseDone, bool feedNuboShown, bool welfareCenterShown,
                              bool referralShown) {
    // The distribution channel ids are empty off Android.
    Parameters parameters = {{"GameState", std::string(gameState)},
                             {"AllClear", Flag(firstPhaseDone)},
                             {"ShowFeedButton", Flag(feedNuboShown)},
                             {"LessonFlow_UserType", UserType()},
                             {"QL_MainChannel", ""},
                             {"QL_SubChannel", ""},
                             {"GiftCenterActive", Flag(welfareCenterShown)},
                             {"ReferralButtonActive", Flag(referralShown)}};
    // Calling an empty std::function throws std::bad_function_call, so the source is tested first.
    if (Run().abTestGroups) {
        // The returned vector is a temporary that the loop keeps alive until it ends. Its texts
        // are ours to move from, and the groups land after the fixed parameters, each test name
        // serving as a key.
        for (auto& [test, group] : Run().abTestGroups()) parameters.emplace_back(std::move(test), std::move(group));
    }
    LogEvent("Hub", parameters);
}

void QLAnalytics::LogHubTapButton(std::string_view buttonName, std::string_view hintState) {
    LogEvent("Hub_TapButton", {{"ButtonName", std::string(buttonName)}, {"HintState", std::string(hintState)}});
}

void QLAnalytics::LogFeedNubo(std::string_view accessPoint) {
    LogEvent("FeedNubo", {{"From", std::string(accessPoint)}, {"LessonFlow_UserType", UserType()}});
}

void QLAnalytics::LogStudyCenterEnter(std::string_view accessPoint) {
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

// The page type is the index into this table, so the order of the names is part of the contract
// with the callers: 0 sends the learning report event, 2 the start point event.
void QLAnalytics::LogParentSettingsPageEnter(int pageType) {
    static constexpr const char* events[] = {"ParentSettings_LearningReport", "ParentSettings_StudySettings", "ParentSettings_StartPoint"};
    // The cast keeps the comparison signed. A page type outside 0 to 2 sends nothing, and a page
    // added at the end of the table is accepted without touching this test.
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

// Sends no event; it just remembers the id, which Lesson_Quit and Lesson_End later report as
// LastActivity.
void QLAnalytics::LogActivityStart(std::string_view /*activityType*/, int activityID) { CurrentActivity() = activityID; }

void QLAnalytics::LogActivityEnd(std::string_view /*activityType*/) {}

int QLAnalytics::CurrentActivityID() { return CurrentActivity(); }

// Opens a lesson: it empties the character lists, starts the lesson timers, stores the day's start
// time if needed and then sends the event. LogLessonEnd measures from here. The last sector name
// and character are left as they were until LogLessonSectorStart sets new ones.
void QLAnalytics::LogLessonStart(int lessonId, std::string_view lessonType, std::string_view characterIds) {
    Lesson().learned.clear();
    Lesson().skipped.clear();
    RecordLessonStartTime();
    Run().lessonStartTime = Now();
    // The day-clear duration counts from the day's first lesson.
    const std::string today = LocalTimeText(std::time(nullptr)).substr(0, 10);
    // Compares dates alone: "2026-12-31 14:05:09" cut to ten characters is "2026-12-31". A missing
    // entry reads as text that cannot match, so it is written. Later lessons on the same day find
    // a match and leave the first start in place.
    if (engine::PlayerPrefs::GetString(TaskStartTimeKey).substr(0, 10) != today) {
        engine::PlayerPrefs::SetString(TaskStartTimeKey, LocalTimeText(std::time(nullptr)));
        engine::PlayerPrefs::Save();
    }
    // The marker is per lesson and per device, while LessonDoneBefore below comes from the
    // learning data. A lesson started once but not learned therefore sends "False" for both.
    const std::string firstRun = FirstRun("Lesson_Start_LessonFirstRun_" + std::to_string(lessonId));
    LogEvent("Lesson_Start", {{"LessonID", std::to_string(lessonId)},
                              {"LessonType", std::string(lessonType)},
                              {"CharacterIDs", std::string(characterIds)},
                              {"LessonFirstRun", firstRun},
                              {"LessonDoneBefore", Flag(DataManagement::RuntimeDataManager::IsLessonLearned(lessonId))},
                              {"LessonFlow_UserType", UserType()}});
}

// Converts seconds to milliseconds and cuts off the fraction: 12.3456 seconds is stored as 12345.
void QLAnalytics::RecordLessonStartTime() { LessonStartTime() = static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000); }

// Unlike LogLessonStart, this leaves the lesson timer and the learned and skipped lists as they
// are.
void QLAnalytics::LogLessonResumeStart(int lessonId, const std::vector<int>& characterIds) {
    LogEvent("Lesson_Recap_Start", {{"LessonID", std::to_string(lessonId)}, {"CharacterID", ConvertIntArray(characterIds)}});
}

// Sends no event. It records the sector and character that GetLessonParams later reports, so it
// has to come before the quit or end event of that sector.
void QLAnalytics::LogLessonSectorStart(int /*lessonId*/, std::string_view /*lessonType*/, int /*sectorIndex*/,
                                       std::string_view sectorName, int characterId) {
    Lesson().characterId = characterId;
    std::string name(sectorName);
    // Removes each "(Clone)" marker, 7 characters long, wherever it stands: "Read(Clone)(Clone)"
    // becomes "Read". The search starts over after each removal and stops when nothing is found; a
    // marker of another length would need the 7 changed too.
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    Lesson().sectorName = name;
}

// Only the name is cleared; the character id stays for LastCharacter and for the recap quit
// position.
void QLAnalytics::LogLessonSectorEnd() { Lesson().sectorName.clear(); }

void QLAnalytics::LogStudyResultPopupShow() { LogEvent("StudyResultPopup_Show", {}); }

void QLAnalytics::LogStudyResultPopupShareClick(std::string_view channel) {
    LogEvent("StudyResultPopup_ShareClick", {{"channel", std::string(channel)}});
}

// A negative sectorIndex means the quit happened outside a sector. SectorID still carries the
// number, "-1" for example, while ActivityID and ActivityType both say "no sector". Inside a
// sector ActivityID is the last activity started.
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
    // SectorName above is what the caller passed, while LastSector added here is what
    // LogLessonSectorStart recorded. The two can differ, for instance after LogLessonSectorEnd has
    // emptied the recorded one.
    CombineDictionary(parameters, GetLessonParams());
    LogEvent("Lesson_Quit", parameters);
    // A recap sends a second event, always after Lesson_Quit, with the character of the last
    // started sector as the quit position.
    if (resume) LogLessonResumeQuit(lessonId, resumeCharacters, Lesson().characterId);
}

// Sends no event; the names gather until Lesson_Quit or Lesson_End reports them. A character
// without a name is ignored, and one reported twice is listed twice.
void QLAnalytics::SetCharacterLearned(int characterId, bool skipped) {
    const std::string name = GetCharacterName(characterId);
    if (name.empty()) return;
    (skipped ? Lesson().skipped : Lesson().learned) += name + ", ";
}

void QLAnalytics::LogTask(std::string_view gameState, std::string_view from) {
    LogEvent("Task", {{"GameState", std::string(gameState)}, {"From", std::string(from)}});
}

void QLAnalytics::LogTaskTaskDone(std::string_view taskName) { LogEvent("Task_TaskDone", {{"TaskName", std::string(taskName)}}); }

// Also called by LogLessonQuit when its resume flag is set, so a caller that does both would send
// the event twice. QuitPosition is a character id, not an index.
void QLAnalytics::LogLessonResumeQuit(int lessonId, const std::vector<int>& characterIds, int characterIdAtQuit) {
    LogEvent("Lesson_Recap_Quit", {{"LessonID", std::to_string(lessonId)},
                                   {"CharacterID", ConvertIntArray(characterIds)},
                                   {"QuitPosition", std::to_string(characterIdAtQuit)}});
}

void QLAnalytics::LogLessonResumeEnd(int lessonId, const std::vector<int>& characterIds) {
    LogEvent("Lesson_Recap_End", {{"LessonID", std::to_string(lessonId)}, {"CharacterID", ConvertIntArray(characterIds)}});
}

// Needs LogLessonStart first: without it the start time is still 0 and TimeSpent counts from the
// zero of the engine clock. LessonDoneBefore comes from the caller's firstTimeDone here, where the
// start and quit events ask RuntimeDataManager.
void QLAnalytics::LogLessonEnd(int lessonId, std::string_view lessonType, std::string_view characterIds, bool firstTimeDone) {
    Parameters parameters = {{"LessonID", std::to_string(lessonId)},
                             {"LessonType", std::string(lessonType)},
                             {"CharacterIDs", std::string(characterIds)},
                             {"TimeSpent", GetCategorizedTimeSpan(Now() - Run().lessonStartTime)},
                             {"LessonFirstRun", FirstRun("Lesson_End_LessonFirstRun_" + std::to_string(lessonId))},
                             {"LessonDoneBefore", Flag(!firstTimeDone)},
                             {"LessonFlow_UserType", UserType()}};
    // The state is read but not cleared, so the character lists stay until the next
    // LogLessonStart.
    CombineDictionary(parameters, GetLessonParams());
    LogEvent("Lesson_End", parameters);
}

void QLAnalytics::LogLessonJumpLoginPop(bool wentToLogin) {
    LogEvent("LessonJump_LoginPop", {{"PopOption", wentToLogin ? "VipLogin" : "Cancel"}});
}

void QLAnalytics::LogLessonJumpSucceed(int lessonId) { LogEvent("LessonJumpSucceed", {{"LessonID", std::to_string(lessonId)}}); }

void QLAnalytics::LogFeedNuboBack(bool done) { LogEvent("FeedNubo_Back", {{"Done", Flag(done)}}); }

void QLAnalytics::LogSplashScreenEnter() { LogEvent("SplashScreen_Enter", {}); }
void QLAnalytics::LogInitSceneEnter() { LogEvent("InitScene_Enter", {}); }
void QLAnalytics::LogStudyReportButtonShow() { LogEvent("StudyReportButtonShow", {}); }
void QLAnalytics::LogExitTaskPopShowParentsGuide() { LogEvent("ExitTaskPopShow_ParentsGuide", {}); }

void QLAnalytics::LogExitTaskPopTapParentsGuide(bool toSettings) {
    LogEvent("ExitTaskPopTap_ParentsGuide", {{"TapResult", toSettings ? "TapSetting" : "PopUp_Close"}});
}

void QLAnalytics::LogTutorialPopup(bool toSettings) {
    LogEvent("Lesson_Tutorial_Popup", {{"CloseType", toSettings ? "Setting" : "Continue"}});
}

void QLAnalytics::LogLibraryShowDetail(int characterId, int proficiency) {
    LogEvent("Dictionary_Character_Show", CharacterScore(characterId, proficiency));
}

void QLAnalytics::LogLibraryPracticeDone(int characterId, int proficiency, int result) {
    LogEvent("Dictionary_Character_Practice_Done", {{"CharacterID", std::to_string(characterId)},
                                                    {"Result", std::to_string(result)},
                                                    {"CharacterScore", std::to_string(proficiency)}});
}

void QLAnalytics::LogLibraryToLesson(int characterId, int proficiency) {
    LogEvent("Dictionary_Character_GotoLesson", CharacterScore(characterId, proficiency));
}

void QLAnalytics::LogLibraryPractice(int characterId, int proficiency) {
    LogEvent("Dictionary_Character_Practice", CharacterScore(characterId, proficiency));
}

void QLAnalytics::LogLibraryImportantSet(int characterId, int proficiency) {
    LogEvent("Dictionary_Character_Important_Set", CharacterScore(characterId, proficiency));
}

void QLAnalytics::LogLibraryImportantRemove(int characterId, int proficiency) {
    LogEvent("Dictionary_Character_Important_Remove", CharacterScore(characterId, proficiency));
}

void QLAnalytics::LogLibraryImportantPage(std::string_view characterIds, int count) {
    LogEvent("Dictionary_Character_Important_Page", {{"CharacterIDs", std::string(characterIds)}, {"CharacterNum", std::to_string(count)}});
}

// Clears both counters and takes the start time, which the right, wrong and end calls build on.
// Skipping it would carry the previous game's totals and start time into the next result.
void QLAnalytics::LogMiniGameStart(std::string_view gameId, std::string_view context, int difficulty, std::string_view enterSource) {
    auto& run = Run();
    run.correct = 0;
    run.incorrect = 0;
    run.gameStartTime = Now();
    LogEvent("MiniGame_Start", {{"GameID", std::string(gameId)},
                                {"GameContext", std::string(context)},
                                {"Difficulty", std::to_string(difficulty)},
                                {"EnterSource", std::string(enterSource)}});
}

// Answers are only counted here, not sent one by one; the arguments are ignored and the totals go
// out with MiniGame_InGame_End.
void QLAnalytics::LogMiniGameInGameRight(std::string_view, std::string_view, int, int) { ++Run().correct; }

void QLAnalytics::LogMiniGameInGameWrong(std::string_view, std::string_view, int, int) { ++Run().incorrect; }

// Reads the run without resetting it, so a second call before the next start repeats the totals
// with a longer time. A game started at 100.0 and ended at 172.5 took 72.5 seconds and reports
// "1-2 minutes".
void QLAnalytics::LogMiniGameInGameEnd(std::string_view gameId, std::string_view context, int difficulty, int rating) {
    const auto& run = Run();
    LogEvent("MiniGame_InGame_End", {{"GameID", std::string(gameId)},
                                     {"GameContext", std::string(context)},
                                     {"Difficulty", std::to_string(difficulty)},
                                     {"Rating", std::to_string(rating)},
                                     {"TimeSpent", GetCategorizedTimeSpan(Now() - run.gameStartTime)},
                                     {"TotalRights", std::to_string(run.correct)},
                                     {"TotalWrongs", std::to_string(run.incorrect)}});
}

void QLAnalytics::LogWaitingScreenStart(std::string_view waitType) {
    LogEvent("Sync_WaitScreen_Start", {{"WaitType", std::string(waitType)}});
}

// Success is tested first and hides a cancellation: with both flags set the status is "Success".
// "Fail" is left for a wait that neither succeeded nor was cancelled by the user.
void QLAnalytics::LogWaitingScreenEnd(std::string_view waitType, int retryCount, bool success, bool cancelledByUser, int seconds) {
    LogEvent("Sync_WaitScreen_End", {{"WaitType", std::string(waitType)},
                                     {"RetryCount", std::to_string(retryCount)},
                                     {"Status", success ? "Success" : cancelledByUser ? "Canceled" : "Fail"},
                                     {"WaitTime", GetWaitTimeBucket(seconds)}});
}

void QLAnalytics::LogWaitingScreenErrorPopup(std::string_view waitType) {
    LogEvent("Sync_WaitScreen_ErrorPop", {{"WaitType", std::string(waitType)}});
}

void QLAnalytics::LogWaitingScreenErrorPopupClose(std::string_view closeType) {
    LogEvent("Sync_WaitScreen_ErrorPop_Close", {{"CloseType", std::string(closeType)}});
}

void QLAnalytics::LogWaitScreenMergeNoticeShow() { LogEvent("Sync_WaitScreen_Merge", {}); }

void QLAnalytics::LogWaitScreenMergeNoticeClose(bool serverDataChosen) {
    LogEvent("Sync_WaitScreen_Merge_Close", {{"CloseType", serverDataChosen ? "Remote" : "Local"}});
}

void QLAnalytics::LogReadingChangeGrade(int targetGrade) { LogEvent("Reading_ChangeGrade", {{"TargetGrade", std::to_string(targetGrade)}}); }

void QLAnalytics::LogReadingSelect(int bookId) { LogEvent("Reading_Select", {{"BookID", std::to_string(bookId)}}); }

// Starts the clock that LogReadingInBookDone measures from, unless ResetReadingTimer restarts it
// in between.
void QLAnalytics::LogReadingStartBook(int bookId) {
    Run().bookStartTime = Now();
    LogEvent("Reading_StartBook", {{"BookID", std::to_string(bookId)}});
}

// Returns the page to the first one but leaves the timer alone, so reading time still counts from
// LogReadingStartBook or ResetReadingTimer.
void QLAnalytics::LogReadingInBookStart(int bookId, std::string_view type, std::string_view enterSource) {
    Run().lastPageId = 0;
    LogEvent("Reading_InBook_Start", {{"BookID", std::to_string(bookId)}, {"Type", std::string(type)}, {"EnterSource", std::string(enterSource)}});
}

// Sends no event. The latest page replaces the earlier one, so after turning back the stored page
// is the one turned to, not the furthest one reached.
void QLAnalytics::LogReadingInBookTurnPage(int, int pageId, bool, std::string_view, bool) { Run().lastPageId = pageId; }

// Page ids count from 0 and LastPage from 1: a last turn to page id 4 sends "5", and a book closed
// without any turn sends "1".
void QLAnalytics::LogReadingInBookDone(int bookId, std::string_view type, bool finished) {
    const auto& run = Run();
    LogEvent("Reading_Inbook_Done", {{"BookID", std::to_string(bookId)},
                                     {"Type", std::string(type)},
                                     {"TimeSpent", GetCategorizedTimeSpan(Now() - run.bookStartTime)},
                                     {"Reading_Finished", Flag(finished)},
                                     {"LastPage", std::to_string(run.lastPageId + 1)}});
}

void QLAnalytics::RecordAutoReadStart() { Run().autoReading = true; }
void QLAnalytics::RecordAutoReadStop() { Run().autoReading = false; }
// Moves the book's start to now, so time before this call no longer counts in TimeSpent.
void QLAnalytics::ResetReadingTimer() { Run().bookStartTime = Now(); }

void QLAnalytics::LogMessageCenterOpen(std::string_view openType, std::string_view mainTab, std::string_view tabs) {
    LogEvent("MsgWindow_Open", {{"OpenType", std::string(openType)}, {"MainTab", std::string(mainTab)}, {"AvailableTabs", std::string(tabs)}});
}

// The message window events send the seconds as a plain number through Decimal, not as one of the
// buckets used for lessons, games and books.
void QLAnalytics::LogMessageCenterClose(std::string_view tabs, std::string_view lastTab, double seconds) {
    LogEvent("MsgWindow_Close", {{"AvailableTabs", std::string(tabs)}, {"LastTab", std::string(lastTab)}, {"TimeSpent", Decimal(seconds)}});
}

void QLAnalytics::LogMessageCenterSwitchTab(std::string_view from, std::string_view to, double secondsOnOldTab) {
    LogEvent("MsgWindow_SwitchTab", {{"From", std::string(from)}, {"To", std::string(to)}, {"TimeSpentInOldTab", Decimal(secondsOnOldTab)}});
}

void QLAnalytics::LogMessageCenterTapBottom(std::string_view tab, std::string_view button, double seconds) {
    LogEvent("MsgWindow_TapButton", {{"TabName", std::string(tab)}, {"ButtonName", std::string(button)}, {"TimeSpent", Decimal(seconds)}});
}

void QLAnalytics::LogStudyCenterBinding() { LogEvent("StudySettings_Report_Tap_Binding", {}); }

// The user's choice travels under SettingsName. This and the second confirmation differ in the
// event name alone, so the two steps can be told apart only by that.
void QLAnalytics::LogStudyCenterStartPointConfirm1(bool confirmed, int chapterId) {
    LogEvent("StudySettings_StartPoint_Confirm_1", {{"SettingsName", confirmed ? "Confirm" : "Cancel"}, {"ChapterID", std::to_string(chapterId)}});
}

void QLAnalytics::LogStudyCenterStartPointConfirm2(bool confirmed, int chapterId) {
    LogEvent("StudySettings_StartPoint_Confirm_2", {{"SettingsName", confirmed ? "Confirm" : "Cancel"}, {"ChapterID", std::to_string(chapterId)}});
}

void QLAnalytics::LogLearningReportPopupShow() { LogEvent("Referral_LearningReportPopup_show", {}); }
void QLAnalytics::LogLearningReportPopupJoin() { LogEvent("Referral_LearningReportPopup_join", {}); }
void QLAnalytics::LogLearningReportPopupClose() { LogEvent("Referral_LearningReportPopup_close", {}); }

// The connection manager has the first word: if it says offline, the result is "OffLine" even when
// the device has a network. Only then does the engine's reachability choose between mobile and
// Wi-Fi, with "Other" for a value that none of the cases names.
std::string QLAnalytics::GetConnectType() {
    if (Base::TBBaseConnectionManager::Instance().ConnectionState() == Base::TBBaseConnectionState::Offline) return "OffLine";
    switch (engine::Application::internetReachability()) {
        case engine::NetworkReachability::NotReachable: return "OffLine";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "Mobile";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifi";
    }
    return "Other";
}

// RecordLength is not the exact duration but the upper bound of its bucket, in seconds. The other
// numbers are sent as they are.
void QLAnalytics::LogReadCharacter(int tries, bool passed, int volume1, int volume2, int volume3, float recordSeconds, int score) {
    // The starting value covers recordings of 30 seconds or more, for which no bound in the loop
    // is larger.
    int length = 30;
    for (const int bound : {2, 5, 10, 15, 30}) {
        // The first bound strictly above the duration wins, so the list must stay in rising order:
        // 0.5 gives 2, 4.2 gives 5, and exactly 5 gives 10.
        if (bound > recordSeconds) {
            length = bound;
            break;
        }
    }
    LogEvent("Read_Character_Record", {{"DeviceType", engine::SystemInfo::deviceModel()},
                                       {"OSType", engine::SystemInfo::operatingSystem()},
                                       {"ConnectType", GetConnectType()},
                                       {"SoundDevice", AnalyticsLinks::SoundDeviceName()},
                                       {"RecordTries", std::to_string(tries)},
                                       {"RecordPass", Flag(passed)},
                                       {"RecordVolume_1", std::to_string(volume1)},
                                       {"RecordVolume_2", std::to_string(volume2)},
                                       {"RecordVolume_3", std::to_string(volume3)},
                                       {"RecordLength", std::to_string(length)},
                                       {"RecordScore", std::to_string(score)}});
}

// The push events for click, reach and plan share one set of keys and differ in name only. Title
// and body go in whole, without shortening.
void QLAnalytics::LogPushMessageClick(std::string_view id, std::string_view title, std::string_view body) {
    LogEvent("Push_MessageClick", {{"ID", std::string(id)}, {"Title", std::string(title)}, {"Body", std::string(body)}});
}

void QLAnalytics::LogPushMessageReach(std::string_view id, std::string_view title, std::string_view body) {
    LogEvent("Push_MessageReach", {{"ID", std::string(id)}, {"Title", std::string(title)}, {"Body", std::string(body)}});
}

void QLAnalytics::LogPushMessagePlan(std::string_view id, std::string_view title, std::string_view body) {
    LogEvent("Push_MessagePlan", {{"ID", std::string(id)}, {"Title", std::string(title)}, {"Body", std::string(body)}});
}

}  // namespace TB::QL
