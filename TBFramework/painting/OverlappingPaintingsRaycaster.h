#pragma once

#include "TBFramework/painting/IPaintingRaycaster.h"

namespace TB::Painting {

// Every collider on the ray, up to a fixed buffer, in the order the engine answers them.
class OverlappingPaintingsRaycaster : public IPaintingRaycaster {
public:
    explicit OverlappingPaintingsRaycaster(int size) : _size(size) { _hits.reserve(static_cast<size_t>(size)); }
    const std::vector<engine::RaycastHit>& RaycastPaintings(const engine::Ray& ray, float distance, int layerMask,
                                                            int& hitCount) override;

private:
    int _size;
    std::vector<engine::RaycastHit> _hits;
};

}  // namespace TB::Painting
