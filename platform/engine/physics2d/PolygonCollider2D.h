#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A closed polygon through its points (at least three, in either turning direction, convex or
// not, not crossing itself). It is cut into triangles for the world; degenerate triangles are
// left out.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return _points; }
    // Fewer than three points are refused with an error logged.
    bool SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(Shapes& shapes) const override;

private:
    std::vector<Vector2> _points;
    ENGINE_DERIVED_FIELDS(Collider2D, _points)
};

}  // namespace engine
