#pragma once

#include "engine/math/Vector3.h"

namespace TBCommon {

// Signed angles between directions, in degrees.
class Vector3Helper {
public:
    // Seen in the plane with the given normal: positive when `to` turns from `from` about the
    // normal as the cross product does. A zero-length input gives 90.
    static float GetAngleInPlane(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& normal);
    // In the x-y plane (z taken away): negative when the cross product's z is positive.
    static float GetAngleInXYPlane(const engine::Vector3& from, const engine::Vector3& to);
    // In the y-z plane (x taken away): negative when the cross product's x is positive.
    static float GetAngleInYZPlane(const engine::Vector3& from, const engine::Vector3& to);
    // In the x-z plane (y taken away): negative when the cross product's y is positive.
    static float GetAngleInXZPlane(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace TBCommon
