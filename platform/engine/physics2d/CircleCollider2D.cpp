/*
 * Supplies one local-space circle, its radius stored without sign, and asks for a rebuild when
 * set.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::fabs(radius);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(Shapes& shapes) const { shapes.circles.push_back({offset(), _radius}); }

}  // namespace engine
