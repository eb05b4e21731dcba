/*
 * Gives a pair of floats the arithmetic for positions and directions in the plane. Binary
 * operators and static functions return new values, while compound assignments and the member
 * forms of Normalize and Scale change the vector in place. Methods that need a true length take a
 * square root, so the squared length is the one to use for comparisons and constant expressions.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A 2D point or direction; UI layout, touches and 2D physics work in these.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // 0 is x, anything else y.
    constexpr float& operator[](int index) { return index == 0 ? x : y; }
    // Returned by value, so indexing a const vector cannot write to it.
    constexpr float operator[](int index) const { return index == 0 ? x : y; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero when the vector is too short to have a direction.
    Vector2 normalized() const {
        float length = magnitude();
        // (3, 4) gives (0.6, 0.8); a length of 5e-6 gives exactly zero, which callers can test
        // for. A NaN length also fails the comparison and gives zero.
        return length > 1e-5f ? Vector2(x / length, y / length) : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    void Scale(Vector2 s) { x *= s.x; y *= s.y; }
    static float Distance(Vector2 a, Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // t outside [0, 1] extrapolates: from (0, 0) to (10, 20), 1.5 gives (15, 30).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Taken per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

    // Returns target itself once it is within reach, so a last step neither overshoots nor stops
    // short; a negative step moves away.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Keeps the direction and expects maxLength to be zero or more.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Unsigned angle in degrees, in [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive when `to` is counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);

    constexpr Vector2& operator+=(Vector2 v) { x += v.x; y += v.y; return *this; }
    constexpr Vector2& operator-=(Vector2 v) { x -= v.x; y -= v.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // d is not checked, and zero gives infinities or NaN.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }

// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// A vector holding NaN is unequal even to itself, because the distance test in == then fails.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
