/*
 * Builds paths of cubic segments and parses SVG path data into them. Each drawing call sets the
 * outgoing control of the last point and appends a new point with its incoming control, so lines,
 * quadratics and arcs all end up as cubics. The parser reads the text through a small cursor,
 * tracks the current point and the last control, and calls the drawing methods in text order. A
 * contour stays open from its move to its close; drawing after a close starts a new one at the
 * same place.
 */
#include "engine/vector/VectorPath.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/math/Mathf.h"

namespace engine::vector {

void VectorPath::MoveTo(Vector2 p) {
    // A move right after a move only moves the contour's start.
    if (!points.empty() && points.back().move && _contourStart == static_cast<int>(points.size()) - 1) points.pop_back();
    // The index of the move point about to be added; Close reads the contour's start through it.
    _contourStart = static_cast<int>(points.size());
    points.push_back({p, p, p, true});
}

// Drawing needs a point to leave from. When no contour is open, a move to the restart point
// supplies it, so the other methods can use points.back() freely.
void VectorPath::Begin() {
    if (_contourStart < 0) MoveTo(_restart);
}

void VectorPath::LineTo(Vector2 p) {
    Begin();
    // Controls lying on the end points make the cubic a straight line.
    points.back().outControl = points.back().position;
    points.push_back({p, p, p, false});
}

void VectorPath::CubicTo(Vector2 c1, Vector2 c2, Vector2 p) {
    Begin();
    points.back().outControl = c1;
    points.push_back({p, c2, p, false});
}

void VectorPath::QuadTo(Vector2 c, Vector2 p) {
    Begin();
    const Vector2 p0 = points.back().position;
    // The exact cubic for a quadratic has its controls two thirds of the way from each end to c:
    // from (0,0) by (3,3) to (6,0) they are (2,2) and (4,2).
    CubicTo(p0 + (c - p0) * (2.0f / 3.0f), p + (c - p) * (2.0f / 3.0f), p);
}

void VectorPath::ArcTo(Vector2 radii, float xAxisRotationDegrees, bool largeArc, bool sweep, Vector2 p) {
    Begin();
    const Vector2 p0 = points.back().position;
    double rx = std::fabs(radii.x), ry = std::fabs(radii.y);
    // An arc between equal points has no defined ellipse and draws nothing.
    if (p0 == p) return;
    if (rx < 1e-9 || ry < 1e-9) {
        LineTo(p);
        return;
    }
    // Endpoint to centre form (SVG implementation notes, F.6.5), in doubles.
    const double phi = xAxisRotationDegrees * (Mathf::PI / 180.0);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (p0.x - p.x) * 0.5, dy = (p0.y - p.y) * 0.5;
    const double x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too small to span the two ends grow just enough to do so. For a chord of 4 and radii
    // of 1, lambda is 4 and both radii become 2.
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After that scaling num should be zero but may round to slightly below it; the clamp keeps
    // the square root from giving NaN.
    double k = den > 0 ? std::sqrt(std::fmax(0.0, num / den)) : 0.0;
    // Two ellipses of these radii pass through both ends; the two flags together pick which centre
    // is used.
    if (largeArc == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (p0.x + p.x) * 0.5;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (p0.y + p.y) * 0.5;
    // The signed angle from u to v, between minus and plus half a turn, from their cross and dot
    // products.
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The sign of delta must match the sweep flag. A quarter turn of -90 degrees with sweep set
    // becomes 270, the long way round.
    if (!sweep && delta > 0) delta -= 2 * Mathf::PI;
    if (sweep && delta < 0) delta += 2 * Mathf::PI;
    // Pieces of at most a quarter turn, each one cubic.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (Mathf::PI / 2) - 1e-9)));
    const double step = delta / pieces;
    // The control distance along the tangent, about 0.5523 for a quarter turn. It is negative when
    // step is, which keeps the controls pointing along the direction of travel.
    const double alpha = 4.0 / 3.0 * std::tan(step / 4);
    // Gives the ellipse's point at angle t and the derivative there, both turned by the axis
    // rotation.
    auto at = [&](double t, double& x, double& y, double& tx, double& ty) {
        const double ex = rx * std::cos(t), ey = ry * std::sin(t);
        x = cx + cosPhi * ex - sinPhi * ey;
        y = cy + sinPhi * ex + cosPhi * ey;
        const double dex = -rx * std::sin(t), dey = ry * std::cos(t);
        tx = cosPhi * dex - sinPhi * dey;
        ty = sinPhi * dex + cosPhi * dey;
    };
    double t = theta;
    double ax, ay, atx, aty;
    at(t, ax, ay, atx, aty);
    for (int i = 0; i < pieces; ++i) {
        const double t2 = t + step;
        double bx, by, btx, bty;
        at(t2, bx, by, btx, bty);
        // The last piece ends on p itself, so rounding leaves no gap before the next segment.
        const Vector2 end = i == pieces - 1 ? p : Vector2(static_cast<float>(bx), static_cast<float>(by));
        CubicTo(Vector2(static_cast<float>(ax + alpha * atx), static_cast<float>(ay + alpha * aty)),
                Vector2(static_cast<float>(bx - alpha * btx), static_cast<float>(by - alpha * bty)), end);
        t = t2;
        ax = bx, ay = by, atx = btx, aty = bty;
    }
}

void VectorPath::Close() {
    // With no contour open, as after a second close in a row, there is nothing to do.
    if (_contourStart < 0 || _contourStart >= static_cast<int>(points.size())) return;
    const Vector2 start = points[static_cast<size_t>(_contourStart)].position;
    // A contour already back at its start gets no extra segment of zero length.
    if (points.back().position != start) LineTo(start);
    // A command after Z starts at the contour's first point.
    _contourStart = -1;
    _restart = start;
}

namespace {

// A cursor over path text. Its reads skip whitespace and commas first, and Number and Flag take no
// characters of a value they refuse.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    void SkipSpace() {
        while (_at < _text.size() && (IsSpace(_text[_at]) || _text[_at] == ',')) ++_at;
    }
    bool AtEnd() {
        SkipSpace();
        return _at >= _text.size();
    }
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    // Does not check for the end, so callers peek first.
    char Take() { return _text[_at++]; }
    size_t position() const { return _at; }
    bool NextIsNumber() {
        SkipSpace();
        const char c = Peek();
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }
    // Reads the longest number from here, which lets values run together as SVG allows: "10-5.5.5"
    // gives 10, -5.5 and .5 in three calls.
    bool Number(float& out) {
        SkipSpace();
        const size_t start = _at;
        if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
        bool digits = false;
        while (_at < _text.size() && IsDigit(_text[_at])) ++_at, digits = true;
        if (_at < _text.size() && _text[_at] == '.') {
            ++_at;
            while (_at < _text.size() && IsDigit(_text[_at])) ++_at, digits = true;
        }
        if (!digits) {
            _at = start;
            return false;
        }
        // The exponent is taken only if digits follow it; otherwise the e stays in the text as the
        // next character.
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            size_t e = _at + 1;
            if (e < _text.size() && (_text[e] == '+' || _text[e] == '-')) ++e;
            if (e < _text.size() && IsDigit(_text[e])) {
                while (e < _text.size() && IsDigit(_text[e])) ++e;
                _at = e;
            }
        }
        // strtod needs a terminated string, which a view into the path data is not.
        const std::string number(_text.substr(start, _at - start));
        const double value = std::strtod(number.c_str(), nullptr);
        // The limit keeps the value well inside a float's range, so the cast below cannot
        // overflow.
        if (!std::isfinite(value) || std::fabs(value) > 1e30) {
            _at = start;
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }
    // An arc flag: one character, 0 or 1, with nothing needed after it.
    bool Flag(bool& out) {
        // Since a flag is a single character, "0110" in an arc reads as the flags 0 and 1 and then
        // the number 10.
        SkipSpace();
        if (Peek() != '0' && Peek() != '1') return false;
        out = Take() == '1';
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    std::string_view _text;
    size_t _at = 0;
};

// Returns false so a caller can report and leave in one statement; a null error skips the message.
bool Fail(std::string* error, const std::string& what, size_t at) {
    if (error) *error = what + " at offset " + std::to_string(at);
    return false;
}

}  // namespace

// Adds to the path as it reads, so on failure the segments before the faulty command are already
// in it.
bool SvgPath::Parse(std::string_view data, VectorPath& path, std::string* error) {
    Reader in(data);
    char command = '\0';
    Vector2 current, start, lastControl;
    char lastCommand = '\0';
    while (!in.AtEnd()) {
        const char c = in.Peek();
        // Without a new letter the last command runs again on the next numbers: "L 1 1 2 2" draws
        // two lines.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            command = in.Take();
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(command) == std::string_view::npos)
                return Fail(error, std::string("unknown path command '") + command + "'", in.position() - 1);
        } else if (command == '\0') {
            return Fail(error, "path data must start with a command", in.position());
        } else if (command == 'Z' || command == 'z') {
            // A close takes no numbers, so repeating it would leave the cursor in place and the
            // loop would never end.
            return Fail(error, "numbers after a close command", in.position());
        }
        const bool relative = command >= 'a' && command <= 'z';
        const char upper = static_cast<char>(relative ? command - 32 : command);
        // Fixed before current moves, so the controls and the end of a relative curve all count
        // from the point where it starts.
        const Vector2 base = relative ? current : Vector2::zero();
        auto numbers = [&](float* out, int count) {
            for (int i = 0; i < count; ++i)
                if (!in.Number(out[i])) return false;
            return true;
        };
        float v[7];
        switch (upper) {
            case 'Z':
                path.Close();
                // Relative commands after a close count from the contour's start, matching where
                // the path itself resumes.
                current = start;
                lastCommand = 'Z';
                continue;
            case 'M':
                if (!numbers(v, 2)) return Fail(error, "a move needs two numbers", in.position());
                current = base + Vector2(v[0], v[1]);
                start = current;
                path.MoveTo(current);
                // Pairs after a move are lines.
                command = relative ? 'l' : 'L';
                lastCommand = 'M';
                continue;
            case 'L':
                if (!numbers(v, 2)) return Fail(error, "a line needs two numbers", in.position());
                current = base + Vector2(v[0], v[1]);
                path.LineTo(current);
                break;
            case 'H':
                if (!numbers(v, 1)) return Fail(error, "a horizontal line needs a number", in.position());
                current = Vector2(relative ? current.x + v[0] : v[0], current.y);
                path.LineTo(current);
                break;
            case 'V':
                if (!numbers(v, 1)) return Fail(error, "a vertical line needs a number", in.position());
                current = Vector2(current.x, relative ? current.y + v[0] : v[0]);
                path.LineTo(current);
                break;
            case 'C': {
                if (!numbers(v, 6)) return Fail(error, "a cubic needs six numbers", in.position());
                const Vector2 c1 = base + Vector2(v[0], v[1]), c2 = base + Vector2(v[2], v[3]);
                current = base + Vector2(v[4], v[5]);
                path.CubicTo(c1, c2, current);
                lastControl = c2;
                break;
            }
            case 'S': {
                if (!numbers(v, 4)) return Fail(error, "a smooth cubic needs four numbers", in.position());
                // The first control mirrors the previous cubic's second one through the current
                // point: at (10,0) with the last control (8,3) it is (12,-3). After other commands
                // there is nothing to mirror and it sits on the current point.
                const Vector2 c1 = (lastCommand == 'C' || lastCommand == 'S') ? current * 2.0f - lastControl : current;
                const Vector2 c2 = base + Vector2(v[0], v[1]);
                current = base + Vector2(v[2], v[3]);
                path.CubicTo(c1, c2, current);
                lastControl = c2;
                break;
            }
            case 'Q': {
                if (!numbers(v, 4)) return Fail(error, "a quadratic needs four numbers", in.position());
                const Vector2 q = base + Vector2(v[0], v[1]);
                current = base + Vector2(v[2], v[3]);
                path.QuadTo(q, current);
                lastControl = q;
                break;
            }
            case 'T': {
                if (!numbers(v, 2)) return Fail(error, "a smooth quadratic needs two numbers", in.position());
                const Vector2 q = (lastCommand == 'Q' || lastCommand == 'T') ? current * 2.0f - lastControl : current;
                current = base + Vector2(v[0], v[1]);
                path.QuadTo(q, current);
                // The derived control is kept too, so a run of T commands mirrors each from the
                // one before.
                lastControl = q;
                break;
            }
            case 'A': {
                bool large = false, sweep = false;
                // The reads run left to right and stop at the first failure, which matches the
                // order of the text: radii, rotation, flags, point.
                if (!numbers(v, 3) || !in.Flag(large) || !in.Flag(sweep) || !numbers(v + 3, 2))
                    return Fail(error, "an arc needs radii, a rotation, two flags and a point", in.position());
                current = base + Vector2(v[3], v[4]);
                path.ArcTo(Vector2(v[0], v[1]), v[2], large, sweep, current);
                break;
            }
            default: break;
        }
        // Stored in upper case so that S and T recognise relative curves before them as well.
        lastCommand = upper;
    }
    return true;
}

}  // namespace engine::vector
