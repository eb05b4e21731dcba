#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// An open line through its points (at least two); it has no inside, so point queries never
// find it, while rays and bodies meet it from either side.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return _points; }
    // Fewer than two points are refused with an error logged.
    bool SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(_points.size()); }

protected:
    void BuildShapes(Shapes& shapes) const override;

private:
    std::vector<Vector2> _points;
    ENGINE_DERIVED_FIELDS(Collider2D, _points)
};

}  // namespace engine
