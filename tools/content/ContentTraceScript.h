#pragma once

#include <filesystem>
#include <string>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/SVGCharacterData.h"

namespace QuilloraContent {

// A touch script that traces every stroke of a lesson's characters along its centre line, in
// stroke order, in screen pixels of a 1280 x 800 window over the lesson camera (orthographic,
// size 5, on the origin), with the writing of each sector's step at its default place and scale.
// In a lesson with the kit's steps (ContentActivities::HasKit) each sector's character is first
// tapped in its tap row and its picture dragged onto it; the first sector also taps a wrong
// character and drops the distractor on the character first, and waits out its reading aloud
// after the writing. Every step waits for its activity's start line (`TIME after TEXT`), so the
// script keeps pace with the lesson however long its loads and voices take.
struct TraceScriptOptions {
    int lessonIndex = 1;
    // From a step's start line (its activity's "started" line in the run's log) to its first touch.
    float lead = 3.0f;
    // With the kit: from a wrong answer to the next try.
    float wrongWait = 2.0f;
    // The finger follows each stroke's spline as the writing builds it rather than the centre
    // line's straight pieces, which a sharp turn's curve leaves behind (口's second stroke).
    bool alongSpline = false;
};

class ContentTraceScript {
public:
    static std::string Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                             const std::filesystem::path& resources, const TraceScriptOptions& options);

    // A character's glyph data from its visual under `resources`; throws when it cannot be read.
    static TB::QL::SVGCharacter::SVGCharacterData ReadGlyph(const std::filesystem::path& resources, const std::string& visualName);
    // Appends the tracing of every stroke of the glyph with finger 0, from `time` on, and answers
    // the time at which the writing listens again after the last stroke's report.
    static float TraceGlyph(std::string& script, float time, const TB::QL::SVGCharacter::SVGCharacterData& glyph, bool alongSpline);
};

}  // namespace QuilloraContent
