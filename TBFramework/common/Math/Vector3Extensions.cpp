/*
 * Computes its results without touching the arguments: the angle is handed to Vector3Helper with z
 * set to 0, lengths are changed by scaling, and plane distances are taken after zeroing the same
 * coordinate in both points.
 */
#include "TBFramework/common/Math/Vector3Extensions.h"

#include <algorithm>

#include "TBFramework/common/Math/Vector3Helper.h"

namespace TBCommon {

using engine::Vector3;

float Vector3Extensions::GetCWAngleInPlane(const engine::Vector2& from, const engine::Vector2& to) {
    return Vector3Helper::GetAngleInXYPlane({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f});
}

Vector3 Vector3Extensions::CopyClampMagnitude(const Vector3& v, float min, float max) {
    const float length = v.magnitude();
    // Avoids dividing by zero; with no direction to scale, the result is zero even when min is
    // above 0.
    if (length <= 0.0f) return Vector3::zero();
    // Length 10 clamped to [2, 5] scales by 0.5. min must not exceed max.
    return v * (std::clamp(length, min, max) / length);
}

// A negative length turns the vector round.
Vector3 Vector3Extensions::CopyChangeMagnitude(const Vector3& v, float length) { return v.normalized() * length; }

float Vector3Extensions::DistanceInXYPlane(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, a.y, 0.0f}, {b.x, b.y, 0.0f});
}

float Vector3Extensions::DistanceInXZPlane(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

float Vector3Extensions::DistanceInYZPlane(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({0.0f, a.y, a.z}, {0.0f, b.y, b.z});
}

}  // namespace TBCommon
