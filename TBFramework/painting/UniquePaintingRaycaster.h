#pragma once

#include "TBFramework/painting/IPaintingRaycaster.h"

namespace TB::Painting {

// The nearest collider on the ray, or none.
class UniquePaintingRaycaster : public IPaintingRaycaster {
public:
    const std::vector<engine::RaycastHit>& RaycastPaintings(const engine::Ray& ray, float distance, int layerMask,
                                                            int& hitCount) override;

private:
    std::vector<engine::RaycastHit> _hits;
};

}  // namespace TB::Painting
