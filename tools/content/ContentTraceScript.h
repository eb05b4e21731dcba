#pragma once

#include <filesystem>
#include <string>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"

namespace QuilloraContent {

// A touch script that traces every stroke of a lesson's characters along its centre line, in
// stroke order, in screen pixels of a 1280 x 800 window over the lesson camera (orthographic,
// size 5, on the origin), with the writing of each sector's step at its default place and scale.
struct TraceScriptOptions {
    int lessonIndex = 1;
    // When the first sector's writing listens (seconds since the run started).
    float start = 6.0f;
    // From the last stroke's report of one character to the next character's writing listening.
    float sectorGap = 7.0f;
};

class ContentTraceScript {
public:
    static std::string Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                             const std::filesystem::path& resources, const TraceScriptOptions& options);
};

}  // namespace QuilloraContent
