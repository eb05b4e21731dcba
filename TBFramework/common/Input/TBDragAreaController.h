#pragma once

#include <limits>
#include <optional>

#include "TBFramework/common/Math/TBPlane.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"

namespace TBCommon {

// Where a drag's finger ray meets the surfaces its object may be dragged on: the point and the
// surface normal, or none. Owned by its drag; keeps its hit buffers for reuse.
class TBDragAreaController {
public:
    virtual ~TBDragAreaController() = default;

    engine::Ref<TBPlane> fallbackPlane;
    // Without a collider hit, the fallback plane's point is the target.
    bool dragOnPlane = false;
    bool preferClosest = true;
    float rayDistance = std::numeric_limits<float>::max();
    int rayMask = -1;

    virtual std::optional<engine::Vector3> Raycast(const engine::Ray& ray, std::optional<engine::Vector3>& normal) = 0;
    virtual int CollidersCount() const = 0;
};

}  // namespace TBCommon
