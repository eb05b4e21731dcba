/*
 * Checks how lesson reports are generated, merged, looked up and padded with dummies, using the
 * small lesson catalogue and the fixed clock of the fixture. Generating reads process-wide state:
 * the live child, the cached review characters and the lesson start time in PlayerPrefs, so a test
 * prepares whichever of these it depends on before it asks for a report. The other tests fill the
 * public report list by hand and compare ids in list order, which makes sorting and appending part
 * of what is asserted.
 */
#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonReports.h"
#include "app/data/TimeFormatHelper.h"
#include "engine/io/PlayerPrefs.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

class LessonReportsTest : public ProgressFixture {
protected:
    // The 60 second session keeps these reports usable. A test that wants a dummy lowers
    // sessionDuration to 1 afterwards.
    static LessonReport Report(int lessonId, int64_t generatedDate, int practiceDuration = 0, int score = 0) {
        LessonReport report;
        report.lessonId = lessonId;
        report.sessionDuration = 60;
        report.generatedDate = generatedDate;
        report.practiceDuration = practiceDuration;
        report.score = score;
        return report;
    }
    // Keeps the list order, so ElementsAre on the result checks the order as well as which reports
    // are present.
    static std::vector<int> Ids(const std::vector<LessonReport>& reports) {
        std::vector<int> ids;
        for (const auto& report : reports) ids.push_back(report.lessonId);
        return ids;
    }
    // The lesson began `ago` before now, as the analytics record it.
    static void StartedAgo(std::chrono::milliseconds ago) {
        // The text is local time, from Now and not UtcNow. There is a single key for it, so a
        // later call replaces the earlier start.
        engine::PlayerPrefs::SetString(LessonReports::LessonStartTimeKey, QLDateTime::ToCultureString(QLDateTime::Now() - ago));
    }
};

TEST_F(LessonReportsTest, AGeneratedReportSortsTheLessonAndReviewCharactersByProficiency) {
    WriteDictionary({Make(3, "三", "sa-1n"), Make(7, "七", "qi-1"), Make(8, "八", "ba-1")});
    auto child = NewChild();
    // The proficiencies sit around the limits: 499 warns, 500 and 650 fall in neither list, 700 is
    // mastered. Lesson 3 teaches 3 and 4; 7 and 8 can only come in through the review cache.
    child->Character->characterDatas = {{3, 499, false, 1}, {4, 700, false, 1}, {7, 650, false, 1}, {8, 500, false, 1}};
    // The learning days are 72 hours apart, yet the report says 2: days with a lesson are counted,
    // not the calendar span between them.
    child->Lesson->lessonDatas = {{1, LessonData::Type::Learn, LocalStamp(-72h)}, {2, LessonData::Type::Learn, LocalStamp()}};
    const Character* seven = nullptr;
    const Character* eight = nullptr;
    ASSERT_TRUE(CharacterDictionary::GetCharacter(7, seven));
    ASSERT_TRUE(CharacterDictionary::GetCharacter(8, eight));
    // The trailing null stands for a missing character. It has to be skipped, so the report lists
    // just 7 and 8.
    RuntimeDataManager::CachedReviewCharacters = {seven, eight, nullptr};
    StartedAgo(95s);

    const LessonReport report = LessonReports().GenerateLessonReport(3);
    EXPECT_EQ(report.lessonId, 3);
    EXPECT_THAT(report.sessionCharacters, ElementsAre(3, 4));
    EXPECT_THAT(report.reviewCharacters, ElementsAre(7, 8));
    EXPECT_THAT(report.warningCharacters, ElementsAre(3)) << "499 warns; 500 and 650 are neither";
    EXPECT_THAT(report.masteredCharacters, ElementsAre(4));
    EXPECT_EQ(report.days, 2) << "two learning days, today among them";
    EXPECT_EQ(report.studiedDays, 2);
    EXPECT_EQ(report.sessionDuration, 95);
    // Exact equality holds because the fixture's clock stands still unless clockShift is changed.
    EXPECT_EQ(report.generatedDate, TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::UtcNow()));
    EXPECT_FALSE(report.uploaded);
    // Generating uses up the cached review characters, so the next lesson's report does not
    // inherit them.
    EXPECT_TRUE(RuntimeDataManager::CachedReviewCharacters.empty());
}

TEST_F(LessonReportsTest, AGeneratedReportIsNeverADummy) {
    NewChild();
    // 1.4 seconds would come to 1, the duration that marks a dummy in these tests, so a generated
    // report is raised to at least 2.
    StartedAgo(1'400ms);
    EXPECT_EQ(LessonReports().GenerateLessonReport(1).sessionDuration, 2);
    // A missing start time, and below it an unreadable one, also end at the minimum of 2 instead
    // of failing.
    engine::PlayerPrefs::DeleteKey(LessonReports::LessonStartTimeKey);
    EXPECT_EQ(LessonReports().GenerateLessonReport(1).sessionDuration, 2);
    engine::PlayerPrefs::SetString(LessonReports::LessonStartTimeKey, "not a time");
    // The catalogue ends at lesson 7, so 99 has no characters. That is logged and a report is
    // still returned.
    EXPECT_EQ(LessonReports().GenerateLessonReport(99).sessionDuration, 2);
    EXPECT_TRUE(log().Contains("lesson 99 learned character is 0."));
    EXPECT_TRUE(log().Contains("LessonStartTime is not a date-time"));
    EXPECT_FALSE(LessonReports().GenerateLessonReport(1).IsDummyReport());
}

TEST_F(LessonReportsTest, AReportFromElsewhereReplacesOnlyAnOlderOneAndKeepsThePractice) {
    LessonReports reports;
    reports.lessonReports = {Report(5, 2000, 30, 80), Report(2, 1000)};
    // 1500 is older than the stored 2000, so the incoming report is dropped whole.
    reports.TryOverrideLocalLesson(Report(5, 1500, 0, 10));
    EXPECT_EQ(reports.GetLessonReport(5)->generatedDate, 2000) << "the local one is newer";
    // 3000 is newer and takes the place of 2000, but the local practice of 30 and score of 80
    // outlive the incoming 0 and 10.
    reports.TryOverrideLocalLesson(Report(5, 3000, 0, 10));
    EXPECT_EQ(reports.GetLessonReport(5)->generatedDate, 3000);
    EXPECT_EQ(reports.GetLessonReport(5)->practiceDuration, 30);
    EXPECT_EQ(reports.GetLessonReport(5)->score, 80);
    // Report 9 is new and is added. Report 2 moves from 1000 to 4000 and takes the incoming
    // practice of 12, as the local one had none. The list started as 5, 2 and comes out sorted by
    // id.
    reports.UpdateLessonReports({Report(9, 1), Report(2, 4000, 12, 3)});
    EXPECT_THAT(Ids(reports.lessonReports), ElementsAre(2, 5, 9));
    EXPECT_EQ(reports.GetLessonReport(2)->practiceDuration, 12);
    EXPECT_EQ(reports.GetLatestLessonReportID(), 9);

    reports.AddLessonReport(Report(5, 1));
    EXPECT_EQ(reports.GetLessonReport(5)->generatedDate, 1) << "added reports replace whatever is there";
    reports.UpdateLessonReportUploaded(9, true);
    // There is no report 42; marking it changes nothing and adds nothing.
    reports.UpdateLessonReportUploaded(42, true);
    EXPECT_THAT(Ids(reports.GetPendingReports()), ElementsAre(2, 5));
    EXPECT_TRUE(log().Contains("there are 2 pending reports: \nid is 2, generate date is 4000.\nid is 5, generate date is 1."));
    // The start id itself is excluded: from 2 come 5 and 9.
    EXPECT_THAT(Ids(reports.GetReportsStartFromId(2)), ElementsAre(5, 9));
    // With 2, 5 and 9 in the list, this removes the ids above 5 and keeps 5 and those below it.
    reports.DeleteReportsBeforeId(5);
    EXPECT_THAT(Ids(reports.lessonReports), ElementsAre(2, 5));
    EXPECT_EQ(reports.FindLessonReport(9), -1);
    // An empty list answers 0 as its latest id, while a failed search by id answers -1.
    EXPECT_EQ(LessonReports().GetLatestLessonReportID(), 0);
}

TEST_F(LessonReportsTest, ReportsOfADayAndTheLatestGeneratedOnesUseTheWholeDate) {
    // Dates more than 2^32 ms apart that agree in their low 32 bits.
    const int64_t utcNow = TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::UtcNow());
    // 2^33 ms is about 99 days and has only zeros in its low 32 bits. Code that narrowed the dates
    // to 32 bits would take this one for today.
    const int64_t early = utcNow - (int64_t{1} << 33);
    LessonReports reports;
    // Report 3 is one minute old and still belongs to today; report 4 is exactly 24 hours old and
    // belongs to yesterday.
    reports.lessonReports = {Report(1, utcNow), Report(2, early), Report(3, utcNow - 60'000), Report(4, utcNow - 86'400'000)};
    EXPECT_THAT(Ids(reports.GetReports(QLDateTime::UtcNow())), ElementsAre(1, 3));
    EXPECT_TRUE(reports.GetReports(QLDateTime::UtcNow() + std::chrono::days(2)).empty());

    // Appended last but with an old date, so picking by position instead of by date would show up
    // here.
    reports.lessonReports.push_back(Report(5, early));
    EXPECT_EQ(reports.GetLatestGeneratedLessonReport()->lessonId, 1);
    reports.lessonReports.push_back(Report(6, utcNow));
    EXPECT_EQ(reports.GetLatestGeneratedLessonReport()->lessonId, 6) << "the later of equal dates";
    int64_t latest = 0;
    EXPECT_TRUE(reports.GetLatestGenerateDate(latest));
    EXPECT_EQ(latest, utcNow);

    // Report 6 becomes a dummy, so the choice falls back to report 1, which has the same date.
    reports.lessonReports.back().sessionDuration = 1;
    EXPECT_EQ(reports.GetLatestGeneratedUsableLessonReport()->lessonId, 1) << "a dummy report is not offered";
    EXPECT_EQ(LessonReports().GetLatestGeneratedUsableLessonReport(), nullptr);
    EXPECT_EQ(LessonReports().GetLatestGeneratedLessonReport(), nullptr);
    EXPECT_FALSE(LessonReports().GetLatestGenerateDate(latest));
}

TEST_F(LessonReportsTest, DummyReportsFillTheMainLessonsWithoutReports) {
    LessonReports reports;
    const int64_t day = TimeFormatHelper::MilliSecondsPerDay;
    // The extra 5000 ms put the report inside a day, so the check on the dummy's date below shows
    // the rounding down to midnight.
    const int64_t generated = 40 * day + 5000;
    reports.lessonReports = {Report(2, generated)};
    const auto dummies = reports.CreateDummyReportsById(5);
    EXPECT_THAT(Ids(dummies), ElementsAre(1, 3, 5)) << "2 has a report, 4 is a challenge";
    EXPECT_TRUE(log().Contains("create 3 dummy reports: 1, 3, 5, "));
    EXPECT_TRUE(log().Contains("LessonReportData: Create dummy report with id 3"));
    const LessonReport& three = dummies[1];
    EXPECT_TRUE(three.IsDummyReport());
    EXPECT_THAT(three.sessionCharacters, ElementsAre(3, 4));
    EXPECT_EQ(three.days, 1);
    EXPECT_TRUE(three.masteredCharacters.empty());
    // Local midnight of the existing report's day, less one more day. With a time zone offset of 0
    // that is day 39, or 3,369,600,000 ms.
    EXPECT_EQ(three.generatedDate, 40 * day - TimeFormatHelper::TimeZoneOffset() - day);
    EXPECT_EQ(reports.lessonReports.size(), 1u) << "the list itself is not changed";

    LessonReports four;
    four.lessonReports = {Report(4, generated)};
    four.CreateDummyReports();
    // Only lessons before the existing report 4 are filled. 2 is skipped because it has no
    // MainLesson task, and the dummies are appended, not sorted in.
    EXPECT_THAT(Ids(four.lessonReports), ElementsAre(4, 1, 3));
}

}  // namespace
