// The parameters of lesson timeline events (content from downloadable packs): any text gives a
// camera move, a shake and either a page or an error, and a background name either names a
// declared background whose address stays inside "Lesson/Background/" or is refused.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtilsHolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using quillora::fuzz::Require;
    using namespace TB::QL::Lesson;
    const auto text = quillora::fuzz::Text(data, size);

    const auto move = LessonUtilsHolder::ParseStringToPosition(text);
    const auto shake = LessonUtilsHolder::ParseStringToShake(text);
    // Bitwise: a run of digits too long for a float reads as infinity in both.
    Require(std::memcmp(&move.position, &shake.strength, sizeof move.position) == 0 &&
                std::memcmp(&move.duration, &shake.duration, sizeof move.duration) == 0,
            "a shake reads its first four numbers as a move does");

    std::string error;
    const auto page = LessonUtilsHolder::ParseStringToTeachBoardData(text, error);
    Require(page.has_value() == error.empty(), "a page text gives a page or an error, never both");

    if (const auto type = ParseLessonBackgroundType(text)) {
        const auto address = LessonBackgroundLoader::AddressOf(*type);
        const auto name = address.substr(std::string(LessonBackgroundLoader::BACKGROUND_PATH).size());
        Require(address.starts_with(LessonBackgroundLoader::BACKGROUND_PATH), "an address is under the backgrounds");
        Require(!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                    name.find("..") == std::string::npos,
                "and its last element holds no separator and no \"..\"");
        Require(ParseLessonBackgroundType(ToString(*type)) == type, "a background's name reads back as itself");
    }
    return 0;
}
