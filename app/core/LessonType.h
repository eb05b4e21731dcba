#pragma once

#include "engine/text/EnumNames.h"

namespace TB::QL {

// Stored and compared as numbers; 3 is not used.
enum class LessonType {
    Lesson = 0,
    Practice = 1,
    Comprehensive = 2,
    LessonAdvance = 4,
    LessonModularized = 5,
    Challenge = 6,
    ComprehensiveModularized = 7,
    Empty = 99,
};
ENGINE_ENUM_NAMES(LessonType, Lesson, Practice, Comprehensive, LessonAdvance, LessonModularized, Challenge,
                  ComprehensiveModularized, Empty)

const char* ToString(LessonType type);
// False for a name that is not a lesson type (exact, case-sensitive).
bool TryParseLessonType(const char* name, LessonType& type);

// The lesson-type tests. The lesson scene offers them as Lesson::IsMainLesson and the like; the
// learning data, below the lessons, asks them here.
struct LessonTypes {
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
