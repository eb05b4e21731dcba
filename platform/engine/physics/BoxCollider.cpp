#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) { _size = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)); }

Bounds BoxCollider::WorldBounds() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 half = _size * 0.5f;
    Bounds bounds(m.MultiplyPoint3x4(_center), Vector3::zero());
    // The world box of a turned box: each world axis takes the absolute spread of the local axes.
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(m(row, 0)) * half.x + std::fabs(m(row, 1)) * half.y + std::fabs(m(row, 2)) * half.z;
    }
    bounds.extents = extents;
    return bounds;
}

bool BoxCollider::WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const Vector3 lo = _center - _size * 0.5f, hi = _center + _size * 0.5f;
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / direction[i], t2 = (hi[i] - origin[i]) / direction[i];
        float entering = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            entering = 1.0f;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = entering;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // Starting inside (or behind) is no hit; the local parameter is the world one, since the
    // direction was carried over unnormalised.
    if (axis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
    hit.point = ray.GetPoint(tNear);
    hit.distance = tNear;
    // Normals go through the inverse transpose, so scaled boxes keep them perpendicular.
    const Vector3 n(toLocal(axis, 0), toLocal(axis, 1), toLocal(axis, 2));
    hit.normal = (n * sign).normalized();
    return true;
}

}  // namespace engine
