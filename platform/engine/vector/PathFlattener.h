#pragma once

#include <vector>

#include "engine/vector/VectorPath.h"

namespace engine::vector {

// A closed outline of straight edges (the last point joins the first).
using Polygon = std::vector<Vector2>;

// A contour as straight edges, open or closed (a closed one does not repeat its first point).
struct Polyline {
    std::vector<Vector2> points;
    bool closed = false;
};

// Turns a path's curves into straight edges: each cubic is cut into as many pieces as keep every
// point of the curve within `tolerance` of its edge (by the curve's second differences, so the
// count follows how much it bends, not how long it is). Every contour becomes a closed polygon;
// contours of fewer than three distinct points are dropped.
class PathFlattener {
public:
    static constexpr float DefaultTolerance = 0.25f;
    // Past this many points a path's curves are cut no further (each piece then one edge), so
    // an outline of huge curves cannot grow without bound.
    static constexpr size_t MaxPoints = 65536;
    static void Flatten(const VectorPath& path, float tolerance, std::vector<Polygon>& polygons);
    // The same cut for drawing outlines: every contour of at least one point, closed when it
    // ends where it starts, repeated points merged.
    static void FlattenLines(const VectorPath& path, float tolerance, std::vector<Polyline>& lines);
};

}  // namespace engine::vector
