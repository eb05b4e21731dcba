#pragma once

#include <cstdint>
#include <vector>

#include "app/core/QLDateTime.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

// A summary of one pass through a lesson for the parents' learning-report pages.
struct LessonReport {
    int32_t lessonId = 0;
    // Days with a learned lesson, today included, when the report was made.
    int32_t days = 0;
    int32_t studiedDays = 0;
    // Seconds from the lesson start to the report, at least 2; 1 marks a dummy report.
    int32_t sessionDuration = 0;
    // Lesson and review characters with proficiency above 699.
    std::vector<int32_t> masteredCharacters;
    std::vector<int32_t> reviewCharacters;
    // The lesson's own characters.
    std::vector<int32_t> sessionCharacters;
    // Lesson and review characters with proficiency below 500.
    std::vector<int32_t> warningCharacters;
    int32_t score = 0;
    int32_t practiceDuration = 0;
    bool uploaded = false;
    // UTC milliseconds since 1970-01-01 00:00 when the report was made; 0 in reports of the
    // oldest save files.
    int64_t generatedDate = 0;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    static int GetDummyReportDuration() { return 1; }
    bool IsDummyReport() const { return sessionDuration < 2; }
    bool HasPracticeData() const { return practiceDuration > 0; }
    bool HasPracticeUploaded() const { return uploaded && practiceDuration > 0; }
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(LessonReport, unknownMembers, lessonId, days, studiedDays, sessionDuration, masteredCharacters, reviewCharacters,
                   sessionCharacters, warningCharacters, score, practiceDuration, uploaded, generatedDate)
ENGINE_JSON_REQUIRED(LessonReport, lessonId)

// One child's lesson reports, at most one per lesson, in insertion order (by lesson id after
// UpdateLessonReports). Lookups hand out the live reports, or null. Logs under "LessonReportData".
// Main thread only.
class LessonReports {
public:
    std::vector<LessonReport> lessonReports;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    // A new report of the lesson from the live data; not added to the list. Empties the run-time
    // data's review characters.
    LessonReport GenerateLessonReport(int lessonId) const;
    LessonReport* GetLessonReport(int lessonId);
    int FindLessonReport(int lessonId) const;
    // Replaces the report of the same lesson, or appends it.
    void AddLessonReport(const LessonReport& report);
    void UpdateLessonReportUploaded(int lessonId, bool uploaded);
    // Of the last report in list order; 0 when there is none.
    int GetLatestLessonReportID() const;
    LessonReport* GetLatestLessonReport();
    // The report with the largest date, the later of equals; null when there are none.
    LessonReport* GetLatestGeneratedLessonReport();
    // The latest generated report that is not a dummy report; null when there is none.
    LessonReport* GetLatestGeneratedUsableLessonReport();
    // The largest date of all reports (0 when there are none); true when it is not 0.
    bool GetLatestGenerateDate(int64_t& date) const;
    // The reports generated on the UTC day of `utcDay`.
    std::vector<LessonReport> GetReports(UtcDateTime utcDay) const;
    std::vector<LessonReport> GetReportsStartFromId(int lessonId) const;
    std::vector<LessonReport> GetPendingReports() const;
    // Reports from elsewhere: each replaces the local one only when it is newer, keeping the
    // local practice result when it has none; then the list is sorted by lesson id.
    void UpdateLessonReports(const std::vector<LessonReport>& reports);
    void TryOverrideLocalLesson(LessonReport report);
    // Removes the reports of every lesson above the id.
    void DeleteReportsBeforeId(int lessonId);
    // Appends placeholder reports for the lessons up to the latest report that have none.
    void CreateDummyReports();
    std::vector<LessonReport> CreateDummyReportsById(int lessonId) const;
    LessonReport CreateDummyReport(int lessonId, int64_t generatedDate) const;
    int64_t GetDummyReportGenerateDate() const;
    // 1 when the first id is larger, -1 when smaller, 0 when equal.
    static int SortReportsByID(const LessonReport& a, const LessonReport& b);

    static constexpr const char* LessonStartTimeKey = "LessonStartTime";
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(LessonReports, unknownMembers, lessonReports)

}  // namespace TB::QL::DataManagement
