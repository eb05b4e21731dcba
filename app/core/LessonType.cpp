/*
 * Converts lesson types to and from their names through one table, so what ToString gives for a
 * listed type, TryParseLessonType reads back.
 */
#include "app/core/LessonType.h"

#include <array>
#include <string_view>
#include <utility>

namespace TB::QL {
namespace {

constexpr std::array<std::pair<LessonType, std::string_view>, 8> Names = {{
    {LessonType::Lesson, "Lesson"},
    {LessonType::Practice, "Practice"},
    {LessonType::Comprehensive, "Comprehensive"},
    {LessonType::LessonAdvance, "LessonAdvance"},
    {LessonType::LessonModularized, "LessonModularized"},
    {LessonType::Challenge, "Challenge"},
    {LessonType::ComprehensiveModularized, "ComprehensiveModularized"},
    {LessonType::Empty, "Empty"},
}};

}  // namespace

const char* ToString(LessonType type) {
    for (const auto& [value, name] : Names) {
        // The names are string literals, so data() ends in a null character and stays valid for
        // the whole run.
        if (value == type) return name.data();
    }
    return "Unknown";
}

bool TryParseLessonType(const char* name, LessonType& type) {
    if (!name) return false;
    for (const auto& [value, text] : Names) {
        if (text == name) {
            type = value;
            return true;
        }
    }
    // `type` keeps the caller's value here; "Unknown" ends here too.
    return false;
}

}  // namespace TB::QL
