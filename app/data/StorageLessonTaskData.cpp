/*
 * Keeps, per kind of task, the ids of the lessons a child has finished, together with a feed count
 * and the time it last changed. The lists are rebuilt from lesson progress and the lesson
 * catalogue, changed one id at a time, merged with another record, or cut back to an earlier
 * lesson. Changes to the feed count stamp the time, because MergeData uses it to choose which
 * record's count to keep.
 */
#include "app/data/StorageLessonTaskData.h"
#include "app/core/LessonType.h"

#include <algorithm>
#include <unordered_set>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/TimeFormatHelper.h"

namespace TB::QL::DataManagement {
namespace {

using TaskType = LessonConfigsTask::TaskType;

void AppendMissing(std::vector<int32_t>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// Keeps the first of equal ids and the order of the rest: {4, 2, 4, 3} gives {4, 2, 3}.
std::vector<int32_t> WithoutRepeats(const std::vector<int32_t>& list) {
    std::vector<int32_t> result;
    std::unordered_set<int32_t> seen;
    for (int id : list) {
        if (seen.insert(id).second) result.push_back(id);
    }
    return result;
}

}  // namespace

// Starting at the minimum time lets the count of a record with a later time replace this one's in
// MergeData.
StorageLessonTaskData::StorageLessonTaskData() : LastFeedNuboTime(TimeFormatHelper::MinDateTime) {}

StorageLessonTaskData::StorageLessonTaskData(std::vector<int32_t> study, std::vector<int32_t> gradeReading,
                                             std::vector<int32_t> practice, std::vector<int32_t> challenge,
                                             std::vector<int32_t> review, int32_t feedNuboLeftCount,
                                             LocalDateTime lastFeedNuboTime)
    : FeedNuboLeftCount(feedNuboLeftCount),
      LastFeedNuboTime(lastFeedNuboTime),
      FinishedStudyLessonIds(std::move(study)),
      FinishedGradeReadingLessonIds(std::move(gradeReading)),
      FinishedPracticeLessonIds(std::move(practice)),
      FinishedChallengeLessonIds(std::move(challenge)),
      FinishedReviewLessonIds(std::move(review)) {}

std::vector<int32_t>& StorageLessonTaskData::FinishedList(LearningTask::LessonTaskType type) {
    // The const overload holds the only mapping from type to list. Casting const away is allowed
    // here because this overload runs on a non-const object.
    return const_cast<std::vector<int32_t>&>(std::as_const(*this).FinishedList(type));
}

const std::vector<int32_t>& StorageLessonTaskData::FinishedList(LearningTask::LessonTaskType type) const {
    using LearningTask::LessonTaskType;
    switch (type) {
        case LessonTaskType::Book: return FinishedGradeReadingLessonIds;
        case LessonTaskType::Practice: return FinishedPracticeLessonIds;
        case LessonTaskType::Challenge: return FinishedChallengeLessonIds;
        case LessonTaskType::Review: return FinishedReviewLessonIds;
        case LessonTaskType::Lesson: break;
    }
    // Lesson, and a value outside the enum, end here with the study list.
    return FinishedStudyLessonIds;
}

std::shared_ptr<StorageLessonTaskData> StorageLessonTaskData::GetModifiedTaskData(
    std::shared_ptr<StorageLessonTaskData> data, const LessonProgressData& progress) {
    // A given record is changed in place and returned, so every holder of the pointer sees the new
    // lists; only a null one is replaced by a new record.
    if (!data) data = std::make_shared<StorageLessonTaskData>();
    data->ModifyTasksBasedOnLessonData(progress);
    return data;
}

// Stops at the first id above the target, so the list must be in ascending order: {3, 5, 9, 7}
// with target 7 gives {3, 5}, without the 7.
std::vector<int32_t> StorageLessonTaskData::GetSubListTillTargetId(const std::vector<int32_t>& list, int targetId) {
    std::vector<int32_t> result;
    for (int id : list) {
        if (id > targetId) break;
        result.push_back(id);
    }
    return result;
}

// Study and practice lists are replaced outright, so an id marked by hand stays only if progress
// bears it out. The review, challenge and grade reading lists each have an extra rule below.
void StorageLessonTaskData::ModifyTasksBasedOnLessonData(const LessonProgressData& progress) {
    const int unlocked = progress.GetLatestUnlockedLessonID();
    const int learned = progress.GetLatestLearnedLessonID();
    const int practiced = progress.GetLatestPracticedLessonID();
    auto practisedOnly = [&progress](std::vector<int32_t> list) {
        std::erase_if(list, [&progress](int id) { return !progress.GetLessonState(id, LessonData::Type::Practice); });
        return list;
    };

    FinishedStudyLessonIds = GetSubListTillTargetId(LessonConfigsContainer::GetTaskLessonIdList(TaskType::MainLesson), learned);

    // Must be read before the next assignment overwrites the list. The unlocked lesson can lie
    // beyond the learned one, where the rebuild would drop its finished review.
    const bool reviewedUnlocked = std::find(FinishedReviewLessonIds.begin(), FinishedReviewLessonIds.end(), unlocked) !=
                                  FinishedReviewLessonIds.end();
    FinishedReviewLessonIds = GetSubListTillTargetId(LessonConfigsContainer::GetTaskLessonIdList(TaskType::Review), learned);
    if (reviewedUnlocked) AppendMissing(FinishedReviewLessonIds, unlocked);

    FinishedChallengeLessonIds =
        GetSubListTillTargetId(LessonConfigsContainer::GetTaskLessonIdList(TaskType::Challenge), learned);
    const int challengeId = LearningTask::PossibleChallengeId(unlocked);
    // A lesson the catalogue lacks counts as a main lesson.
    if (LessonTypes::IsPracticeOrChallengeLesson(LessonConfigsContainer::GetLessonTypeById(challengeId)) &&
        progress.IsLessonLearned(challengeId)) {
        // The test is on the challenge's id, but the list records the unlocked lesson's id.
        AppendMissing(FinishedChallengeLessonIds, unlocked);
    }

    // Entries up to the practised lesson survive even when the catalogue list would not yield
    // them; practised lessons from the catalogue are then added, and repeats removed. With
    // practiced at 6, {2, 8} keeps 2, and a practised 2 and 5 make it {2, 5}.
    std::erase_if(FinishedGradeReadingLessonIds, [practiced](int id) { return id > practiced; });
    for (int id : practisedOnly(
             GetSubListTillTargetId(LessonConfigsContainer::GetTaskLessonIdList(TaskType::GradeReading), practiced))) {
        FinishedGradeReadingLessonIds.push_back(id);
    }
    FinishedGradeReadingLessonIds = WithoutRepeats(FinishedGradeReadingLessonIds);

    FinishedPracticeLessonIds =
        practisedOnly(GetSubListTillTargetId(LessonConfigsContainer::GetTaskLessonIdList(TaskType::Practice), practiced));
}

// Ids of the first list come first, then the new ones of the second: {1, 3} and {3, 2} give {1, 3,
// 2}, which need not be ascending.
std::vector<int32_t> StorageLessonTaskData::GetMergeList(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return WithoutRepeats(joined);
}

void StorageLessonTaskData::MergeData(const StorageLessonTaskData& other) {
    FinishedStudyLessonIds = GetMergeList(FinishedStudyLessonIds, other.FinishedStudyLessonIds);
    FinishedGradeReadingLessonIds = GetMergeList(FinishedGradeReadingLessonIds, other.FinishedGradeReadingLessonIds);
    FinishedPracticeLessonIds = GetMergeList(FinishedPracticeLessonIds, other.FinishedPracticeLessonIds);
    FinishedChallengeLessonIds = GetMergeList(FinishedChallengeLessonIds, other.FinishedChallengeLessonIds);
    FinishedReviewLessonIds = GetMergeList(FinishedReviewLessonIds, other.FinishedReviewLessonIds);
    // Count and time move together and the counts are never added up. On equal times the other
    // record wins, so the result can depend on which side merges.
    if (other.LastFeedNuboTime >= LastFeedNuboTime) {
        FeedNuboLeftCount = other.FeedNuboLeftCount;
        LastFeedNuboTime = other.LastFeedNuboTime;
    }
}

// Returns true only when the list changed; finishing a listed id or unfinishing an absent one does
// nothing.
bool StorageLessonTaskData::UpdateTaskState(std::vector<int32_t>& list, int lessonId, TaskState state) {
    const auto it = std::find(list.begin(), list.end(), lessonId);
    if (state == TaskState::Finished && it == list.end()) {
        list.push_back(lessonId);
        return true;
    }
    if (state == TaskState::Unfinished && it != list.end()) {
        list.erase(it);
        return true;
    }
    return false;
}

void StorageLessonTaskData::IncreaseFeedNuboCount() {
    ++FeedNuboLeftCount;
    LastFeedNuboTime = QLDateTime::Now();
}

void StorageLessonTaskData::DecreaseFeedNuboCount() {
    // The count stops at 0, but the time is stamped even then.
    FeedNuboLeftCount = std::max(FeedNuboLeftCount - 1, 0);
    LastFeedNuboTime = QLDateTime::Now();
}

void StorageLessonTaskData::ClearFeedNuboCount() {
    // The new time lets this zero win a merge: 0 set at 10:05 replaces a count of 3 from 10:00.
    FeedNuboLeftCount = 0;
    LastFeedNuboTime = QLDateTime::Now();
}

void StorageLessonTaskData::RemoveLessonFromList(std::vector<int32_t>& list, int lessonId) {
    // Going from the back, an erase shifts only elements already checked, so none is skipped. The
    // whole list is searched, since it may be out of order: {4, 9, 5} with lesson 5 leaves {4}.
    for (auto i = list.size(); i-- > 0;) {
        if (list[i] >= lessonId) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void StorageLessonTaskData::RemoveDataFromLesson(int learnedLessonId) {
    for (auto* list : {&FinishedStudyLessonIds, &FinishedGradeReadingLessonIds, &FinishedPracticeLessonIds,
                       &FinishedChallengeLessonIds, &FinishedReviewLessonIds}) {
        // The removal includes the id it is given, hence the plus one: with 5 as the last learned
        // lesson, 5 stays and 6 and above go. The feed count and its time are left alone.
        RemoveLessonFromList(*list, learnedLessonId + 1);
    }
}

}  // namespace TB::QL::DataManagement
