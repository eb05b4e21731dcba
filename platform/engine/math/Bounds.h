/*
 * Stores a box as centre and half-size and works out corners and full size on request, while
 * changes made by corner, including Encapsulate, go through SetMinMax, which rewrites both fields.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box: a centre and half its size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        // For min 2 and max 6 on an axis, extents is 2 and center 4. A min above max gives
        // negative extents, and Contains then rejects every point.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows to take in the point.
    constexpr void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    // Points on the faces count as inside.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
