#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace TBCommon {

// Small numeric operations of the game-side kit.
class Mathf2 {
public:
    struct Range {
        engine::Vector2 start;
        engine::Vector2 end;
        Range(engine::Vector2 start, engine::Vector2 end) : start(start), end(end) {}
    };

    // min + the nearest integer to r * (max - min) / 1000 for r uniform in [0, 1000], halves to
    // even: the ends come up about half as often as the values between them.
    static int BetterRandomInt(int min, int max);
    // The same rounding for a given r, so the mapping can be checked without the random source.
    static int BetterRandomIntAt(int min, int max, float r);
    static bool Between(float value, float a, float b) { return a <= value && value <= b; }
    // 0 .. amount - 1; empty for amount <= 0.
    static std::vector<int> createNumberList(int amount);
    // The Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
    static engine::Vector2 GetSplinePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, float t);
};

}  // namespace TBCommon
