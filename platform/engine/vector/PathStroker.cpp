/*
 * Turns a path's outline into overlapping pieces and fills them as one shape. Outline flattens the
 * path into lines, cuts these into dashes when there is a usable pattern, and has Outliner emit a
 * polygon for each segment, corner and cap. Append then tessellates the pieces together under the
 * non-zero rule. That depends on Outliner's Add winding them alike: pieces of opposite winding
 * would cancel where they overlap and leave holes.
 */
#include "engine/vector/PathStroker.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/vector/PathFiller.h"

namespace engine::vector {
namespace {

// Lengths and cosines down to this size count as zero, ahead of a division.
constexpr float Epsilon = 1e-6f;

Vector2 Perp(Vector2 d) { return Vector2(-d.y, d.x); }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The shoelace sum: positive for an outline that runs clockwise on a y-down screen.
double SignedArea(const Polygon& polygon) {
    double area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area / 2;
}

// Keeps references, so the settings and the list of pieces must outlive it.
class Outliner {
public:
    Outliner(const StrokeSettings& settings, std::vector<Polygon>& pieces)
        : _settings(settings), _pieces(pieces), _half(settings.width / 2) {}

    // Needs at least one point: for an empty open line n - 1 would wrap round.
    void Line(const std::vector<Vector2>& points, bool closed) {
        const size_t n = points.size();
        if (n == 1) {
            // A lone point shows only as a round dot.
            if (_settings.cap == LineCap::Round) Disc(points[0]);
            return;
        }
        const size_t segments = closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            Vector2 a = points[i], b = points[(i + 1) % n];
            const Vector2 d = Direction(a, b);
            if (!closed && _settings.cap == LineCap::Square) {
                // With width 4, square caps stretch a line from 0 to 10 so that it covers -2 to
                // 12.
                if (i == 0) a = a - d * _half;
                if (i + 1 == segments) b = b + d * _half;
            }
            const Vector2 o = Perp(d) * _half;
            Add({a + o, b + o, b - o, a - o});
        }
        // An open line has corners only at its inner points; a closed one also at its first and
        // last, whose neighbours the modulo finds.
        const size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
        for (size_t i = first; i < last; ++i)
            Join(points[(i + n - 1) % n], points[i], points[(i + 1) % n]);
        if (!closed && _settings.cap == LineCap::Round) {
            Disc(points.front());
            Disc(points.back());
        }
    }

private:
    static Vector2 Direction(Vector2 a, Vector2 b) {
        const Vector2 d = b - a;
        const float length = d.magnitude();
        // Equal points, as a dash of length 0 has, give no direction; the x axis stands in and
        // keeps the result finite.
        return length > Epsilon ? d / length : Vector2(1, 0);
    }

    void Join(Vector2 before, Vector2 at, Vector2 after) {
        const Vector2 d0 = Direction(before, at), d1 = Direction(at, after);
        const float turn = Cross(d0, d1);
        if (std::fabs(turn) < 1e-5f && Dot(d0, d1) > 0) return;  // straight on
        if (_settings.join == LineJoin::Round) {
            Disc(at);
            return;
        }
        // The corner's outer side is away from the turn.
        const float side = turn > 0 ? -_half : _half;
        // Going right and then down with a half width of 2, the outer normals are (0, -2) and (2,
        // 0). The miter's tip lies 2 / cos 45° = 2.83 along their middle, at (2, -2).
        const Vector2 o0 = Perp(d0) * side, o1 = Perp(d1) * side;
        // Where the line doubles back the normals cancel, and the bevel that remains has no area,
        // so Add drops it.
        const Vector2 mid = o0 + o1;
        const float midLength = mid.magnitude();
        if (_settings.join == LineJoin::Miter && midLength > Epsilon) {
            // The miter's length over the stroke's width is 1 / cos of half the normals' angle.
            const float cosHalf = Dot(mid / midLength, o0) / _half;
            if (cosHalf > Epsilon && 1.0f / cosHalf <= _settings.miterLimit) {
                Add({at, at + o0, at + mid / midLength * (_half / cosHalf), at + o1});
                return;
            }
        }
        Add({at, at + o0, at + o1});
    }

    void Disc(Vector2 centre) {
        // As many sides as keep the rim within the tolerance of the circle.
        const float r = _half;
        const float tolerance = std::clamp(_settings.tolerance, 1e-4f, r);
        // A side that spans the angle step lies r · (1 - cos(step / 2)) inside the circle at its
        // middle; equating that with the tolerance gives step. Radius 2 at tolerance 0.25 asks for
        // 7 sides and gets the minimum of 8.
        const float step = 2.0f * std::acos(std::clamp(1.0f - tolerance / r, -1.0f, 1.0f));
        const int sides = std::clamp(step > 0 ? static_cast<int>(std::ceil(2.0f * Mathf::PI / step)) : 64, 8, 128);
        Polygon disc;
        disc.reserve(static_cast<size_t>(sides));
        for (int k = 0; k < sides; ++k) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
            disc.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * r);
        }
        Add(std::move(disc));
    }

    void Add(Polygon polygon) {
        const double area = SignedArea(polygon);
        if (std::fabs(area) < 1e-9) return;
        if (area < 0) std::reverse(polygon.begin(), polygon.end());
        _pieces.push_back(std::move(polygon));
    }

    const StrokeSettings& _settings;
    std::vector<Polygon>& _pieces;
    float _half;
};

// Cuts a line into its dashes: the pattern walked along the line's length from the offset,
// every "on" stretch an open line of its own.
void Dash(const Polyline& line, const std::vector<float>& pattern, float offset, std::vector<Polyline>& dashes) {
    // Needs a pattern with an even count, no negative entry and a sum above 0, which Outline sees
    // to: with a sum of 0 the walk would not end.
    float total = 0;
    for (const float length : pattern) total += length;
    std::vector<Vector2> points = line.points;
    if (line.closed && !points.empty()) points.push_back(points.front());
    size_t index = 0;
    float left = 0;  // of the current pattern entry
    bool on = true;
    float start = std::fmod(offset, total);
    // fmod keeps the sign: an offset of -1 in a pattern of length 6 becomes 5.
    if (start < 0) start += total;
    while (true) {
        // Pattern 4, 2 with offset 5: the dash of 4 is used up and so is 1 of the gap, so the line
        // begins in the gap with 1 left.
        left = pattern[index];
        if (start < left) {
            left -= start;
            break;
        }
        start -= left;
        index = (index + 1) % pattern.size();
        on = !on;
    }
    Polyline dash;
    if (on && !points.empty()) dash.points.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = points[i];
        const Vector2 b = points[i + 1];
        float length = (b - a).magnitude();
        // A line from 0 to 10 under pattern 4, 2 is cut at 4 and 6, giving dashes 0 to 4 and 6 to
        // 10. What remains of an entry carries over to the next segment in left.
        while (length > left) {
            a = a + (b - a) * (left / length);
            length -= left;
            if (on) {
                dash.points.push_back(a);
                dashes.push_back(std::move(dash));
                dash = Polyline();
            } else {
                dash.points.push_back(a);
            }
            on = !on;
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
        left -= length;
        // The corner stays inside the dash, so Line gives it a join.
        if (on) dash.points.push_back(b);
    }
    if (on && dash.points.size() > 1) dashes.push_back(std::move(dash));
}

}  // namespace

void PathStroker::Outline(const VectorPath& path, const StrokeSettings& settings, std::vector<Polygon>& pieces) {
    // Written so that a NaN width is refused as well.
    if (!(settings.width > 0) || !std::isfinite(settings.width)) return;
    std::vector<Polyline> lines;
    PathFlattener::FlattenLines(path, settings.tolerance, lines);

    std::vector<float> pattern;
    float sum = 0;
    for (const float length : settings.dashes) {
        // One negative or non-finite entry discards the whole pattern, and the line is drawn
        // solid.
        if (!(length >= 0) || !std::isfinite(length)) {
            pattern.clear();
            sum = 0;
            break;
        }
        pattern.push_back(length);
        sum += length;
    }
    if (pattern.size() % 2 == 1) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    if (sum > 0 && std::isfinite(settings.dashOffset)) {
        std::vector<Polyline> dashes;
        for (const Polyline& line : lines) {
            // Measured with a closed line's last edge. The limit counts gaps as well as dashes:
            // 30000 units under pattern 4, 2 make 10000 entries, above MaxDashes.
            float length = 0;
            for (size_t i = 0; i + 1 < line.points.size(); ++i) length += (line.points[i + 1] - line.points[i]).magnitude();
            if (line.closed && line.points.size() > 1) length += (line.points.front() - line.points.back()).magnitude();
            // Dashes too fine to count are drawn as one line.
            if (length / sum * static_cast<float>(pattern.size()) > static_cast<float>(MaxDashes)) dashes.push_back(line);
            else Dash(line, pattern, settings.dashOffset, dashes);
        }
        lines = std::move(dashes);
    }

    Outliner outliner(settings, pieces);
    for (const Polyline& line : lines) outliner.Line(line.points, line.closed);
}

bool PathStroker::Append(const VectorPath& path, const StrokeSettings& settings, Mesh& mesh) {
    _pieces.clear();
    Outline(path, settings, _pieces);
    _result.Clear();
    if (!_tessellator.Tessellate(_pieces, FillRule::NonZero, _result)) return false;
    PathFiller::AppendTriangles(_result, settings.color, mesh, _vertices);
    return true;
}

}  // namespace engine::vector
