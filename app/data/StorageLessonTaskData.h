#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/data/LessonTaskTypes.h"
#include "app/core/QLDateTime.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

class LessonProgressData;

// One child's finished lesson tasks, one list of lesson ids per task kind, and the feedings of
// Nubo earned and not yet spent. Main thread only.
class StorageLessonTaskData {
public:
    enum class TaskState { Unfinished = 0, Finished = 1 };

    int32_t FeedNuboLeftCount = 0;
    // When the count last changed; the save file carries it as text.
    LocalDateTime LastFeedNuboTime;
    std::vector<int32_t> FinishedStudyLessonIds;
    std::vector<int32_t> FinishedGradeReadingLessonIds;
    std::vector<int32_t> FinishedPracticeLessonIds;
    std::vector<int32_t> FinishedChallengeLessonIds;
    std::vector<int32_t> FinishedReviewLessonIds;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    StorageLessonTaskData();
    StorageLessonTaskData(std::vector<int32_t> study, std::vector<int32_t> gradeReading, std::vector<int32_t> practice,
                          std::vector<int32_t> challenge, std::vector<int32_t> review, int32_t feedNuboLeftCount,
                          LocalDateTime lastFeedNuboTime);

    // The list of a task kind.
    std::vector<int32_t>& FinishedList(LearningTask::LessonTaskType type);
    const std::vector<int32_t>& FinishedList(LearningTask::LessonTaskType type) const;

    // A new record when none is given; rebuilt from the lesson progress either way.
    static std::shared_ptr<StorageLessonTaskData> GetModifiedTaskData(std::shared_ptr<StorageLessonTaskData> data,
                                                                      const LessonProgressData& progress);
    void ModifyTasksBasedOnLessonData(const LessonProgressData& progress);
    // The leading ids up to the first id above the target (the catalogue's lists are ascending).
    static std::vector<int32_t> GetSubListTillTargetId(const std::vector<int32_t>& list, int targetId);
    void MergeData(const StorageLessonTaskData& other);
    // b appended to a, repeats removed (first occurrence kept).
    static std::vector<int32_t> GetMergeList(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    // True when the list changed.
    static bool UpdateTaskState(std::vector<int32_t>& list, int lessonId, TaskState state);
    void IncreaseFeedNuboCount();
    void DecreaseFeedNuboCount();
    void ClearFeedNuboCount();
    // Removes every id above the learned lesson id from each list.
    void RemoveDataFromLesson(int learnedLessonId);
    static void RemoveLessonFromList(std::vector<int32_t>& list, int lessonId);
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(StorageLessonTaskData, unknownMembers, FeedNuboLeftCount, FinishedStudyLessonIds, FinishedGradeReadingLessonIds,
                   FinishedPracticeLessonIds, FinishedChallengeLessonIds, FinishedReviewLessonIds)

}  // namespace TB::QL::DataManagement
