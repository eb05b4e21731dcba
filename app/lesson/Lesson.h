#pragma once

#include "app/core/LessonType.h"

namespace TB::QL {

// The lesson-type tests of the lesson flow. The lesson scene itself comes with the lesson flow.
class Lesson {
public:
    static bool IsMainLesson(LessonType type) { return LessonTypes::IsMainLesson(type); }
    static bool IsAnyComprehensiveLesson(LessonType type) { return LessonTypes::IsAnyComprehensiveLesson(type); }
    static bool IsPracticeOrChallengeLesson(LessonType type) { return LessonTypes::IsPracticeOrChallengeLesson(type); }
    static bool IsSingleCharacterLesson(LessonType type, int lessonIndex) {
        return LessonTypes::IsSingleCharacterLesson(type, lessonIndex);
    }
};

}  // namespace TB::QL
