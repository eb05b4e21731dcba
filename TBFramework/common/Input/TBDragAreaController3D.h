#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDragAreaController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace TBCommon {

// The drag area of 3D drags: each of its colliders tested against the finger's ray; with a
// fallback plane, a miss tests the colliders again from the plane's point towards each of them.
class TBDragAreaController3D : public TBDragAreaController {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;

    std::optional<engine::Vector3> Raycast(const engine::Ray& ray, std::optional<engine::Vector3>& normal) override;
    int CollidersCount() const override { return static_cast<int>(colliders.size()); }

    static bool SortDistance(const engine::RaycastHit& a, const engine::RaycastHit& b);

private:
    engine::RaycastHit cachedRaycastHit;
    std::vector<engine::RaycastHit> resultList;
};

}  // namespace TBCommon
