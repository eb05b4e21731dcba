/*
 * Stores a ring of points and cuts it into counter-clockwise triangles by ear clipping when its
 * shapes are built. The work is done on a copy with the offset added, so the stored points keep
 * the caller's order.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 in line. (0,0),
// (1,0), (0,1) give 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Works for counter-clockwise triangles only. Points on an edge count as inside, so a vertex that
// touches a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon given counter-clockwise.
void Triangulate(std::vector<Vector2> ring, std::vector<std::vector<Vector2>>& out) {
    // Each round removes one corner or stops, so the loop ends after at most n - 3 clips; the
    // guard is a generous extra limit.
    size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !InTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Only the ear's tip goes. The search then starts over, because the angles at both
            // neighbours have changed.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: what is left is dropped
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0.0f) out.push_back(ring);
}

}  // namespace

PolygonCollider2D::PolygonCollider2D()
    : _points{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)} {}

bool PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3) {
        Debug::LogError("PolygonCollider2D: a polygon needs at least three points; the points are kept as they were");
        return false;
    }
    _points = std::move(points);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::BuildShapes(Shapes& shapes) const {
    std::vector<Vector2> ring;
    ring.reserve(_points.size());
    for (const Vector2& p : _points) ring.push_back(p + offset());
    float area = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area: the default square gives 2, and -2 when listed clockwise.
    // Triangulate needs a positive turn, or it would take convex corners for reflex ones.
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());
    Triangulate(std::move(ring), shapes.polygons);
}

}  // namespace engine
