#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TBCommon {

// Copies of vectors with parts changed, and distances in the axis planes.
class Vector3Extensions {
public:
    // Like Vector3Helper::GetAngleInXYPlane for 2-vectors: positive when `to` lies clockwise from `from`.
    static float GetCWAngleInPlane(const engine::Vector2& from, const engine::Vector2& to);
    // In v's direction, its length clamped to [min, max]; a zero vector stays zero.
    static engine::Vector3 CopyClampMagnitude(const engine::Vector3& v, float min, float max);
    // v's direction times the length.
    static engine::Vector3 CopyChangeMagnitude(const engine::Vector3& v, float length);
    static engine::Vector3 CopyChangeX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 CopyChangeY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 CopyChangeZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 CopyChangeXY(const engine::Vector3& v, float x, float y) { return {x, y, v.z}; }
    static engine::Vector3 CopyChangeYZ(const engine::Vector3& v, float y, float z) { return {v.x, y, z}; }
    static engine::Vector3 CopyChangeXZ(const engine::Vector3& v, float x, float z) { return {x, v.y, z}; }
    // The distance with the third coordinate set to 0 in both.
    static float DistanceInXYPlane(const engine::Vector3& a, const engine::Vector3& b);
    static float DistanceInXZPlane(const engine::Vector3& a, const engine::Vector3& b);
    static float DistanceInYZPlane(const engine::Vector3& a, const engine::Vector3& b);
};

}  // namespace TBCommon
