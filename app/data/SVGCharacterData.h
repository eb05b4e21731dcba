#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::SVGCharacter {

// A point of a stroke's centre line, in the glyph box: x to the right, y upwards, the box centre
// at (512, 388).
struct CharacterPoint {
    float x = 0.0f;
    float y = 0.0f;
};
ENGINE_JSON_RECORD(CharacterPoint, x, y)

// One stroke's centre line, from its first to its last point.
struct StrokeMedians {
    std::vector<CharacterPoint> Medians;
};
ENGINE_JSON_RECORD(StrokeMedians, Medians)

// One character visual's glyph data, a built-in resource per visual
// ("CharacterSVGData/CharacterSVGData_" + visual name): one closed outline per stroke as SVG
// path data (M, L, Q, C, Z) in stroke order, the strokes' centre lines in the same order, the
// stroke kinds when known, and custom-stroke lists (1-based stroke numbers separated by ",")
// for the radical, the rest and each component.
struct SVGCharacterData {
    std::string Character;
    std::vector<std::string> Strokes;
    std::vector<StrokeMedians> Medians;
    std::vector<int> StrokeNames;
    std::string RadicalStrokes;
    std::string OtherPartStrokes;
    std::vector<std::string> ElementStrokes;
};
ENGINE_JSON_RECORD(SVGCharacterData, Character, Strokes, Medians, StrokeNames, RadicalStrokes, OtherPartStrokes,
                   ElementStrokes)

}  // namespace TB::QL::SVGCharacter
