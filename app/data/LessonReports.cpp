/*
 * Builds, looks up, merges and backfills one child's lesson reports. GenerateLessonReport draws on
 * the lesson catalogue, the run-time data and the stored start time, but its result joins the list
 * only when the caller passes it to AddLessonReport. Merged reports go through
 * TryOverrideLocalLesson, which matches by lesson id and lets the generation date decide. Dummy
 * reports fill gaps and are told apart by their session duration alone. Several lookups depend on
 * list order, which follows lesson id only after UpdateLessonReports has sorted it.
 */
#include "app/data/LessonReports.h"
#include "app/core/LessonType.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/TimeFormatHelper.h"
#include "app/core/QLLogger.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace TB::QL::DataManagement {
namespace {

constexpr const char* LogHeader = "LessonReportData";

void Log(const std::string& text) { QLLogger::Log(LogHeader, text, QLLogger::Type::CachedLog); }

// Drops repeated ids but keeps the order of first appearance: 7, 3, 7 gives 7, 3. A lesson the
// catalogue cannot supply gives an empty list.
std::vector<int32_t> LessonCharacters(int lessonId) {
    std::vector<int32_t> ids;
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(lessonId, info)) return ids;
    for (int id : info.CharacterIDArray) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// When the lesson started, as the analytics recorded it; now when there is no usable record.
LocalDateTime LessonStartTime() {
    // Read once, so both fallbacks return the same moment, taken before the stored value is looked
    // at.
    const LocalDateTime now = QLDateTime::Now();
    if (!engine::PlayerPrefs::HasKey(LessonReports::LessonStartTimeKey)) return now;
    LocalDateTime start;
    if (!TimeFormatHelper::TryGetDate(engine::PlayerPrefs::GetString(LessonReports::LessonStartTimeKey), start)) {
        Log(std::string("the stored ") + LessonReports::LessonStartTimeKey +
            " is not a date-time; the lesson's duration counts from now.");
        return now;
    }
    return start;
}

}  // namespace

// Although const, this changes shared state: it drains the review cache, so a second call in a row
// reports no review characters unless the cache has been filled again.
LessonReport LessonReports::GenerateLessonReport(int lessonId) const {
    const std::vector<int32_t> lessonCharacters = LessonCharacters(lessonId);
    std::vector<int32_t> reviewCharacters;
    // A reference to the shared list, not a copy, so the clear below empties the run-time data
    // itself. The ids are copied out first; without the clear, the next report would list these
    // characters again.
    auto& cached = RuntimeDataManager::CachedReviewCharacters;
    for (const Character* character : cached) {
        if (character) reviewCharacters.push_back(character->ID);
    }
    cached.clear();

    LessonReport report;
    report.lessonId = lessonId;
    const CharactersData* records = RuntimeDataManager::CurrentCharactersData();
    // Classifies an id rather than ordering anything. With the limits of 500 and 700, a
    // proficiency of 499 is a warning, 700 is mastered and 600 goes in neither list. Without
    // character records the proficiency stays 0, so the id becomes a warning.
    auto sort = [&](int id) {
        int proficiency = 0;
        if (records) records->GetProficiency(id, proficiency);
        if (proficiency < ProficiencyValue::LEARNED) report.warningCharacters.push_back(id);
        if (proficiency >= ProficiencyValue::MASTERED) report.masteredCharacters.push_back(id);
    };
    for (int id : lessonCharacters) sort(id);
    for (int id : reviewCharacters) sort(id);

    const LessonProgressData* progress = RuntimeDataManager::LessonsData();
    // Both day counts take the same value; without progress data the current lesson counts as one
    // day.
    report.days = report.studiedDays = progress ? progress->GetLearningDays(true) : 1;
    const auto duration = QLDateTime::Now() - LessonStartTime();
    if (lessonCharacters.empty()) Log(engine::Format("lesson {0} learned character is 0.", lessonId));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    // The lower bound keeps a real report from looking like a dummy, since IsDummyReport tests for
    // less than 2. A start time that fell back to now, or a clock set back, gives about 0 or a
    // negative number and is stored as 2. Clamping in 64 bits before the cast keeps a very long
    // span from overflowing the field.
    report.sessionDuration = static_cast<int32_t>(std::clamp<int64_t>(seconds, 2, INT32_MAX));
    report.sessionCharacters = lessonCharacters;
    // Moved only here because the classification loop above still reads the list.
    report.reviewCharacters = std::move(reviewCharacters);
    report.generatedDate = TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::UtcNow());
    return report;
}

// The pointer refers to an element of the vector, so appending, sorting or erasing reports can
// invalidate it or leave it on another report. Use it before the list changes.
LessonReport* LessonReports::GetLessonReport(int lessonId) {
    const int index = FindLessonReport(lessonId);
    return index < 0 ? nullptr : &lessonReports[static_cast<std::size_t>(index)];
}

// A linear scan, because the list need not be sorted by id. Returns the position in the list, or
// -1, which GetLessonReport turns into null.
int LessonReports::FindLessonReport(int lessonId) const {
    for (std::size_t i = 0; i < lessonReports.size(); ++i) {
        if (lessonReports[i].lessonId == lessonId) return static_cast<int>(i);
    }
    return -1;
}

// Replacing keeps the report's place in the list, so redoing lesson 2 in the list 1, 2, 3 leaves
// lesson 3 as the latest in list order.
void LessonReports::AddLessonReport(const LessonReport& report) {
    if (LessonReport* own = GetLessonReport(report.lessonId)) {
        *own = report;
    } else {
        lessonReports.push_back(report);
    }
}

void LessonReports::UpdateLessonReportUploaded(int lessonId, bool uploaded) {
    if (LessonReport* report = GetLessonReport(lessonId)) report->uploaded = uploaded;
}

// The 0 for an empty list makes CreateDummyReports do nothing, as its loop starts at id 1.
int LessonReports::GetLatestLessonReportID() const {
    return lessonReports.empty() ? 0 : lessonReports.back().lessonId;
}

LessonReport* LessonReports::GetLatestLessonReport() {
    return lessonReports.empty() ? nullptr : &lessonReports.back();
}

LessonReport* LessonReports::GetLatestGeneratedLessonReport() {
    LessonReport* latest = nullptr;
    for (auto& report : lessonReports) {
        if (latest == nullptr || report.generatedDate >= latest->generatedDate) latest = &report;
    }
    return latest;
}

LessonReport* LessonReports::GetLatestGeneratedUsableLessonReport() {
    // Placeholders made for lessons without a report of their own say nothing about the child.
    LessonReport* latest = nullptr;
    for (auto& report : lessonReports) {
        if (report.IsDummyReport()) continue;
        if (latest == nullptr || report.generatedDate >= latest->generatedDate) latest = &report;
    }
    return latest;
}

bool LessonReports::GetLatestGenerateDate(int64_t& date) const {
    date = 0;
    for (std::size_t i = 0; i < lessonReports.size(); ++i) {
        // The first report seeds the maximum, so the result is a date taken from the list and not
        // the initial 0.
        date = i == 0 ? lessonReports[i].generatedDate : std::max(date, lessonReports[i].generatedDate);
    }
    return date != 0;
}

std::vector<LessonReport> LessonReports::GetReports(UtcDateTime utcDay) const {
    const LocalDateTime day = TimeFormatHelper::AsPlain(utcDay);
    std::vector<LessonReport> reports;
    for (const auto& report : lessonReports) {
        const auto generated = TimeFormatHelper::ConvertTimeStampToDateTime(static_cast<double>(report.generatedDate));
        if (TimeFormatHelper::IsSameDay(generated, day)) reports.push_back(report);
    }
    return reports;
}

std::vector<LessonReport> LessonReports::GetReportsStartFromId(int lessonId) const {
    std::vector<LessonReport> reports;
    for (const auto& report : lessonReports) {
        // Strictly greater, so the report of the given id itself is left out.
        if (report.lessonId > lessonId) reports.push_back(report);
    }
    return reports;
}

// Returns copies: marking one as uploaded does not touch the stored report, which takes
// UpdateLessonReportUploaded.
std::vector<LessonReport> LessonReports::GetPendingReports() const {
    std::vector<LessonReport> reports;
    for (const auto& report : lessonReports) {
        if (!report.uploaded) reports.push_back(report);
    }
    std::string text = engine::Format("there are {0} pending reports: ", reports.size()) + "\n";
    for (const auto& report : reports) {
        text += engine::Format("id is {0}, generate date is {1}.", report.lessonId, report.generatedDate) + "\n";
    }
    Log(text);
    return reports;
}

// Compares instead of subtracting, so ids far apart cannot overflow.
int LessonReports::SortReportsByID(const LessonReport& a, const LessonReport& b) {
    if (a.lessonId > b.lessonId) return 1;
    return a.lessonId < b.lessonId ? -1 : 0;
}

void LessonReports::UpdateLessonReports(const std::vector<LessonReport>& reports) {
    // Merging comes first because it appends unknown lessons at the end; the sort then puts them
    // in place, and the last report has the highest id.
    for (const auto& report : reports) TryOverrideLocalLesson(report);
    std::stable_sort(lessonReports.begin(), lessonReports.end(),
                     [](const LessonReport& a, const LessonReport& b) { return SortReportsByID(a, b) < 0; });
}

// Takes its own copy, which it can patch with local values and then move into the list.
void LessonReports::TryOverrideLocalLesson(LessonReport report) {
    LessonReport* local = GetLessonReport(report.lessonId);
    if (local == nullptr) {
        lessonReports.push_back(std::move(report));
        return;
    }
    // A tie keeps the local report: against a local date of 1000, an incoming 1000 is dropped and
    // 1001 replaces it.
    if (local->generatedDate >= report.generatedDate) return;
    // Score and practice duration travel together, so a score is never paired with the other
    // report's duration. The remaining known fields, the upload flag included, come from the
    // incoming report.
    if (report.practiceDuration < 1 && local->practiceDuration > 0) {
        report.score = local->score;
        report.practiceDuration = local->practiceDuration;
    }
    // What a newer app kept in the report stays with it: a report from elsewhere does not carry it.
    if (report.unknownMembers.empty()) report.unknownMembers = std::move(local->unknownMembers);
    *local = std::move(report);
}

void LessonReports::DeleteReportsBeforeId(int lessonId) {
    std::erase_if(lessonReports, [lessonId](const LessonReport& report) { return report.lessonId > lessonId; });
}

void LessonReports::CreateDummyReports() {
    // The dummies are built in full before the first is appended, so the gap search runs on an
    // unchanged list.
    for (auto& report : CreateDummyReportsById(GetLatestLessonReportID())) lessonReports.push_back(std::move(report));
}

// Starts from the largest report date, or from now when that is 0, floors it, then takes off the
// time-zone offset and one more day. With an offset of 8 hours, the result lies 32 hours before
// the floored date.
int64_t LessonReports::GetDummyReportGenerateDate() const {
    int64_t date = 0;
    if (!GetLatestGenerateDate(date)) date = TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::Now(), true);
    return TimeFormatHelper::GetFloorDate(date) - TimeFormatHelper::TimeZoneOffset() - TimeFormatHelper::MilliSecondsPerDay;
}

// Covers ids 1 to lessonId inclusive, all with one shared date. With reports for 1 and 4 and
// lessonId 4, ids 2 and 3 are candidates; if 3 is a challenge lesson, only 2 gets a dummy.
std::vector<LessonReport> LessonReports::CreateDummyReportsById(int lessonId) const {
    std::vector<LessonReport> reports;
    const int64_t date = GetDummyReportGenerateDate();
    std::string ids;
    for (int id = 1; id <= lessonId; ++id) {
        if (FindLessonReport(id) >= 0) continue;
        if (LessonTypes::IsPracticeOrChallengeLesson(LessonConfigsContainer::GetLessonTypeById(id))) continue;
        reports.push_back(CreateDummyReport(id, date));
        ids += std::to_string(id) + ", ";
    }
    Log(engine::Format("create {0} dummy reports: {1}", reports.size(), ids));
    return reports;
}

LessonReport LessonReports::CreateDummyReport(int lessonId, int64_t generatedDate) const {
    engine::Debug::Log("LessonReportData: Create dummy report with id " + std::to_string(lessonId));
    LessonReport report;
    report.lessonId = lessonId;
    report.days = 1;
    report.studiedDays = 1;
    // This value is what makes IsDummyReport true; the upload flag keeps its default of false, so
    // GetPendingReports will include the dummy once it is in the list.
    report.sessionDuration = LessonReport::GetDummyReportDuration();
    report.sessionCharacters = LessonCharacters(lessonId);
    report.generatedDate = generatedDate;
    return report;
}

}  // namespace TB::QL::DataManagement
