/*
 * Supplies the 3D vector arithmetic that the quaternion, matrix, ray and plane types build on, in
 * a frame where x is right, y is up and z is forward. Vectors too short to have a direction
 * normalise to exact zero, and the quaternion code tests the squared length of the result to
 * detect a missing axis or direction. Equality has a tolerance, so it cannot stand in for that
 * exact test.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 3D point or direction. Left-handed, Y up, Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // z = 0.
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    // 0 is x, 1 is y, anything else z.
    constexpr float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    constexpr float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Compare it with a squared limit to skip the root: for closer than 5, test against 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit length, or zero when the vector is too short to have a direction.
    Vector3 normalized() const {
        float length = magnitude();
        // The cut-off matches the tolerance of ==, so apart from rounding at the limit, whatever
        // compares equal to zero() also normalises to zero.
        return length > 1e-5f ? Vector3(x / length, y / length, z / length) : zero();
    }
    void Normalize() { *this = normalized(); }

    // With a unit b this is the signed length of a along b, which Plane uses for its distance to a
    // point.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) is forward: the usual formula, read in a left-handed frame.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping the arguments negates the result, and parallel inputs give zero. For right and
        // up the z term is 1 * 1 - 0 * 0 = 1, which is forward; up and right give back.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(const Vector3& s) { x *= s.x; y *= s.y; z *= s.z; }
    static float Distance(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // At t = 1 rounding may leave the result slightly off b, so exact field comparison with b
        // can fail.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    // Moves in a straight line: from zero towards (0, 3, 4) a step of 2 gives (0, 1.2, 1.6), and a
    // step of 5 or more gives target itself.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Unsigned angle in degrees, in [0, 180].
    static float Angle(const Vector3& from, const Vector3& to);
    // The part of `vector` along `onNormal`; zero for a zero normal.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);

    constexpr Vector3& operator+=(const Vector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    // d is a copy, so v /= v.x divides all three components by the old x.
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float d) { return {v.x * d, v.y * d, v.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& v) { return {v.x * d, v.y * d, v.z * d}; }
constexpr Vector3 operator/(const Vector3& v, float d) { return {v.x / d, v.y / d, v.z / d}; }

// Approximate: equal when closer than 1e-5.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
// The tolerance is not transitive: x values 0, 8e-6 and 1.6e-5 match in neighbouring pairs, yet
// the outer two differ.
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// Drops z.
constexpr Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
// z = 0.
constexpr Vector3 ToVector3(Vector2 v) { return Vector3(v); }

}  // namespace engine
