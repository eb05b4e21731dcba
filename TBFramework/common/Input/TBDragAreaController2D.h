/*
 * Holds the 2D colliders an object may be dragged on, together with the buffers that successive
 * casts reuse.
 */
#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDragAreaController.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace TBCommon {

// The drag area of 2D drags: a 2D cast of the finger's ray, keeping only the area's colliders.
class TBDragAreaController2D : public TBDragAreaController {
public:
    // The order matters when preferClosest is off: the earliest listed collider that was hit wins.
    std::vector<engine::Ref<engine::Collider2D>> dragColliders;
    // Slots for the hits of one cast, counted before unlisted colliders are dropped.
    int maxRayHitCapacity = 10;

    void AddDragCollider(engine::Collider2D* collider);
    void RemoveDragCollider(engine::Collider2D* collider);

    std::optional<engine::Vector3> Raycast(const engine::Ray& ray, std::optional<engine::Vector3>& normal) override;
    int CollidersCount() const override { return static_cast<int>(dragColliders.size()); }

    static bool SortDistance(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b);
    bool SortIndex(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) const;

private:
    int IndexOf(const engine::Collider2D* collider) const;

    // Only as many leading entries as the last cast reported are current; the rest are leftovers.
    std::vector<engine::RaycastHit2D> cachedRaycastHits;
    std::vector<engine::RaycastHit2D> resultList;
};

}  // namespace TBCommon
