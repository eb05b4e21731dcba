#pragma once

#include <vector>

namespace TB::QL::LearningTask {

// The kinds of task in a lesson's chain.
enum class LessonTaskType { Lesson = 0, Book = 1, Practice = 2, Challenge = 3, Review = 4 };
// The callers' vocabulary for a task; older save files hold these names.
enum class LearningTaskType {
    LessonReview = 0,
    MainLesson = 1,
    PracticeAfterLesson = 2,
    FreeMiniGame = 3,
    GradeRead = 4,
    Challenge = 5,
    None = -1,
};

const char* ToString(LearningTaskType type);

// The rules of a lesson's task chain over the active child's finished-task lists: a chain comes
// from the lesson catalogue, and a task is finished when its kind's list holds the lesson.
// Main thread only.
class LessonTask {
public:
    // The lesson's chain in catalogue order; empty when the catalogue lacks the lesson.
    static std::vector<LessonTaskType> GetTaskList(int lessonId);
    static bool IsTaskFinished(int lessonId, LessonTaskType type);
    // Every task of the chain is finished (also for an empty chain).
    static bool IsAllTaskDone(int lessonId);
    // A practice or challenge lesson sits right before the main lesson whose Challenge task it
    // fulfils.
    static int GetPossibleChallengeId(int mainLessonId) { return mainLessonId - 1; }
    static int GetPossibleMainLessonId(int challengeLessonId) { return challengeLessonId + 1; }
};

}  // namespace TB::QL::LearningTask
