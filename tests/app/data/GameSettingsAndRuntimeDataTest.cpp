/*
 * Exercises the child's settings, the daily lesson limit, lesson progress, finished-task lists and
 * the helpers that merge and restore stored data. Tests of settings and task records work on
 * objects of their own, whereas tests of RuntimeDataManager first call NewChild and then edit that
 * child's data, which the manager's static queries read. Lesson progress feeds the task lists:
 * lessons that are learned or practised decide which task ids count as finished. Several merge
 * rules depend on timestamps or on the order of the arguments.
 */
#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/RuntimeDataUtility.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/data/TimeFormatHelper.h"
#include "engine/core/Delegate.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using ::testing::ElementsAre;
using Type = LessonData::Type;
using namespace std::chrono_literals;

namespace {

class GameSettingsAndRuntimeDataTest : public ProgressFixture {
protected:
    using Event = std::pair<std::string, int>;
    // The two delegates are static, so one registration hears each QLGameSettings object a test
    // creates. The lambdas hold this fixture's address and may be called just while the test
    // object is alive. Without a call to Listen both event lists stay empty.
    void Listen() {
        QLGameSettings::OnValueChanged.Add([this](std::string key, int value) { changed.emplace_back(key, value); });
        QLGameSettings::OnValueReset.Add([this](std::string key, int value) { reset.emplace_back(key, value); });
    }
    std::vector<Event> changed;
    std::vector<Event> reset;
};

TEST_F(GameSettingsAndRuntimeDataTest, DefaultsAreFilledInAndAnnouncedButNeverReplaceAStoredValue) {
    Listen();
    QLGameSettings settings;
    settings.RestoreDefaultData();
    // The comparison is between vectors, so it fixes the order of the defaults as well as their
    // values, both in the stored items and in the announcements.
    const std::vector<Event> defaults = {
        {"BGM", 1}, {"SkipReview", 0}, {"WritingCount", 1}, {"AllowRead", 1}, {"LearningTimeLimit", 1},
        {"SkipCharacter", 2}, {"LessonsPerDay", 0}, {"MiniGameLimit", 0}, {"QL_NoonFreezeTimeEnable", 0},
        {"QL_NoonFreezeTimeBegin", 1}, {"QL_NoonFreezeTimeEnd", 0}, {"QL_NightFreezeTimeEnable", 0},
        {"QL_NightFreezeTimeBegin", 3}, {"QL_NightFreezeTimeEnd", 0}, {"QL_ReferralPopup_Shown", 0},
        {"QL_AntiBlueRayEnable", 0}, {"QL_StudyCenterGuide", 0}, {"QL_LessonJumpPoint", 1}};
    std::vector<Event> items;
    for (const auto& item : settings._items) items.emplace_back(item.Key, item.Value);
    EXPECT_EQ(items, defaults);
    EXPECT_EQ(reset, defaults);
    // Filling in a default is reported through OnValueReset and must not look like a change made
    // to a setting.
    EXPECT_TRUE(changed.empty());

    reset.clear();
    QLGameSettings stored;
    // BGM is stored as 0 while its default is 1, so a replaced value would show. With two of the
    // 18 keys present, 16 are added and announced.
    stored._items = {{"BGM", 0}, {"LessonsPerDay", 2}};
    stored.RestoreDefaultData();
    EXPECT_EQ(stored.GetItem("BGM", 1), 0);
    EXPECT_EQ(stored.GetItem("QL_NightFreezeTimeBegin", 0), 3);
    EXPECT_EQ(stored._items.size(), 18u);
    EXPECT_EQ(reset.size(), 16u) << "only the missing keys";
}

TEST_F(GameSettingsAndRuntimeDataTest, EverySetIsAnnouncedAndKeysAreExact) {
    Listen();
    QLGameSettings settings;
    // Asking for a missing key returns the fallback and does not add an item, which the size of 2
    // further down confirms.
    EXPECT_EQ(settings.GetItem("LessonsPerDay", 0), 0);
    settings.SetItem("bgm", 0);
    settings.SetItem("BGM", 1);
    // Setting the value that is already stored is still announced, so BGM appears twice in the
    // events; listeners cannot take an event as proof of a different value.
    settings.SetItem("BGM", 1);
    EXPECT_EQ(settings._items.size(), 2u) << "\"bgm\" is not \"BGM\"";
    EXPECT_EQ(changed, (std::vector<Event>{{"bgm", 0}, {"BGM", 1}, {"BGM", 1}}));
    int index = 0;
    EXPECT_TRUE(settings.FindItemIndex("BGM", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(settings.FindItemIndex("Bgm", index));
    EXPECT_EQ(index, -1);

    QLGameSettings other;
    other._items = {{"SkipReview", 1}};
    settings.MergeData(&other);
    // A null source is accepted by both MergeData and ApplyOnlineData and leaves the settings as
    // they are.
    settings.MergeData(nullptr);
    const std::vector<GameSettingsItem> online = {{"WritingCount", 0}};
    settings.ApplyOnlineData(&online);
    settings.ApplyOnlineData(nullptr);
    EXPECT_EQ(changed.back(), (Event{"WritingCount", 0}));
    EXPECT_EQ(settings.GetItem("SkipReview", 0), 1);
    EXPECT_TRUE(reset.empty());
}

TEST_F(GameSettingsAndRuntimeDataTest, TheDailyLessonLimitCountsTodaysMainLessons) {
    auto child = NewChild();
    EXPECT_FALSE(RuntimeDataManager::HasReachedLessonLimitation());
    // Lessons 2 and 4 are dated today but are practice and challenge lessons; lesson 1 is a main
    // lesson but dated a day earlier. None of the three counts towards today.
    child->Lesson->lessonDatas = {{2, Type::Learn, LocalStamp()}, {4, Type::Learn, LocalStamp()},
                                  {1, Type::Learn, LocalStamp(-24h)}};
    EXPECT_FALSE(RuntimeDataManager::HasReachedLessonLimitation()) << "practice and challenge lessons do not count";
    EXPECT_FALSE(RuntimeDataManager::IsTodayAllTaskDone()) << "below the limit";
    child->Lesson->lessonDatas.push_back({3, Type::Learn, LocalStamp()});
    EXPECT_TRUE(RuntimeDataManager::HasReachedLessonLimitation()) << "\"LessonsPerDay\" 0: one lesson a day";
    // The limit is the setting plus one. With 2, today's main lessons 3 and 5 are still below it,
    // and adding 6 makes three and reaches it.
    child->GameSettings->SetItem("LessonsPerDay", 2);
    child->Lesson->lessonDatas.push_back({5, Type::Learn, LocalStamp()});
    EXPECT_FALSE(RuntimeDataManager::HasReachedLessonLimitation());
    child->Lesson->lessonDatas.push_back({6, Type::Learn, LocalStamp()});
    EXPECT_TRUE(RuntimeDataManager::HasReachedLessonLimitation()) << "three lessons with the setting 2";

    // Lesson 3's chain: Challenge, MainLesson, Practice, GradeReading; 5: MainLesson; 6: MainLesson.
    auto& tasks = *child->LessonTaskData;
    // Being done takes more than reaching the limit: the whole task chain of each main lesson of
    // today must be finished. Lesson 3 still lacks its grade reading, so the first check fails
    // until that id is added.
    tasks.FinishedStudyLessonIds = {3, 5, 6};
    tasks.FinishedChallengeLessonIds = {3};
    tasks.FinishedPracticeLessonIds = {3};
    EXPECT_FALSE(RuntimeDataManager::IsTodayAllTaskDone());
    tasks.FinishedGradeReadingLessonIds = {3};
    EXPECT_TRUE(RuntimeDataManager::IsTodayAllTaskDone());
}

TEST_F(GameSettingsAndRuntimeDataTest, RunTimeContextAndProgressQueries) {
    // These first queries run before a child exists and pin the fallbacks: lesson 1 is current,
    // character data is null, and lesson 0 counts as learned while lesson 1 does not.
    EXPECT_EQ(RuntimeDataManager::GetUnlockLessonId(), -1);
    RuntimeDataManager::SetUnlockLessonId(8);
    EXPECT_EQ(RuntimeDataManager::GetUnlockLessonId(), 8);
    EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), 1);
    EXPECT_TRUE(RuntimeDataManager::EditorDirectRunMode);
    EXPECT_TRUE(RuntimeDataManager::IsInTutorial());
    EXPECT_EQ(RuntimeDataManager::CurrentCharactersData(), nullptr) << "no child's data yet";
    EXPECT_FALSE(RuntimeDataManager::IsLessonLearned(1));
    EXPECT_TRUE(RuntimeDataManager::IsLessonLearned(0));

    auto child = NewChild();
    child->Lesson->lessonDatas = {{1, Type::Learn}, {2, Type::Learn}, {3, Type::Unlock}};
    // The list was assigned directly, so the progress has to be updated before the ids are read.
    // The same call follows the later push of lesson 4.
    child->Lesson->UpdateProgressValue();
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 3);
    EXPECT_EQ(RuntimeDataManager::NextLessonID(), 5) << "lesson 4 is a challenge";
    child->Lesson->lessonDatas.push_back({4, Type::Unlock});
    child->Lesson->UpdateProgressValue();
    // With lesson 4 unlocked at the top, progress skips over the challenge to 5 and the next
    // lesson becomes 6, while the learned lesson stays 2 because unlocking is not learning.
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 5) << "a challenge at the top opens the lesson after it";
    EXPECT_EQ(RuntimeDataManager::NextLessonID(), 6);
    EXPECT_EQ(RuntimeDataManager::LearnedLessonID(), 2);
    EXPECT_TRUE(RuntimeDataManager::IsLessonLearned(2));
    EXPECT_FALSE(RuntimeDataManager::CanSkipLessonReview());
    child->GameSettings->SetItem("SkipReview", 1);
    EXPECT_TRUE(RuntimeDataManager::CanSkipLessonReview());
    RuntimeDataManager::SetCurrentLessonID(4);
    EXPECT_TRUE(log().Contains("Current LessonID set to 4"));

    RuntimeDataManager::ReloadLessonActions();
    ASSERT_EQ(RuntimeDataManager::AllLessonActions.size(), 2u);
    EXPECT_EQ(RuntimeDataManager::AllLessonActions[1].Param, "1");
}

TEST_F(GameSettingsAndRuntimeDataTest, FinishedTaskListsFollowTheLessonProgress) {
    LessonProgressData progress({{1, Type::Practice}, {2, Type::Learn}, {3, Type::Practice}, {4, Type::Learn},
                                 {5, Type::Learn}, {6, Type::Learn}, {7, Type::Unlock}},
                                {}, false);
    StorageLessonTaskData tasks;
    // Some ids are planted to see which survive: 7 lies above the learned lessons but is the
    // unlocked one, and 9 lies above the practised lesson 3 and has to go.
    tasks.FinishedReviewLessonIds = {7};
    tasks.FinishedGradeReadingLessonIds = {9, 3};
    auto modified = StorageLessonTaskData::GetModifiedTaskData(std::make_shared<StorageLessonTaskData>(tasks), progress);
    // Lessons 2 and 4 are learned too but have no main-lesson task, so they are left out.
    EXPECT_THAT(modified->FinishedStudyLessonIds, ElementsAre(1, 3, 5, 6)) << "main-lesson tasks up to learned 6";
    EXPECT_THAT(modified->FinishedReviewLessonIds, ElementsAre(1, 7)) << "the unlocked lesson's review stays done";
    EXPECT_THAT(modified->FinishedChallengeLessonIds, ElementsAre(3));
    EXPECT_THAT(modified->FinishedPracticeLessonIds, ElementsAre(3)) << "up to the practised lesson 3";
    EXPECT_THAT(modified->FinishedGradeReadingLessonIds, ElementsAre(3)) << "9 is above the practised lesson";
    // The target need not be in the list: everything up to 5 is kept, so the result ends at 4.
    EXPECT_THAT(StorageLessonTaskData::GetSubListTillTargetId({1, 2, 4, 6, 8}, 5), ElementsAre(1, 2, 4));
    // A null record is treated as an empty one and filled from the progress, not passed through as
    // null.
    EXPECT_FALSE(StorageLessonTaskData::GetModifiedTaskData(nullptr, progress)->FinishedStudyLessonIds.empty());

    // Lesson 5 follows the challenge lesson 4: learning 4 fulfils the Challenge task of 5.
    LessonProgressData afterChallenge({{4, Type::Learn}, {5, Type::Unlock}}, {}, false);
    StorageLessonTaskData fresh;
    fresh.ModifyTasksBasedOnLessonData(afterChallenge);
    EXPECT_THAT(fresh.FinishedChallengeLessonIds, ElementsAre(3, 5));
}

TEST_F(GameSettingsAndRuntimeDataTest, TaskRecordOperations) {
    StorageLessonTaskData tasks;
    std::vector<int32_t> list = {3};
    // The result tells whether the list changed. Finishing 3 again and clearing it a second time
    // both return false and leave the list alone.
    EXPECT_FALSE(StorageLessonTaskData::UpdateTaskState(list, 3, StorageLessonTaskData::TaskState::Finished));
    EXPECT_TRUE(StorageLessonTaskData::UpdateTaskState(list, 4, StorageLessonTaskData::TaskState::Finished));
    EXPECT_TRUE(StorageLessonTaskData::UpdateTaskState(list, 3, StorageLessonTaskData::TaskState::Unfinished));
    EXPECT_FALSE(StorageLessonTaskData::UpdateTaskState(list, 3, StorageLessonTaskData::TaskState::Unfinished));
    EXPECT_THAT(list, ElementsAre(4));

    EXPECT_EQ(tasks.LastFeedNuboTime, TimeFormatHelper::MinDateTime);
    tasks.DecreaseFeedNuboCount();
    EXPECT_EQ(tasks.FeedNuboLeftCount, 0);
    // This compares the stored time with a second reading of Now, so it holds just while the clock
    // stands still between the two.
    EXPECT_EQ(tasks.LastFeedNuboTime, QLDateTime::Now()) << "the time moves even at 0";
    tasks.IncreaseFeedNuboCount();
    tasks.IncreaseFeedNuboCount();
    EXPECT_EQ(tasks.FeedNuboLeftCount, 2);

    // The 3 at the end shows that removal goes by value and not by position: 11 and 15 are above
    // 10 and go, while 10 itself and the trailing 3 stay.
    for (auto* ids : {&tasks.FinishedStudyLessonIds, &tasks.FinishedReviewLessonIds}) *ids = {9, 10, 11, 15, 3};
    tasks.RemoveDataFromLesson(10);
    EXPECT_THAT(tasks.FinishedStudyLessonIds, ElementsAre(9, 10, 3));
    EXPECT_THAT(tasks.FinishedReviewLessonIds, ElementsAre(9, 10, 3));

    StorageLessonTaskData other;
    other.FinishedStudyLessonIds = {3, 12};
    other.FeedNuboLeftCount = 5;
    // The feed count follows the later timestamp. One second older, the other side's 5 is ignored;
    // with equal times, as set below, the other side wins and 5 is taken over. The id lists are
    // joined in both cases.
    other.LastFeedNuboTime = tasks.LastFeedNuboTime - 1s;
    tasks.MergeData(other);
    EXPECT_THAT(tasks.FinishedStudyLessonIds, ElementsAre(9, 10, 3, 12));
    EXPECT_EQ(tasks.FeedNuboLeftCount, 2) << "the other count is older";
    other.LastFeedNuboTime = tasks.LastFeedNuboTime;
    tasks.MergeData(other);
    EXPECT_EQ(tasks.FeedNuboLeftCount, 5);
    // Repeats are removed within one list as well as between the two, and the order of first
    // appearance is kept.
    EXPECT_THAT(StorageLessonTaskData::GetMergeList({1, 2, 2}, {3, 1}), ElementsAre(1, 2, 3));
}

TEST_F(GameSettingsAndRuntimeDataTest, StorageRecordUtilities) {
    auto local = NewChild();
    local->Character->characterDatas = {{1, 500, false, 1}, {3, 0, false, 1}, {-2, 500, false, 1}, {7, 100, false, 1}};
    StorageData server;
    server.Character = std::make_shared<CharactersData>();
    server.Character->characterDatas = {{1, 700, false, 1}, {8, 500, false, 1}};
    // The second argument is the one merged into, so the returned ids are those that the server
    // lacks, including ones that are invalid or unlearned.
    EXPECT_THAT(RuntimeDataUtility::MergeStorageData(server, *local), ElementsAre(3, -2, 7));
    // Restoring then discards 3, whose proficiency is 0, and the negative id -2. Character 8 has
    // come in from the server.
    RuntimeDataUtility::RestoreData(*local);
    std::vector<int> ids;
    for (const auto& record : local->Character->characterDatas) ids.push_back(record.characterID);
    EXPECT_THAT(ids, ElementsAre(1, 7, 8));

    LessonProgressData progress({{1, Type::Learn}}, {}, false);
    LessonReports reports;
    LessonReport report;
    report.lessonId = 3;
    report.generatedDate = 86'400'000;
    reports.lessonReports = {report};
    // A report for lesson 3 is enough to mark it learned, although the progress holds just lesson
    // 1. The second call returns false because nothing is left to restore.
    EXPECT_TRUE(RuntimeDataUtility::RestoreLessonDataBasedOnReportData(progress, reports));
    EXPECT_EQ(progress.GetStateValue(3), 40);
    EXPECT_EQ(progress.GetLatestLearnedLessonID(), 3);
    LocalDateTime finished;
    EXPECT_TRUE(progress.GetLessonFinishTime(3, finished));
    // The finish time is the report's millisecond stamp moved on by eight hours: 86,400,000 +
    // 28,800,000 = 115,200,000.
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(finished), 86'400'000 + 8 * 3'600'000);
    EXPECT_FALSE(RuntimeDataUtility::RestoreLessonDataBasedOnReportData(progress, reports));

    std::vector<LessonConfigsAction> actions;
    // The call also changes the data that RuntimeDataManager serves: the current child now has ten
    // learned characters instead of the three records left above. Lesson 2 is learned, but the
    // study list holds just 1, as lesson 2 has no main-lesson task.
    EXPECT_EQ(RuntimeDataUtility::CreateEditorModeRuntimeData(actions), 7);
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetLearnedList().size(), 10u);
    EXPECT_EQ(RuntimeDataManager::LearnedLessonID(), 2);
    EXPECT_THAT(RuntimeDataManager::LessonTaskData()->FinishedStudyLessonIds, ElementsAre(1));
}

}  // namespace
