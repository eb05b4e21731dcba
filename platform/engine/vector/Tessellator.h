#pragma once

#include <vector>

#include "engine/vector/PathFlattener.h"

namespace engine::vector {

// Which points a set of outlines fills: NonZero fills where the outlines wind round a point
// at all; EvenOdd where they wind round it an odd number of times (so a contour inside another
// is a hole whichever way it runs).
enum class FillRule { NonZero = 0, EvenOdd = 1 };

// The triangles that fill polygons under a fill rule: holes, overlapping and self-crossing
// outlines, and outlines that touch themselves are all taken as drawn. The plane is cut into
// bands at every vertex and every crossing of two edges; inside a band no edges cross, so the
// filled spans between them are trapezoids, which are joined down the bands while the same two
// edges bound them and then split into two triangles each. Every triangle lies inside the fill
// and winds counter-clockwise (positive area in x-right, y-up terms); triangles never overlap.
class Tessellator {
public:
    struct Result {
        std::vector<Vector2> vertices;
        std::vector<int> triangles;  // three indexes a triangle
        void Clear() {
            vertices.clear();
            triangles.clear();
        }
    };

    // Outlines beyond these are refused rather than left to take minutes: edges, and bands
    // (end points and crossings together).
    static constexpr size_t MaxEdges = 20000;
    static constexpr size_t MaxBands = 200000;

    // Appends to `result`; false (and nothing appended) for outlines beyond the limits.
    bool Tessellate(const std::vector<Polygon>& polygons, FillRule rule, Result& result);

private:
    struct Edge {
        double x0, y0, x1, y1;  // y0 < y1
        int winding;            // +1 running down (y growing), −1 up
        double XAt(double y) const { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }
    };
    struct Open {
        int left, right;  // edge indexes
        int top;          // band index of its top
        bool seen;        // continued in this band
    };

    // Scratch kept between calls, so a filler that tessellates many paths allocates little.
    std::vector<Edge> _edges;
    std::vector<int> _byTop;
    std::vector<double> _bands;
    std::vector<int> _active;
    std::vector<std::pair<double, int>> _order;
    std::vector<Open> _open;
    std::vector<Open> _next;
};

}  // namespace engine::vector
