#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Below this |cos x| the z turn cannot be read (gimbal lock) and is taken as 0.
constexpr double kGimbalCosine = 1e-6;

// Double precision for reading Euler angles back.
struct QuaternionD {
    double x, y, z, w;
};

QuaternionD Multiply(const QuaternionD& a, const QuaternionD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr bool IsNearlyOne(float dot) { return dot > 1.0f - 1e-6f; }

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // Rounding to float can land on 360; -0 reads badly in logs.
    if (result >= 360.0f || result == 0.0f) result = 0.0f;
    return result;
}

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay accurate near 180-degree turns.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (!(length > 0.0)) return Vector3::zero();
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;

    // The rotation matrix is Ry * Rx * Rz. x is read robustly from it; z too unless x is near
    // +-90, where y and z turn about the same axis.
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex = std::atan2(-m12, cosX);
    double ez = cosX > kGimbalCosine ? std::atan2(m10, m11) : 0.0;
    // y is what remains once x and z are undone. Near the lock z is poorly conditioned, but
    // reading y this way absorbs its error, so the angles still rebuild this rotation.
    QuaternionD undoZ{0.0, 0.0, -std::sin(ez * 0.5), std::cos(ez * 0.5)};
    QuaternionD undoX{-std::sin(ex * 0.5), 0.0, 0.0, std::cos(ex * 0.5)};
    QuaternionD rest = Multiply(Multiply({qx, qy, qz, qw}, undoZ), undoX);
    double ey = 2.0 * std::atan2(rest.y, rest.w);
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * kToDegrees), WrapDegrees(ey * kToDegrees), WrapDegrees(ez * kToDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) return identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 from = fromDirection.normalized();
    Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity();
    float dot = Vector3::Dot(from, to);
    if (IsNearlyOne(dot)) return identity();
    if (IsNearlyOne(-dot)) {
        // Opposite directions: any axis at right angles to them will do for the half turn.
        Vector3 axis = Vector3::Cross(from, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(from, Vector3::up());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 axis = Vector3::Cross(from, to);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 right = Vector3::Cross(upwards, f).normalized();
    // Up along forward leaves no way to choose the roll: take the shortest turn onto forward.
    if (right.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    Vector3 up = Vector3::Cross(f, right);
    return FromBasis(right, up, f);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return IsNearlyOne(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    float sqrLength = Dot(rotation, rotation);
    if (!(sqrLength > 0.0f)) return identity();
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength, rotation.w / sqrLength};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (!(length > 0.0f)) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion end = b;
    if (dot < 0.0f) {
        end = Negated(b);
        dot = -dot;
    }
    // Nearly parallel: sin(theta) is too small to divide by, and a straight line is as good.
    if (dot > 0.9995f) return LerpUnclamped(a, end, t);
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Quaternion(a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                      a.w + (end.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
