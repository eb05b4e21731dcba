#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Angles are degrees. A positive angle turns clockwise as seen from the tip of the
// axis (left-handed): 90 about forward takes right to up, 90 about up takes forward to right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Default-constructed is the identity rather than the zero quaternion, which rotates
    // every vector to zero.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotates about z first, then x, then y: Euler(x, y, z) =
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler would take to make this rotation, each in [0, 360). At x = +-90 the
    // y and z turns share one axis; all of it is given to y and z is 0.
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Turns `fromDirection` onto `toDirection` by the shortest arc.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    // Faces z along `forward` with y as close to `upwards` as it can be. A zero forward
    // answers the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // The reverse rotation; the identity for a zero quaternion.
    static Quaternion Inverse(const Quaternion& rotation);

    // Unit length; the identity when too short to normalise.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

    // Spherical interpolation along the shorter arc; Slerp and Lerp clamp t to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc: cheaper, not constant speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` towards `to` by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

// a * b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector (the quaternion is taken to be unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + w t + q.xyz x t, where t = 2 (q.xyz x v).
    Vector3 axis(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(axis, t);
}

// Same rotation: q and -q are equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    float dot = Quaternion::Dot(a, b);
    return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
