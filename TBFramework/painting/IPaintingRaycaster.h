#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace TB::Painting {

// How a drawer finds what its ray meets: the first hitCount entries of the answer are valid.
class IPaintingRaycaster {
public:
    virtual ~IPaintingRaycaster() = default;
    virtual const std::vector<engine::RaycastHit>& RaycastPaintings(const engine::Ray& ray, float distance, int layerMask,
                                                                    int& hitCount) = 0;
};

}  // namespace TB::Painting
