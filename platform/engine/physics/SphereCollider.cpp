/*
 * Places the sphere in the world from its transform on every call, and tests bounds and rays
 * against that world centre and radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) { _radius = std::fabs(radius); }

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(_center); }

float SphereCollider::worldRadius() const {
    // The largest scale keeps the shape round: radius 0.5 under scale (1, 2, 3) becomes 1.5. The
    // absolute values let mirrored objects keep a positive radius.
    const Vector3 scale = transform()->lossyScale();
    return _radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Bounds SphereCollider::WorldBounds() const { return Bounds(worldCenter(), Vector3::one() * (worldRadius() * 2.0f)); }

bool SphereCollider::WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 center = worldCenter();
    const float radius = worldRadius();
    const Vector3 toOrigin = ray.origin - center;
    const float c = toOrigin.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float discriminant = b * b - c;
    // A positive b means the ray points away from the centre; a negative discriminant means its
    // line passes by.
    if (b > 0.0f || discriminant < 0.0f) return false;
    // The nearer root is the entry. From 5 away straight at radius 1: c is 24, b is -5, the
    // discriminant 1, so t is 4.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return false;
    hit.point = ray.GetPoint(t);
    hit.distance = t;
    hit.normal = (hit.point - center).normalized();
    return true;
}

}  // namespace engine
