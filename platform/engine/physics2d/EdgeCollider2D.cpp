/*
 * Keeps an open chain of points and builds one segment for each neighbouring pair.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/diagnostics/Debug.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : _points{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)} {}

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Debug::LogError("EdgeCollider2D: an edge needs at least two points; the points are kept as they were");
        return false;
    }
    _points = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::BuildShapes(Shapes& shapes) const {
    // Starting at 1 pairs a point with the one before it: four points give three segments, and the
    // last is not joined to the first.
    for (size_t i = 1; i < _points.size(); ++i) shapes.edges.emplace_back(_points[i - 1] + offset(), _points[i] + offset());
}

}  // namespace engine
