#pragma once

#include <filesystem>
#include <string>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"

namespace QuilloraContent {

// A touch script that traces every stroke of a lesson's characters along its centre line, in
// stroke order, in screen pixels of a 1280 x 800 window over the lesson camera (orthographic,
// size 5, on the origin), with the writing of each sector's step at its default place and scale.
// In a lesson with the kit's steps (ContentActivities::HasKit) each sector's character is first
// tapped in its tap row and its picture dragged onto it; the first sector also taps a wrong
// character and drops the distractor on the character first, and waits out its reading aloud
// after the writing.
struct TraceScriptOptions {
    int lessonIndex = 1;
    // When the first sector's first step the child plays listens (seconds since the run started):
    // the writing, or the tap row in a lesson with the kit.
    float start = 6.0f;
    // From the last stroke's report of one character to the next sector's first step listening.
    float sectorGap = 7.0f;
    // With the kit: from the right tap to the drag row listening, from the picture's drop to the
    // writing listening, from a wrong answer to the next try, and the first sector's reading.
    float tapToDrag = 4.0f;
    float dragToWrite = 4.0f;
    float wrongWait = 2.0f;
    float readAloud = 12.0f;
    // The finger follows each stroke's spline as the writing builds it rather than the centre
    // line's straight pieces, which a sharp turn's curve leaves behind (口's second stroke).
    bool alongSpline = false;
};

class ContentTraceScript {
public:
    static std::string Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                             const std::filesystem::path& resources, const TraceScriptOptions& options);
};

}  // namespace QuilloraContent
