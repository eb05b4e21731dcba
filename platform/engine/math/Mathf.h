#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers with the game-engine semantics the app's code was written against.
// Angles are degrees unless a name says otherwise; frame time is always passed in.
struct Mathf {
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    // 1 for zero and positives, -1 for negatives.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t);

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference from current to target, in [-180, 180].
    static float DeltaAngle(float current, float target);

    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length);

    static bool Approximately(float a, float b);

    // Hermite interpolation from `from` to `to` with eased ends; t is clamped.
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target that never overshoots it. Every argument is
    // required: a defaulted maxSpeed followed by deltaTime would let a call written with the
    // frame time implied read its maxSpeed as the delta. Pass Mathf::Infinity for no limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // Round half to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float f);
    // As Round; saturates at the int range, NaN answers 0.
    static int RoundToInt(float f);
    static float Floor(float f) { return std::floor(f); }
    static int FloorToInt(float f);
    static float Ceil(float f) { return std::ceil(f); }
    static int CeilToInt(float f);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    // Powers of two of positive ints; 0 and negatives are not powers of two.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value: 1 for value <= 1, capped at 2^30 (the largest int one).
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value; a tie goes up.
    static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
