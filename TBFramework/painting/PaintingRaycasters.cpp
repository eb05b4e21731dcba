/*
 * Finds the colliders a painting ray meets, either several or just one. Both casters refill their
 * own _hits buffer and return a reference to it, so a result holds only until the next call on the
 * same caster.
 */
#include "TBFramework/painting/OverlappingPaintingsRaycaster.h"
#include "TBFramework/painting/UniquePaintingRaycaster.h"
#include "engine/physics/Physics.h"

namespace TB::Painting {

const std::vector<engine::RaycastHit>& OverlappingPaintingsRaycaster::RaycastPaintings(const engine::Ray& ray,
                                                                                       float distance, int layerMask,
                                                                                       int& hitCount) {
    _hits.clear();
    engine::Physics::RaycastAll(ray, _hits, distance, layerMask);
    // Keeps the first _size hits in the order RaycastAll gave them: with _size 4 and 6 hits, the
    // last two are dropped and hitCount is 4.
    if (static_cast<int>(_hits.size()) > _size) _hits.resize(static_cast<size_t>(_size));
    hitCount = static_cast<int>(_hits.size());
    return _hits;
}

const std::vector<engine::RaycastHit>& UniquePaintingRaycaster::RaycastPaintings(const engine::Ray& ray, float distance,
                                                                                 int layerMask, int& hitCount) {
    _hits.clear();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, distance, layerMask)) _hits.push_back(hit);
    hitCount = static_cast<int>(_hits.size());
    return _hits;
}

}  // namespace TB::Painting
