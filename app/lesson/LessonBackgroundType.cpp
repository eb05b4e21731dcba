/*
 * Converts background types to text and back; a value without a declared name travels as its
 * decimal number.
 */
#include "app/lesson/LessonBackgroundType.h"

#include <charconv>

namespace TB::QL::Lesson {

std::string ToString(LessonBackgroundType type) {
    const auto name = engine::EnumNames::Name(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

std::optional<LessonBackgroundType> ParseLessonBackgroundType(std::string_view text) {
    LessonBackgroundType type = LessonBackgroundType::None;
    if (engine::EnumNames::TryParse(text, type)) return type;
    if (text.empty()) return std::nullopt;
    int32_t number = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "12" gives Farm_03, but "12a" stops early and
    // "3000000000" overflows 32 bits, so both give none.
    if (error != std::errc() || last != end) return std::nullopt;
    return static_cast<LessonBackgroundType>(number);
}

}  // namespace TB::QL::Lesson
