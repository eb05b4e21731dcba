/*
 * Finds the box by starting both corners at the first vertex, not the origin, which a mesh lying
 * elsewhere would wrongly include.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
        hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace engine
