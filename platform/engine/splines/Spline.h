#pragma once

#include <vector>

#include "engine/splines/SplinePoint.h"

namespace engine::splines {

// A curve through (or near) its points, as a value: evaluation, length and projection. Percent
// 0 is the first point and 1 the last; each stretch between two points takes an equal share of
// the percents, so percent is not length (travel by length through Travel). The kinds:
//   Hermite  passes through every point, its tangents from the neighbours (Catmull-Rom)
//   BSpline  a smooth curve near the points, through the first and the last
//   Bezier   through every point, each stretch shaped by the points' tangents as handles
//   Linear   straight lines between the points
// Length and projection work on samples taken `sampleRate` times per stretch when the spline
// is built (Rebuild, after changing points), refined on the curve itself. Copyable.
class Spline {
public:
    enum class Type { Hermite = 0, BSpline = 1, Bezier = 2, Linear = 3 };

    Type type = Type::Hermite;
    std::vector<SplinePoint> points;
    int sampleRate = 10;

    // Takes the points and kind as they are now; every query below needs it after a change.
    void Rebuild();

    int segmentCount() const;
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    // Length along the curve between two percents (either order gives the length).
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    // The percent reached after travelling `distance` along the curve from `start` (towards 1,
    // or towards 0 when backward), clamped to [0, 1].
    double Travel(double start, float distance, bool backward = false) const;
    // The point of the curve between `from` and `to` nearest to `point`; its percent in
    // result.percent.
    void Project(const Vector3& point, SplineSample& result, double from = 0.0, double to = 1.0) const;

private:
    Vector3 PositionAt(int segment, double t) const;
    // A percent from a place in the samples.
    double SamplePercent(size_t index) const { return _samples.size() > 1 ? static_cast<double>(index) / static_cast<double>(_samples.size() - 1) : 0.0; }
    float LengthUpTo(double percent) const;

    std::vector<Vector3> _samples;
    std::vector<float> _lengths;  // along the samples, from the first
};

}  // namespace engine::splines
