/*
 * Finds the drag point by testing each listed 3D collider itself instead of casting into the whole
 * scene. Raycast tries the finger's ray, then rays from the fallback plane towards the colliders,
 * and last the plane's own point.
 */
#include "TBFramework/common/Input/TBDragAreaController3D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace TBCommon {

bool TBDragAreaController3D::SortDistance(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance;
}

std::optional<engine::Vector3> TBDragAreaController3D::Raycast(const engine::Ray& ray,
                                                               std::optional<engine::Vector3>& normal) {
    resultList.clear();
    for (const auto& collider : colliders) {
        if (collider && collider->Raycast(ray, cachedRaycastHit, rayDistance)) resultList.push_back(cachedRaycastHit);
    }
    if (resultList.empty()) {
        if (!fallbackPlane) {
            normal = engine::Vector3::zero();
            return std::nullopt;
        }
        const engine::Vector3 onPlane = fallbackPlane->Raycast(ray);
        for (const auto& collider : colliders) {
            if (!collider) continue;
            // Lets a finger beside a collider still drag along its edge. From a plane point (5, 0,
            // 0) towards a sphere of radius 1 at the origin, the hit is (1, 0, 0).
            const engine::Ray towards(onPlane, collider->transform()->position() - onPlane);
            if (collider->Raycast(towards, cachedRaycastHit, rayDistance)) resultList.push_back(cachedRaycastHit);
        }
        if (resultList.empty()) {
            // The plane helps the second pass even with dragOnPlane off; the flag only decides
            // whether its bare point may be the target.
            if (dragOnPlane) {
                normal = fallbackPlane->Plane().normal;
                return onPlane;
            }
            normal = engine::Vector3::zero();
            return std::nullopt;
        }
    }
    // Distances are comparable because the hits all come from one pass. Unsorted, they keep the
    // list's order, so the first listed collider wins.
    if (preferClosest) std::sort(resultList.begin(), resultList.end(), SortDistance);
    normal = resultList.front().normal;
    return resultList.front().point;
}

}  // namespace TBCommon
