/*
 * Keeps a cached plane in step with the object's transform: Plane and Raycast call Refresh before
 * using it, and Raycast passes its hit on to ClampToPlane, which works from the live transform and
 * needs no refresh.
 */
#include "TBFramework/common/Math/TBPlane.h"

#include <algorithm>

#include "engine/core/Transform.h"

void TBPlane::Refresh() {
    const auto* t = transform();
    const auto position = t->position();
    const auto rotation = t->rotation();
    // `built` forces the first build whatever the pose and size are.
    if (built && position == lastCenterPosition && rotation == lastCenterRotation && width == lastWidth &&
        height == lastHeight) {
        return;
    }
    plane = engine::Plane(t->forward(), position);
    lastCenterPosition = position;
    lastCenterRotation = rotation;
    lastWidth = width;
    lastHeight = height;
    built = true;
}

const engine::Plane& TBPlane::Plane() {
    Refresh();
    return plane;
}

engine::Vector3 TBPlane::Raycast(const engine::Ray& ray) {
    Refresh();
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    return ClampToPlane(ray.GetPoint(enter));
}

engine::Vector3 TBPlane::ClampToPlane(const engine::Vector3& point) {
    const auto* t = transform();
    auto local = t->InverseTransformPoint(point);
    // Width 20 allows local x from -10 to 10, so 14 becomes 10. Neither size may be negative, as
    // std::clamp needs its lower bound not above the upper.
    local.x = std::clamp(local.x, -width / 2.0f, width / 2.0f);
    local.y = std::clamp(local.y, -height / 2.0f, height / 2.0f);
    return t->TransformPoint(local);
}
