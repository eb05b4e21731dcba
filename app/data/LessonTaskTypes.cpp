/*
 * Turns the task enums into their names through one overload per enum. Each returns a string
 * literal, so the pointer stays valid and the caller must not free it.
 */
#include "app/data/LessonTaskTypes.h"

namespace TB::QL::LearningTask {

const char* ToString(LearningTaskType type) {
    switch (type) {
        case LearningTaskType::LessonReview: return "LessonReview";
        case LearningTaskType::MainLesson: return "MainLesson";
        case LearningTaskType::PracticeAfterLesson: return "PracticeAfterLesson";
        case LearningTaskType::FreeMiniGame: return "FreeMiniGame";
        case LearningTaskType::GradeRead: return "GradeRead";
        case LearningTaskType::Challenge: return "Challenge";
        case LearningTaskType::None: return "None";
    }
    // Reached only by a number outside the enum, for example 9 cast to it; None has its own name
    // although its value is -1.
    return "Unknown";
}

// Names the chain's own task kinds, which differ from the callers' names above: GradeRead there,
// Book here.
const char* ToString(LessonTaskType type) {
    switch (type) {
        case LessonTaskType::Lesson: return "Lesson";
        case LessonTaskType::Book: return "Book";
        case LessonTaskType::Practice: return "Practice";
        case LessonTaskType::Challenge: return "Challenge";
        case LessonTaskType::Review: return "Review";
    }
    return "Unknown";
}

const char* ToString(LessonTaskState state) {
    switch (state) {
        case LessonTaskState::Locked: return "Locked";
        case LessonTaskState::Open: return "Open";
        case LessonTaskState::Finish: return "Finish";
    }
    // The switch has no default, which lets compilers that check enum switches warn when a new
    // state lacks a name.
    return "Unknown";
}

const char* ToString(LearningTaskResult result) {
    switch (result) {
        case LearningTaskResult::Failed: return "Failed";
        case LearningTaskResult::Continue: return "Continue";
        case LearningTaskResult::Quit: return "Quit";
    }
    return "Unknown";
}

}  // namespace TB::QL::LearningTask
