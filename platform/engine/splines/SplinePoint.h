#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine::splines {

// One point a spline is made of: where it is, how it carries its neighbours' curve through
// (its two tangents are the Bezier handles before and after it, in the same space as its
// position), and what the spline has there: a colour, a normal (the way the drawn mesh faces)
// and a size (the drawn width).
struct SplinePoint {
    enum class Type { SmoothMirrored = 0, Broken = 1, SmoothFree = 2 };

    Type type = Type::SmoothMirrored;
    Vector3 position;
    Color color = Color::white();
    Vector3 normal = Vector3(0.0f, 0.0f, -1.0f);
    float size = 1.0f;
    Vector3 tangent;   // the handle it is reached by
    Vector3 tangent2;  // the handle it is left by

    SplinePoint() = default;
    explicit SplinePoint(const Vector3& at) : position(at), tangent(at), tangent2(at) {}
    SplinePoint(const Vector3& at, float width) : position(at), size(width), tangent(at), tangent2(at) {}
    friend bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

// What a spline has at one percent: where, which way it runs, the interpolated colour, normal
// and size, and the percent itself.
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3(0.0f, 0.0f, 1.0f);
    Vector3 up = Vector3(0.0f, 0.0f, -1.0f);
    Color color = Color::white();
    float size = 1.0f;
    double percent = 0.0;
};

}  // namespace engine::splines
