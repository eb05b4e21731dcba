#pragma once

namespace TB::QL::LearningTask {

// The kinds of task in a lesson's chain.
enum class LessonTaskType { Lesson = 0, Book = 1, Practice = 2, Challenge = 3, Review = 4 };
enum class LessonTaskState { Locked = 0, Open = 1, Finish = 2 };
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
// The outcome of showing a task.
enum class LearningTaskResult { Failed = 0, Continue = 1, Quit = 2 };

const char* ToString(LearningTaskType type);
const char* ToString(LessonTaskType type);
const char* ToString(LessonTaskState state);
const char* ToString(LearningTaskResult result);

// The challenge that may precede a main lesson in the catalogue: the lesson before it
// (LessonTask::GetPossibleChallengeId).
inline int PossibleChallengeId(int mainLessonId) { return mainLessonId - 1; }

}  // namespace TB::QL::LearningTask
