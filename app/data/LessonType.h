#pragma once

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

const char* ToString(LessonType type);
// False for a name that is not a lesson type (exact, case-sensitive).
bool TryParseLessonType(const char* name, LessonType& type);

}  // namespace TB::QL
