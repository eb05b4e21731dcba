#pragma once

#include <string>
#include <vector>

#include "engine/splines/Spline.h"
#include "engine/splines/SplinePoint.h"
#include "engine/text/Json.h"

namespace TB::QL::SVGCharacter {

// A point of a stroke's centre line, in the glyph box: x to the right, y upwards, the box centre
// at (512, 388).
struct CharacterPoint {
    float x = 0.0f;
    float y = 0.0f;
};
ENGINE_JSON_RECORD(CharacterPoint, x, y)

// A 3D value of a hand-made spline point (a position, a normal or a tangent).
struct StrokeVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
ENGINE_JSON_RECORD(StrokeVector, x, y, z)

struct StrokeColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};
ENGINE_JSON_RECORD(StrokeColor, r, g, b, a)

// A hand-made point of a stroke's spline, at the default drawing scale: its kind
// (SmoothMirrored 0, Broken 1, SmoothFree 2), position, colour, normal, width and the tangents
// it is reached and left by.
struct StrokeSplinePoint {
    engine::splines::SplinePoint::Type type = engine::splines::SplinePoint::Type::SmoothMirrored;
    StrokeVector position;
    StrokeColor color;
    StrokeVector normal{0.0f, 0.0f, -1.0f};
    float size = 1.0f;
    StrokeVector tangent;
    StrokeVector tangent2;
};
ENGINE_JSON_RECORD(StrokeSplinePoint, type, position, color, normal, size, tangent, tangent2)

// One stroke's centre line, from its first to its last point (at least two). Hand-made spline
// points, when there are any, replace the spline computed from it, with their spline kind.
struct StrokeMedians {
    std::vector<CharacterPoint> Medians;
    engine::splines::Spline::Type OverrideSplineType = engine::splines::Spline::Type::Hermite;
    std::vector<StrokeSplinePoint> OverridePoints;
};
ENGINE_JSON_RECORD(StrokeMedians, Medians, OverrideSplineType, OverridePoints)

// The kind of a stroke; the member's name is also the name of the stroke's voice-over.
enum class StrokeName {
    None = 0,
    提 = 1,
    弯钩 = 2,
    斜钩 = 3,
    卧钩 = 4,
    竖弯 = 5,
    横折折 = 6,
    横折钩 = 7,
    横撇 = 8,
    横折弯钩 = 9,
    竖折折钩 = 10,
    横折提 = 11,
    横折折撇 = 12,
    横撇弯钩 = 13,
    横折弯 = 14,
    横折折折 = 15,
    捺 = 16,
    横 = 17,
    竖 = 18,
    撇 = 19,
    点 = 20,
    横折 = 21,
    横钩 = 22,
    竖折 = 23,
    竖提 = 24,
    竖钩 = 25,
    撇点 = 26,
    撇折 = 27,
    竖折折 = 28,
    竖弯钩 = 29,
    横折折折钩 = 30,
    竖折撇 = 31,
    横斜钩 = 32,
};
// The member's name ("横折钩"); "None" for a value that is no stroke kind.
const char* ToString(StrokeName name);

// One character visual's glyph data, a built-in resource per visual
// ("CharacterSVGData/CharacterSVGData_" + visual name): one closed outline per stroke as SVG
// path data (M, L, Q, C, Z) in stroke order, the strokes' centre lines in the same order, the
// stroke kinds when known, and custom-stroke lists (1-based stroke numbers separated by ",")
// for the radical, the rest and each component.
struct SVGCharacterData {
    std::string Character;
    std::vector<std::string> Strokes;
    std::vector<StrokeMedians> Medians;
    std::vector<StrokeName> StrokeNames;
    std::string RadicalStrokes;
    std::string OtherPartStrokes;
    std::vector<std::string> ElementStrokes;
};
ENGINE_JSON_RECORD(SVGCharacterData, Character, Strokes, Medians, StrokeNames, RadicalStrokes, OtherPartStrokes,
                   ElementStrokes)

}  // namespace TB::QL::SVGCharacter
