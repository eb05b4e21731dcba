/*
 * Supplies random integers, index lists and spline points; the random integer is drawn as a float
 * first and mapped to the range by a separate, repeatable step.
 */
#include "TBFramework/common/Mathf2.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"

namespace TBCommon {

int Mathf2::BetterRandomInt(int min, int max) { return BetterRandomIntAt(min, max, engine::Random::Range(0.0f, 1000.0f)); }

int Mathf2::BetterRandomIntAt(int min, int max, float r) {
    // Subtracting as double keeps a wide range from overflowing int. For 0 to 3, r = 500 gives
    // 1.5, which rounds to 2.
    const double scaled = static_cast<double>(r) * (static_cast<double>(max) - min) / 1000.0;
    return min + static_cast<int>(engine::RoundHalfToEven(scaled));
}

std::vector<int> Mathf2::createNumberList(int amount) {
    std::vector<int> list;
    for (int i = 0; i < amount; ++i) list.push_back(i);
    return list;
}

engine::Vector2 Mathf2::GetSplinePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                       float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Evaluated per axis. At t = 0 only p1 remains and at t = 1 the terms add up to p2; p0 and p3
    // just bend the curve between.
    auto axis = [&](int i) {
        return 0.5f * (2.0f * p1[i] + (p2[i] - p0[i]) * t + (2.0f * p0[i] - 5.0f * p1[i] + 4.0f * p2[i] - p3[i]) * t2 +
                       (3.0f * p1[i] - p0[i] - 3.0f * p2[i] + p3[i]) * t3);
    };
    return {axis(0), axis(1)};
}

}  // namespace TBCommon
