/*
 * Cuts paths into straight edges. Walk goes through the points once and hands each contour to a
 * callback: Flatten makes polygons of them for filling, FlattenLines makes lines for stroking. The
 * callback may move the points out, since Walk empties the contour before it fills it again.
 */
#include "engine/vector/PathFlattener.h"

#include <algorithm>
#include <cmath>

namespace engine::vector {
namespace {

// Pieces needed for a cubic to stay within `tolerance` of its chords: n² ≥ 3·M / (4·tol), M the
// larger second difference of its control points.
int PiecesFor(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float tolerance) {
    // For (0, 0), (0, 10), (10, 10), (10, 0) both differences are 14.14 long; at tolerance 0.25
    // that gives the root of 42.4, rounded up to 7 pieces.
    const float m = std::max((p0 - p1 * 2.0f + p2).magnitude(), (p1 - p2 * 2.0f + p3).magnitude());
    if (!(m > 0.0f)) return 1;
    const float n = std::ceil(std::sqrt(0.75f * m / tolerance));
    return static_cast<int>(std::clamp(n, 1.0f, 1024.0f));
}

// Walks the path's contours as points, handing each finished contour to `done`.
template <typename Done>
void Walk(const VectorPath& path, float tolerance, Done&& done) {
    // Written so that NaN is caught too; PiecesFor divides by this.
    if (!(tolerance > 1e-4f)) tolerance = 1e-4f;
    std::vector<Vector2> contour;
    size_t made = 0;
    const auto& points = path.points;
    for (size_t i = 0; i < points.size(); ++i) {
        const PathPoint& p = points[i];
        // The first point starts a contour even without its move flag.
        if (p.move || i == 0) {
            if (!contour.empty()) done(contour);
            contour.clear();
            contour.push_back(p.position);
            continue;
        }
        const PathPoint& from = points[i - 1];
        const Vector2 p0 = from.position, c1 = from.outControl, c2 = p.inControl, p3 = p.position;
        const bool straight = c1 == p0 && c2 == p3;
        const int pieces = straight || made > PathFlattener::MaxPoints ? 1 : PiecesFor(p0, c1, c2, p3, tolerance);
        made += static_cast<size_t>(pieces);
        for (int k = 1; k < pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces), u = 1.0f - t;
            contour.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t));
        }
        // The end is added as stored, not as computed, so a contour that returns to its start
        // compares equal to it in the callbacks.
        if (contour.empty() || !(contour.back() == p3)) contour.push_back(p3);
    }
    if (!contour.empty()) done(contour);
}

}  // namespace

void PathFlattener::Flatten(const VectorPath& path, float tolerance, std::vector<Polygon>& polygons) {
    Walk(path, tolerance, [&polygons](std::vector<Vector2>& polygon) {
        while (polygon.size() > 1 && polygon.back() == polygon.front()) polygon.pop_back();
        if (polygon.size() >= 3) polygons.push_back(std::move(polygon));
    });
}

void PathFlattener::FlattenLines(const VectorPath& path, float tolerance, std::vector<Polyline>& lines) {
    Walk(path, tolerance, [&lines](std::vector<Vector2>& points) {
        Polyline line;
        for (const Vector2& p : points)
            if (line.points.empty() || !(line.points.back() == p)) line.points.push_back(p);
        while (line.points.size() > 1 && line.points.back() == line.points.front()) {
            line.points.pop_back();
            line.closed = true;
        }
        // Out and back, A B A, leaves two points and counts as an open line with two ends.
        if (line.points.size() < 3) line.closed = false;
        lines.push_back(std::move(line));
    });
}

}  // namespace engine::vector
