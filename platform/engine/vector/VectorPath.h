#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::vector {

// One point of a path: where a piece ends, with the control point the curve comes in by
// (`inControl`, the second control of the cubic that ends here) and the one it leaves by
// (`outControl`, the first control of the next cubic). A point with `move` starts a new
// contour; a line has its controls on its end points.
struct PathPoint {
    Vector2 position;
    Vector2 inControl;
    Vector2 outControl;
    bool move = false;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// A path of cubic pieces in one or more contours, the record the path filler fills (every
// contour is closed for filling). Coordinates are SVG's: x to the right, y down.
struct VectorPath {
    std::vector<PathPoint> points;

    void MoveTo(Vector2 p);
    void LineTo(Vector2 p);
    void CubicTo(Vector2 c1, Vector2 c2, Vector2 p);
    void QuadTo(Vector2 c, Vector2 p);
    // An elliptical arc as SVG's "A" draws it, in cubic pieces.
    void ArcTo(Vector2 radii, float xAxisRotationDegrees, bool largeArc, bool sweep, Vector2 p);
    // Ends the contour with a line back to its first point (when it is not there already).
    void Close();
    bool empty() const { return points.empty(); }
    friend bool operator==(const VectorPath&, const VectorPath&) = default;

private:
    // A piece drawn with no open contour starts one where the last contour started.
    void Begin();
    int _contourStart = -1;
    Vector2 _restart;
};

// SVG path data ("M 10 20 L 30 40 Q … Z"): every command (M L H V C S Q T A Z, absolute and
// relative), numbers with signs, exponents and no separators ("10-5.5.5"), arc flags written
// together ("a1 1 0 011 1"). False with the reason and its place in `error` for text that is not
// path data; the path then holds what was read before the fault.
class SvgPath {
public:
    static bool Parse(std::string_view data, VectorPath& path, std::string* error = nullptr);
};

}  // namespace engine::vector
