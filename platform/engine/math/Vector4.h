/*
 * Does component-wise arithmetic on four floats, with w counted exactly like x, y and z in
 * lengths, dot products, interpolation and comparison. Normalizing and measuring distance go
 * through magnitude, which takes the root of sqrMagnitude; MoveTowards and the equality operators
 * use the squared length directly. The compound operators, Normalize and the one-argument Scale
 * change the vector in place, while the static functions and the free operators return new values.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Four floats: matrix rows and columns, homogeneous points (w = 1) and directions (w = 0).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Leaves w at 0, so a homogeneous point has to pass its w of 1 explicitly.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // Explicit, so a Vector3 cannot become a Vector4 with w = 0 without the caller asking for it.
    explicit constexpr Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    // 0 is x, 1 is y, 2 is z, anything else w.
    constexpr float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    constexpr float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // For (1, 2, 2, 4) this is 25 and magnitude() is 5. Components beyond about 1.8e19 overflow
    // the square to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero when the vector is too short to have a direction.
    Vector4 normalized() const {
        float length = magnitude();
        // The length is tested before the division, so a zero vector never divides by zero; a NaN
        // length fails the test too and gives zero. (3, 0, 0, 4) becomes (0.6, 0, 0, 0.8).
        return length > 1e-5f ? Vector4(x / length, y / length, z / length, w / length) : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    void Scale(const Vector4& s) { x *= s.x; y *= s.y; z *= s.z; w *= s.w; }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // A t outside 0 to 1 extrapolates: from 2 to 6, t = 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 toTarget(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        float sqrDistance = toTarget.sqrMagnitude();
        // Compares squares to put off the root. The sign is checked first because squaring loses
        // it: at distance 3, a delta of -5 would otherwise pass as 9 <= 25. The zero test also
        // keeps the division below from dividing by zero.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // The fraction of the remaining way to cover: a delta of 2 over a distance of 10 gives
        // 0.2. A negative delta moves away from the target.
        float step = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + toTarget.x * step, current.y + toTarget.y * step, current.z + toTarget.z * step,
                current.w + toTarget.w * step};
    }

    constexpr Vector4& operator+=(const Vector4& v) { x += v.x; y += v.y; z += v.z; w += v.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; return *this; }
    // d is a copy, so v *= v.x scales all four components by the old x.
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float d) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& v) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
constexpr Vector4 operator/(const Vector4& v, float d) { return {v.x / d, v.y / d, v.z / d, v.w / d}; }

// Approximate: equal when closer than 1e-5.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Shares the tolerance of ==, which is not transitive: x values of 0, 0.8e-5 and 1.6e-5 are equal
// in neighbouring pairs, yet the first and last differ. A vector holding NaN is unequal even to
// itself.
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

// Drops w.
constexpr Vector3 ToVector3(const Vector4& v) { return {v.x, v.y, v.z}; }

}  // namespace engine
