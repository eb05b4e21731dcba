/*
 * Measures signed angles in two ways. GetAngleInPlane takes the arc cosine and the side given by a
 * normal; the axis-plane methods zero one coordinate and pass its index to Signed. Their signs are
 * opposite: a cross product along the positive axis counts as positive in the first and negative
 * in the others.
 */
#include "TBFramework/common/Math/Vector3Helper.h"

#include <cmath>

namespace TBCommon {

using engine::Vector3;

namespace {

// The unsigned angle between the two, signed by one component of their cross product.
float Signed(const Vector3& from, const Vector3& to, int axis) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    const float angle = Vector3::Angle(a, b);
    // From (1, 0, 0) to (0, 1, 0) the cross product's z is 1, so the result is -90. A component of
    // 0 leaves the angle positive.
    return Vector3::Cross(a, b)[axis] > 0.0f ? -angle : angle;
}

}  // namespace

float Vector3Helper::GetAngleInPlane(const Vector3& from, const Vector3& to, const Vector3& normal) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    float angle = std::acos(Vector3::Dot(a, b));
    // Rounding can lift the dot product of two unit vectors just above 1, where acos returns NaN.
    if (std::isnan(angle)) angle = 0.0f;
    const float sign = Vector3::Dot(normal, Vector3::Cross(a, b)) >= 0.0f ? 1.0f : -1.0f;
    return sign * angle * 57.29578f;
}

float Vector3Helper::GetAngleInXYPlane(const Vector3& from, const Vector3& to) {
    return Signed({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, 2);
}

float Vector3Helper::GetAngleInYZPlane(const Vector3& from, const Vector3& to) {
    return Signed({0.0f, from.y, from.z}, {0.0f, to.y, to.z}, 0);
}

float Vector3Helper::GetAngleInXZPlane(const Vector3& from, const Vector3& to) {
    return Signed({from.x, 0.0f, from.z}, {to.x, 0.0f, to.z}, 1);
}

}  // namespace TBCommon
