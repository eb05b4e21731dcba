/*
 * Checks how a child's lesson records change and what is derived from them: markers for the latest
 * unlocked, learned and practised lesson, finish times, learning days and challenge results.
 * States climb in steps of ten, from Unlock at 10 through Review and Learn to Practice at 40, and
 * most results rest on comparing these numbers. Building a progress from records already sets the
 * markers and may append a lesson, so tests that need an exact list fill the records directly.
 * Later tests cover cleaning, comparing, merging, exporting and rebuilding a progress.
 */
#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "app/data/LessonProgressData.h"
#include "app/data/TimeFormatHelper.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using ::testing::ElementsAre;
using Type = LessonData::Type;
using Grasp = GraspStatus;

namespace {

class LessonProgressDataTest : public ProgressFixture {
protected:
    static std::vector<int> Ids(const LessonProgressData& progress) {
        std::vector<int> ids;
        for (const auto& record : progress.lessonDatas) ids.push_back(record.ID);
        return ids;
    }
    // Uses the constructor that sets the markers and may append the next lesson, so the result can
    // hold more records than were passed in.
    static LessonProgressData Of(std::vector<LessonData> lessons) {
        return LessonProgressData(std::move(lessons), {}, true);
    }
    // Finish times are stamps in milliseconds, so whole days can be added or taken away directly.
    static constexpr int64_t Day = TimeFormatHelper::MilliSecondsPerDay;
};

TEST_F(LessonProgressDataTest, TheMarkersFollowTheRecords) {
    auto progress = Of({{6, Type::Learn}, {7, Type::Unlock}});
    EXPECT_EQ(progress.GetLatestUnlockedLessonID(), 7);
    EXPECT_EQ(progress.GetLatestLearnedLessonID(), 6);
    EXPECT_EQ(progress.GetLatestPracticedLessonID(), 0);
    EXPECT_TRUE(log().Contains("initialize with 2 lessons, latest unlocked id is 7, latest learned id is 6"));

    progress.UpdateLessonState(7, Type::Practice, true);
    EXPECT_EQ(progress.GetLatestPracticedLessonID(), 7);
    // Without the flag the state falls one step below Review, from 40 to 10. The learned marker is
    // then 6, the highest lesson still at Learn, while no record is at Practice any more and that
    // marker stays at 7.
    progress.UpdateLessonState(7, Type::Review, false);
    EXPECT_EQ(progress.GetStateValue(7), 10);
    EXPECT_EQ(progress.GetLatestPracticedLessonID(), 7) << "a marker keeps its value when nothing qualifies";
    EXPECT_EQ(progress.GetLatestLearnedLessonID(), 6);
    EXPECT_TRUE(log().Contains("update lesson 7 to Review"));
    EXPECT_TRUE(progress.IsInTutorial);
    progress.UpdateLessonState(1, Type::Review, true);
    EXPECT_FALSE(progress.IsInTutorial) << "the first lesson's review ends the tutorial";
}

TEST_F(LessonProgressDataTest, AProgressEndingOnAPracticeOrChallengeLessonOpensTheNextOne) {
    auto progress = Of({{1, Type::Learn}, {2, Type::Unlock}});
    EXPECT_THAT(Ids(progress), ElementsAre(1, 2, 3)) << "lesson 2 is a practice";
    EXPECT_EQ(progress.GetStateValue(3), 10);
    EXPECT_EQ(progress.GetLatestUnlockedLessonID(), 3);
    // Updating again appends nothing, because the list now ends on a main lesson; the extension
    // does not run on through the catalogue.
    progress.UpdateProgressValue();
    EXPECT_THAT(Ids(progress), ElementsAre(1, 2, 3)) << "lesson 3 is a main lesson";
    auto challenge = Of({{4, Type::Learn}});
    EXPECT_THAT(Ids(challenge), ElementsAre(4, 5));
    EXPECT_TRUE(Of({}).lessonDatas.empty());
}

// With the flag the state becomes the larger of itself and the type's value. Without it, a state
// above the type falls to ten below the type, so 40 against Learn gives 20, while an equal or
// lower state stays: 30 against Learn remains 30.
TEST_F(LessonProgressDataTest, StatesRiseWithTheFlagAndDropBelowTheTypeWithout) {
    struct Case {
        int state;
        Type type;
        bool set;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{40, Type::Learn, false, 20},
                                           {30, Type::Learn, false, 30},
                                           {20, Type::Learn, false, 20},
                                           {10, Type::Learn, true, 30},
                                           {40, Type::Learn, true, 40},
                                           {0, Type::Unlock, false, 0}}) {
        LessonData record(5, Type{});
        // Written directly so that a case can start from any number, including 0, which lies below
        // Unlock.
        record.state = c.state;
        record.SetState(c.type, c.set);
        EXPECT_EQ(record.state, c.expected) << c.state << " " << ToString(c.type) << " " << c.set;
    }
}

TEST_F(LessonProgressDataTest, ALessonFirstTouchedGetsTodaysMidnight) {
    auto progress = Of({});
    // There is no record for lesson 3 yet; this call creates one and stamps it.
    progress.UpdateLessonState(3, Type::Review, true);
    LessonData record;
    ASSERT_TRUE(progress.GetData(3, record));
    EXPECT_EQ(record.state, 20);
    EXPECT_EQ(record.LessonFinishTime, TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::Today()));
    LocalDateTime finished;
    // The record has a time, but below Learn it is withheld: the call returns false and sets the
    // output to OriginalDateTime.
    EXPECT_FALSE(progress.GetLessonFinishTime(3, finished)) << "a lesson in Review is not learned";
    EXPECT_EQ(finished, TimeFormatHelper::OriginalDateTime);

    progress.UpdateLessonState(3, Type::Learn, true);
    const LocalDateTime when = QLDateTime::Now();
    progress.UpdateLessonFinishTime(3, when);
    EXPECT_TRUE(progress.GetLessonFinishTime(3, finished));
    EXPECT_EQ(finished, when);
    EXPECT_TRUE(log().Contains("update lesson 3 finish time to " + QLDateTime::ToCultureString(when)));
}

TEST_F(LessonProgressDataTest, TheLatestFinishTimeIsTheLatestRecordsNotTheFirst) {
    const int64_t now = LocalStamp();
    // The records are out of order on purpose. Lesson 6 has the latest stamp but is only at
    // Review, and the first record is two days old, so the answer has to be lesson 1, the latest
    // among those at Learn or above.
    auto progress = Of({{3, Type::Learn, now - 2 * Day}, {1, Type::Practice, now}, {6, Type::Review, now + Day},
                        {5, Type::Learn, 0}, {7, Type::Learn, now - Day}});
    LocalDateTime latest;
    ASSERT_TRUE(progress.GetLatestLessonFinishTime(latest));
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(latest), now) << "not lesson 6: it is only reviewed";
    EXPECT_FALSE(Of({{1, Type::Review, now}}).GetLatestLessonFinishTime(latest));
    // The output held a real time from the call before, so this shows that a failure resets it.
    EXPECT_EQ(latest, TimeFormatHelper::OriginalDateTime);
}

TEST_F(LessonProgressDataTest, LessonsLearnedOnADayAndLearningDays) {
    const int64_t now = LocalStamp();
    // Lessons 2, 3 and 7 were finished today, 1 and 5 three days ago, and 6 has today's stamp but
    // only Review, so it counts on no day.
    auto progress = Of({{1, Type::Learn, now - 3 * Day}, {2, Type::Practice, now}, {3, Type::Learn, now},
                        {5, Type::Learn, now - 3 * Day + 60'000}, {6, Type::Review, now}, {7, Type::Learn, now}});
    EXPECT_THAT(progress.GetLearnedLessons(QLDateTime::Now()), ElementsAre(2, 3, 7));
    // The second argument leaves out lessons by id and the third by type; lesson 2 is a practice
    // and drops out of the next result.
    EXPECT_THAT(progress.GetLearnedLessons(QLDateTime::Now(), {3}), ElementsAre(2, 7));
    EXPECT_THAT(progress.GetLearnedLessons(QLDateTime::Now(), {}, {LessonType::Practice, LessonType::Challenge}),
                ElementsAre(3, 7));
    EXPECT_EQ(progress.GetLearnedLessonCount(QLDateTime::Now() - std::chrono::days(3)), 2);
    // Counts different days, not lessons: today and three days ago make 2. With true, today counts
    // even without a lesson, so the two past days further down give 3.
    EXPECT_EQ(progress.GetLearningDays(false), 2);
    EXPECT_EQ(progress.GetLearningDays(true), 2) << "today has a lesson already";
    EXPECT_EQ(Of({{1, Type::Learn, now - Day}, {3, Type::Learn, now - 2 * Day}}).GetLearningDays(true), 3);
    // Lesson 6 has not reached Learn. A progress without records counts as done.
    EXPECT_FALSE(progress.AllUnlockedLessonsDone());
    EXPECT_TRUE(Of({{1, Type::Learn}}).AllUnlockedLessonsDone());
    EXPECT_TRUE(Of({}).AllUnlockedLessonsDone());
}

TEST_F(LessonProgressDataTest, IllegalDataKeepsTheChainBelowTheFirstGapFromTheTop) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> kept;
        int removed;
    };
    // A record goes when the id just before it is missing below it. In {1, 2, 3, 5, 9} first 9 and
    // then 5 go, and 3 stays because 2 is there. The chain need not start at 1, a single record
    // stays, and {7, 2, 1, 2} comes back sorted with both 2s kept.
    for (const Case& c : std::vector<Case>{{{1, 3}, {1}, 1},
                                           {{2, 3, 4}, {2, 3, 4}, 0},
                                           {{7, 2, 1, 2}, {1, 2, 2}, 1},
                                           {{1, 2, 3, 5, 9}, {1, 2, 3}, 2},
                                           {{9}, {9}, 0}}) {
        LessonProgressData progress;
        // Added directly, as the constructor that takes records could append a lesson and change
        // the case.
        for (int id : c.ids) progress.lessonDatas.emplace_back(id, Type::Learn);
        log().Clear();
        progress.RemoveIllegalData();
        EXPECT_EQ(Ids(progress), c.kept);
        EXPECT_EQ(log().Count("remove illegal lesson data"), c.removed);
    }
}

TEST_F(LessonProgressDataTest, ComparingAndMergingProgress) {
    auto own = Of({{10, Type::Learn}, {11, Type::Unlock}});
    // The result describes the argument, not the object asked. The highest lesson decides, and at
    // the same lesson the higher state does: 11 at Learn is newer than 11 at Unlock. An empty
    // progress is older.
    EXPECT_EQ(own.CompareProgress(Of({{12, Type::Unlock}})), LessonProgressData::ProgressCompareResult::Newer);
    EXPECT_EQ(own.CompareProgress(Of({{10, Type::Unlock}})), LessonProgressData::ProgressCompareResult::Older);
    EXPECT_EQ(own.CompareProgress(Of({{11, Type::Learn}})), LessonProgressData::ProgressCompareResult::Newer);
    EXPECT_EQ(own.CompareProgress(Of({{11, Type::Unlock}})), LessonProgressData::ProgressCompareResult::Same);
    EXPECT_EQ(own.CompareProgress(Of({})), LessonProgressData::ProgressCompareResult::Older);

    const int64_t now = LocalStamp();
    // Lesson 2 is a practice, so this progress already has lesson 3 appended; the server's record
    // of 3 must not add a second one.
    auto local = Of({{1, Type::Practice, 5}, {2, Type::Unlock, 6}});
    local.SetChallengeScore(4, 90);
    local.SetChallengeData(4, {{3, Grasp::NotGrasp}});
    LessonProgressData server({{1, Type::Learn, 7}, {2, Type::Learn, now}, {3, Type::Unlock, 8}}, {}, false);
    server.SetChallengeScore(4, 70);
    server.SetChallengeData(4, {{4, Grasp::Grasp}});
    // The side with the higher state supplies both state and time: lesson 1 stays at Practice with
    // stamp 5, while lesson 2 rises to Learn and takes the server's time.
    local.MergeData(server);
    LessonData record;
    local.GetData(1, record);
    EXPECT_EQ(record.LessonFinishTime, 5) << "a lower state takes nothing";
    local.GetData(2, record);
    EXPECT_EQ(record.state, 30);
    EXPECT_EQ(record.LessonFinishTime, now);
    EXPECT_THAT(Ids(local), ElementsAre(1, 2, 3));
    int score = 0;
    EXPECT_TRUE(local.GetChallengeScore(4, score));
    EXPECT_EQ(score, 90) << "the larger score";
    GraspStatusList statuses;
    EXPECT_TRUE(local.GetChallengeData(4, statuses));
    EXPECT_EQ(statuses, (GraspStatusList{{4, Grasp::Grasp}})) << "the characters come from the other side";
    EXPECT_FALSE(local.IsInTutorial);
    EXPECT_EQ(local.GetLatestLearnedLessonID(), 2);
}

TEST_F(LessonProgressDataTest, ChallengeRecords) {
    auto progress = Of({});
    progress.SetChallengeData(4, {{3, Grasp::Grasp}, {5, Grasp::NotReview}});
    // Updates character 3 and leaves 5 in place, unlike MergeData, which takes over the other
    // side's whole list.
    progress.SetChallengeData(4, {{3, Grasp::NotGrasp}});
    GraspStatusList statuses;
    EXPECT_TRUE(progress.GetChallengeData(4, statuses));
    EXPECT_EQ(statuses, (GraspStatusList{{3, Grasp::NotGrasp}, {5, Grasp::NotReview}}));
    EXPECT_FALSE(progress.GetChallengeData(6, statuses));
    EXPECT_TRUE(statuses.empty());
    // Starts at 5 so that the reset to 0 on a miss can be seen.
    int score = 5;
    EXPECT_FALSE(progress.GetChallengeScore(6, score));
    EXPECT_EQ(score, 0);
    progress.SetChallengeScore(4, 80);
    progress.SetChallengeScore(4, 60);
    progress.GetChallengeScore(4, score);
    EXPECT_EQ(score, 60) << "replaced, not the larger";
    // Score and character list of lesson 4 share one record, whichever is set first.
    EXPECT_EQ(progress.challengeData.size(), 1u);

    std::vector<int> ids, states, challengeIds, scores;
    std::vector<int64_t> times;
    std::vector<std::string> characters, grasp;
    progress.lessonDatas.emplace_back(1, Type::Learn, 99);
    progress.GenerateOnlineData(ids, states, times, challengeIds, scores, characters, grasp);
    EXPECT_THAT(ids, ElementsAre(1));
    EXPECT_THAT(states, ElementsAre(30));
    EXPECT_THAT(times, ElementsAre(99));
    // One string per challenge, with a comma after every id, the last included. The statuses
    // follow as numbers in the same order, 2 for NotGrasp and 0 for NotReview, so the two strings
    // are read in step.
    EXPECT_THAT(characters, ElementsAre("3,5,"));
    EXPECT_THAT(grasp, ElementsAre("2,0,"));
}

TEST_F(LessonProgressDataTest, ANewProgressUpToALesson) {
    LessonProgressData progress({{1, Type::Review, 3}, {3, Type::Practice, 4}, {4, Type::Unlock}}, {}, false);
    progress.SetChallengeScore(2, 50);
    // Fills every id up to the target. Lessons 1 to 3 end at Learn or higher, so Practice at 40 is
    // not lowered, while the challenge just before the target and the target itself stand at
    // Unlock.
    auto made = progress.CreateNewDataById(5, true);
    EXPECT_THAT(Ids(made), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(made.GetStateValue(1), 30) << "raised to Learn";
    EXPECT_EQ(made.GetStateValue(2), 30) << "a new record raised to Learn";
    EXPECT_EQ(made.GetStateValue(3), 40);
    EXPECT_EQ(made.GetStateValue(4), 10) << "the challenge before the target stays unlocked";
    EXPECT_EQ(made.GetStateValue(5), 10);
    EXPECT_EQ(made.GetLatestUnlockedLessonID(), 5);
    EXPECT_FALSE(made.IsInTutorial) << "lesson 1 is past its review";
    // The call also changes the progress it was made from: lesson 1 was at Review there. A caller
    // that still needs the old states has to keep its own copy first.
    EXPECT_EQ(progress.GetStateValue(1), 30) << "the own record is taken over";
    int score = 0;
    EXPECT_TRUE(made.GetChallengeScore(2, score));

    LessonProgressData practised({{4, Type::Practice}}, {}, false);
    // With false the lesson before the target loses its unlock: 40 is above Unlock at 10 and falls
    // ten below it.
    EXPECT_EQ(practised.CreateNewDataById(5, false).GetStateValue(4), 0) << "above Unlock falls to 0";
}

}  // namespace
