#pragma once

#include "app/data/LessonType.h"

namespace TB::QL {

// The lesson-type tests of the lesson flow. The lesson scene itself comes with the lesson flow.
class Lesson {
public:
    // Lesson, LessonAdvance and LessonModularized.
    static bool IsMainLesson(LessonType type) {
        return type == LessonType::Lesson || type == LessonType::LessonAdvance || type == LessonType::LessonModularized;
    }
    static bool IsAnyComprehensiveLesson(LessonType type) {
        return type == LessonType::Comprehensive || type == LessonType::ComprehensiveModularized;
    }
    static bool IsPracticeOrChallengeLesson(LessonType type) {
        return type == LessonType::Practice || type == LessonType::Challenge;
    }
    // Every Lesson, and a Comprehensive lesson whose index is below 19.
    static bool IsSingleCharacterLesson(LessonType type, int lessonIndex) {
        return type == LessonType::Lesson || (type == LessonType::Comprehensive && lessonIndex < 19);
    }
};

}  // namespace TB::QL
