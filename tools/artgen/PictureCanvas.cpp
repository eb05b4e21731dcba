/*
 * Draws by sampling signed distance functions. The shape builders return closures that own their
 * inputs and can be nested, so a cut-out or outline is just arithmetic on another shape's
 * distance. Fill samples a shape at pixel centres, asks the paint for a colour only where there is
 * coverage, and blends into _pixels, so later fills cover earlier ones. ToTexture then rounds the
 * accumulated floats to bytes.
 */
#include "PictureCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture2D.h"

namespace artgen {
namespace {

constexpr float Pi = 3.14159265358979323846f;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float SegmentDistance(Point p, Point a, Point b) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float px = p.x - a.x, py = p.y - a.y;
    const float lengthSquared = bx * bx + by * by;
    // Clamping measures points beyond an end to that end, which rounds the ends of strokes. A
    // zero-length segment takes t = 0 and acts as the point a, avoiding a division by zero.
    const float t = lengthSquared > 0.0f ? std::clamp((px * bx + py * by) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(px - bx * t, py - by * t);
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width * height), engine::Color::clear()) {}

void PictureCanvas::Fill(const Shape& shape, const Paint& paint, float softness, float opacity) {
    const float band = std::max(1.0f, softness);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape(p);
            // The band straddles the edge: d = 0 gives half coverage, and with softness 8 a point
            // 2 pixels outside still gets 0.5 - 2/8 = 0.25.
            const float coverage = std::clamp(0.5f - d / band, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const engine::Color source = paint(p);
            const float a = std::clamp(source.a * coverage * opacity, 0.0f, 1.0f);
            engine::Color& under = _pixels[static_cast<size_t>(y * _width + x)];
            // Straight alpha, source over what is there.
            const float outA = a + under.a * (1.0f - a);
            if (outA <= 0.0f) continue;
            // Colours are weighted by alpha, then divided by outA: alpha 0.5 over 0.5 gives outA
            // 0.75 and weights of 2/3 and 1/3. The check above keeps the divisor positive.
            auto mix = [&](float s, float u) { return (s * a + u * under.a * (1.0f - a)) / outA; };
            under = engine::Color(mix(source.r, under.r), mix(source.g, under.g), mix(source.b, under.b), outA);
        }
    }
}

void PictureCanvas::Fill(const Shape& shape, const engine::Color& color, float softness, float opacity) {
    Fill(shape, [color](Point) { return color; }, softness, opacity);
}

engine::Texture2D PictureCanvas::ToTexture() const {
    engine::Texture2D texture(_width, _height);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const engine::Color c = At(x, y);
            texture.SetPixel(x, y, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
        }
    return texture;
}

Shape PictureCanvas::RoundedBox(Point center, float halfWidth, float halfHeight, float radius) {
    return [=](Point p) {
        const float qx = std::fabs(p.x - center.x) - halfWidth + radius;
        const float qy = std::fabs(p.y - center.y) - halfHeight + radius;
        // With half sizes 10 and radius 4, (10, 0) from the centre gives q = (4, -6) and distance
        // 4 + 0 - 4 = 0, while the corner (10, 10) gives 5.66 - 4 = 1.66, outside.
        return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape PictureCanvas::Circle(Point center, float radius) {
    return [=](Point p) { return Length(p.x - center.x, p.y - center.y) - radius; };
}

Shape PictureCanvas::Polygon(std::vector<Point> points) {
    return [points = std::move(points)](Point p) {
        float nearest = 1e9f;
        bool inside = false;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            // The first test skips horizontal edges, so the division never sees b.y equal to a.y.
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Even-odd: a ray to the right crosses the edge.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape PictureCanvas::Capsule(Point a, Point b, float radius) {
    return [=](Point p) { return SegmentDistance(p, a, b) - radius; };
}

Shape PictureCanvas::Polyline(std::vector<Point> points, float radius) {
    return [points = std::move(points), radius](Point p) {
        float best = 1e9f;
        // Fewer than two points leave best huge, so nothing is drawn, not even a dot.
        for (size_t i = 1; i < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
        return best - radius;
    };
}

Shape PictureCanvas::Intersection(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), b(p)); };
}

Shape PictureCanvas::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return std::min(a(p), b(p)); };
}

Shape PictureCanvas::Difference(Shape a, Shape b) {
    // Negating b's distance swaps its inside and outside.
    return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), -b(p)); };
}

Shape PictureCanvas::Inset(Shape shape, float by) {
    return [shape = std::move(shape), by](Point p) { return shape(p) + by; };
}

Shape PictureCanvas::Ring(Shape shape, float halfThickness) {
    // The band is centred on the edge, so it also reaches halfThickness outside the original
    // shape.
    return [shape = std::move(shape), halfThickness](Point p) { return std::fabs(shape(p)) - halfThickness; };
}

Shape PictureCanvas::Rotated(Shape shape, Point about, float degrees) {
    // The sample point is turned backwards instead of the shape, hence the minus sign. The sine
    // and cosine are computed once, not per pixel.
    const float c = std::cos(-degrees * Pi / 180.0f), s = std::sin(-degrees * Pi / 180.0f);
    return [shape = std::move(shape), about, c, s](Point p) {
        const float x = p.x - about.x, y = p.y - about.y;
        return shape({about.x + x * c - y * s, about.y + x * s + y * c});
    };
}

Paint PictureCanvas::VerticalGradient(engine::Color bottom, float y0, engine::Color top, float y1) {
    return [=](Point p) {
        // Colours hold steady beyond both ends, and equal ends give bottom throughout.
        const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return engine::Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                             bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
    };
}

}  // namespace artgen
