/*
 * Turns a size and the collider's offset into one four-corner polygon.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // Dropping the signs keeps the corners counter-clockwise; one negative side would mirror the
    // box and reverse them.
    _size = Vector2(std::fabs(size.x), std::fabs(size.y));
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(Shapes& shapes) const {
    const Vector2 half = _size * 0.5f;
    const Vector2 c = offset();
    shapes.polygons.push_back({c + Vector2(-half.x, -half.y), c + Vector2(half.x, -half.y), c + Vector2(half.x, half.y),
                               c + Vector2(-half.x, half.y)});
}

}  // namespace engine
