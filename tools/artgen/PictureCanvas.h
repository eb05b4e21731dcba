#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace artgen {

// A point in a picture's pixels, (0, 0) at the bottom-left corner, y upwards.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// The signed distance, in pixels, from a point to a shape's edge: negative inside.
using Shape = std::function<float(Point)>;
// The colour of a shape at a point (straight alpha).
using Paint = std::function<engine::Color(Point)>;

// A picture drawn from shapes: each is laid over what is there, its edge smoothed over one
// pixel. Nothing random goes in, so a run draws the same pictures as the last.
class PictureCanvas {
public:
    PictureCanvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    // The shape in the paint, laid over the picture; `softness` widens the smoothed edge (a
    // shadow), `opacity` scales the paint's alpha.
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f, float opacity = 1.0f);
    void Fill(const Shape& shape, const engine::Color& color, float softness = 1.0f, float opacity = 1.0f);

    engine::Color At(int x, int y) const { return _pixels[static_cast<size_t>(y * _width + x)]; }
    // The picture as an engine texture, to encode.
    engine::Texture2D ToTexture() const;

    // Shapes.
    static Shape RoundedBox(Point center, float halfWidth, float halfHeight, float radius);
    static Shape Circle(Point center, float radius);
    // A closed polygon through the points (either winding; crossing edges leave holes).
    static Shape Polygon(std::vector<Point> points);
    // A stroke from a to b with round ends, `radius` thick on either side.
    static Shape Capsule(Point a, Point b, float radius);
    // A stroke along a polyline.
    static Shape Polyline(std::vector<Point> points, float radius);
    // The lens where two circles overlap.
    static Shape Intersection(Shape a, Shape b);
    static Shape Union(Shape a, Shape b);
    // What is in `a` and not in `b`.
    static Shape Difference(Shape a, Shape b);
    // The shape shrunk by `by` pixels all round (grown when negative).
    static Shape Inset(Shape shape, float by);
    static Shape Ring(Shape shape, float halfThickness);
    // The shape turned by `degrees` (counter-clockwise) about a point.
    static Shape Rotated(Shape shape, Point about, float degrees);

    // A colour that runs from `bottom` at y0 to `top` at y1.
    static Paint VerticalGradient(engine::Color bottom, float y0, engine::Color top, float y1);

private:
    int _width;
    int _height;
    std::vector<engine::Color> _pixels;
};

}  // namespace artgen
