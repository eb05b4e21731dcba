/*
 * Casts the finger's ray into 2D physics and reduces the hits to one drag point with its normal.
 * Raycast collects hits in a reused buffer, keeps those whose collider is in dragColliders, and
 * sorts them by distance or by list position. If none is left, the fallback plane may answer
 * instead.
 */
#include "TBFramework/common/Input/TBDragAreaController2D.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"

namespace TBCommon {

void TBDragAreaController2D::AddDragCollider(engine::Collider2D* collider) { dragColliders.emplace_back(collider); }

void TBDragAreaController2D::RemoveDragCollider(engine::Collider2D* collider) {
    // Removes the first match only, so a collider added twice stays in the area until it is
    // removed twice.
    const auto it = std::find_if(dragColliders.begin(), dragColliders.end(),
                                 [collider](const auto& ref) { return ref.get() == collider; });
    if (it != dragColliders.end()) dragColliders.erase(it);
}

int TBDragAreaController2D::IndexOf(const engine::Collider2D* collider) const {
    for (size_t i = 0; i < dragColliders.size(); ++i)
        if (dragColliders[i].get() == collider) return static_cast<int>(i);
    return -1;
}

bool TBDragAreaController2D::SortDistance(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    return a.distance < b.distance;
}

// Ranks by place in dragColliders: with A listed before B, a hit on A wins even when B is nearer.
bool TBDragAreaController2D::SortIndex(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) const {
    return IndexOf(a.collider) < IndexOf(b.collider);
}

std::optional<engine::Vector3> TBDragAreaController2D::Raycast(const engine::Ray& ray,
                                                               std::optional<engine::Vector3>& normal) {
    // The buffer only grows. Lowering the capacity from 10 to 4 after a cast still leaves 10 slots
    // in use.
    if (static_cast<int>(cachedRaycastHits.size()) < maxRayHitCapacity)
        cachedRaycastHits.resize(static_cast<size_t>(std::max(maxRayHitCapacity, 0)));
    // Unlisted colliders take up slots too, because the filter runs after the cast; the capacity
    // has to leave room for them.
    const int count = engine::Physics2D::RaycastNonAlloc(
        {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, cachedRaycastHits.data(),
        static_cast<int>(cachedRaycastHits.size()), rayDistance, rayMask);
    resultList.clear();
    for (int i = 0; i < count; ++i)
        if (IndexOf(cachedRaycastHits[static_cast<size_t>(i)].collider) >= 0)
            resultList.push_back(cachedRaycastHits[static_cast<size_t>(i)]);
    if (resultList.empty()) {
        if (dragOnPlane && fallbackPlane) {
            normal = fallbackPlane->Plane().normal;
            return fallbackPlane->Raycast(ray);
        }
        // A miss sets the normal to zero rather than to none, so callers must tell a miss by the
        // returned point.
        normal = engine::Vector3::zero();
        return std::nullopt;
    }
    if (preferClosest) {
        std::sort(resultList.begin(), resultList.end(), SortDistance);
    } else {
        std::sort(resultList.begin(), resultList.end(),
                  [this](const auto& a, const auto& b) { return SortIndex(a, b); });
    }
    const engine::RaycastHit2D& first = resultList.front();
    // Collider hits are placed at z = 0, whatever the object's depth; a point from the fallback
    // plane keeps the plane's own z.
    normal = engine::Vector3(first.normal.x, first.normal.y, 0.0f);
    return engine::Vector3(first.point.x, first.point.y, 0.0f);
}

}  // namespace TBCommon
