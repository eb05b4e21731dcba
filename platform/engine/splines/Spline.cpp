/*
 * Evaluates a curve by percent and measures it by length. EvaluatePosition turns a percent into a
 * segment and a place within it, and PositionAt applies the formula of the curve's kind. Rebuild
 * stores positions at even percents with their running length, and LengthUpTo, Travel and Project
 * start from those tables. Evaluation reads the points directly and so follows an edit at once,
 * while the tables stay as they were until Rebuild runs again.
 */
#include "engine/splines/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine::splines {
namespace {

Vector3 Lerp(const Vector3& a, const Vector3& b, double t) { return a + (b - a) * static_cast<float>(t); }

}  // namespace

int Spline::segmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // Repeating the end points gives a BSpline two extra segments: 4 points make 5, against 3 for
    // the other kinds.
    return type == Type::BSpline ? n + 1 : n - 1;
}

Vector3 Spline::PositionAt(int segment, double t) const {
    const int n = static_cast<int>(points.size());
    // Clamping lets the formulas ask for neighbours beyond either end. It needs at least one
    // point, which holds because EvaluatePosition comes here only when there are segments.
    auto at = [&](int i) -> const Vector3& { return points[static_cast<size_t>(std::clamp(i, 0, n - 1))].position; };
    const float u = static_cast<float>(t), u2 = u * u, u3 = u2 * u;
    switch (type) {
        case Type::Linear: return Lerp(at(segment), at(segment + 1), t);
        case Type::Bezier: {
            const SplinePoint& a = points[static_cast<size_t>(segment)];
            const SplinePoint& b = points[static_cast<size_t>(segment + 1)];
            const float v = 1.0f - u;
            // The handles are used as positions, not as offsets from their points: a's tangent2
            // leads out and b's tangent leads in. At t = 0.5 the weights are 1/8, 3/8, 3/8 and
            // 1/8.
            return a.position * (v * v * v) + a.tangent2 * (3 * v * v * u) + b.tangent * (3 * v * u * u) + b.position * (u3);
        }
        case Type::BSpline: {
            // The points with the first and last repeated twice more, so the curve starts and
            // ends on them.
            const Vector3& p0 = at(segment - 2);
            const Vector3& p1 = at(segment - 1);
            const Vector3& p2 = at(segment);
            const Vector3& p3 = at(segment + 1);
            // With 4 points, segment 0 reads points 0, 0, 0 and 1. At u = 0 the weights are 1, 4,
            // 1 and 0 sixths, all on point 0, so the curve starts there.
            return (p0 * (-u3 + 3 * u2 - 3 * u + 1) + p1 * (3 * u3 - 6 * u2 + 4) + p2 * (-3 * u3 + 3 * u2 + 3 * u + 1) + p3 * u3) / 6.0f;
        }
        case Type::Hermite:
        default: {
            const Vector3& p1 = at(segment);
            const Vector3& p2 = at(segment + 1);
            // End tangents mirror the neighbour, so the ends are not pulled.
            const Vector3 p0 = segment == 0 ? p1 * 2.0f - p2 : at(segment - 1);
            const Vector3 p3 = segment + 2 >= n ? p2 * 2.0f - p1 : at(segment + 2);
            // Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is half of p2 - p0, which the
            // segment before shares, so the two join smoothly.
            return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
        }
    }
}

Vector3 Spline::EvaluatePosition(double percent) const {
    const int segments = segmentCount();
    // With no segment to evaluate, a single point is the whole curve, and no points give zero.
    if (segments == 0) return points.empty() ? Vector3::zero() : points.front().position;
    const double scaled = std::clamp(percent, 0.0, 1.0) * segments;
    // Percent 1 would land one past the end: with 3 segments, scaled is 3, and the minimum makes
    // it segment 2 with t = 1.
    const int segment = std::min(static_cast<int>(scaled), segments - 1);
    return PositionAt(segment, scaled - segment);
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample;
    percent = std::clamp(percent, 0.0, 1.0);
    sample.percent = percent;
    sample.position = EvaluatePosition(percent);
    const int n = static_cast<int>(points.size());
    if (n == 0) return sample;
    // Colour, normal and size between the two points the percent lies between.
    const double along = percent * (n - 1);
    // Counted over the points, not the segments, since a BSpline has more segments than gaps. With
    // 4 points, percent 0.5 gives along = 1.5, halfway between points 1 and 2. A single point is
    // blended with itself.
    const int i = std::min(static_cast<int>(along), std::max(0, n - 2));
    const double t = n > 1 ? along - i : 0.0;
    const SplinePoint& a = points[static_cast<size_t>(i)];
    const SplinePoint& b = points[static_cast<size_t>(std::min(i + 1, n - 1))];
    sample.color = Color::LerpUnclamped(a.color, b.color, static_cast<float>(t));
    sample.size = a.size + (b.size - a.size) * static_cast<float>(t);
    const Vector3 up = Lerp(a.normal, b.normal, t).normalized();
    // Opposite normals can cancel out halfway; the sample then keeps the up it was created with.
    if (up.sqrMagnitude() > 0) sample.up = up;
    // The way it runs, from a short step either side.
    const double step = 1e-4;
    const Vector3 ahead = EvaluatePosition(std::min(1.0, percent + step)), behind = EvaluatePosition(std::max(0.0, percent - step));
    const Vector3 forward = (ahead - behind).normalized();
    // If the positions either side coincide there is no direction to take, so the line between the
    // two points stands in.
    if (forward.sqrMagnitude() > 0) sample.forward = forward;
    else if (n > 1) sample.forward = (b.position - a.position).normalized();
    return sample;
}

void Spline::Rebuild() {
    _samples.clear();
    _lengths.clear();
    const int segments = segmentCount();
    if (segments == 0) return;
    const int rate = std::max(1, sampleRate);
    // 4 Hermite points at rate 10 make 30 steps, and the loop below stores 31 samples to include
    // both ends.
    const int count = segments * rate;
    _samples.reserve(static_cast<size_t>(count) + 1);
    _lengths.reserve(static_cast<size_t>(count) + 1);
    float length = 0;
    for (int k = 0; k <= count; ++k) {
        const Vector3 p = EvaluatePosition(static_cast<double>(k) / count);
        // Adds up straight chords, so the lengths never decrease, which the binary search in
        // Travel relies on.
        if (!_samples.empty()) length += Vector3::Distance(_samples.back(), p);
        _samples.push_back(p);
        _lengths.push_back(length);
    }
}

float Spline::LengthUpTo(double percent) const {
    if (_samples.size() < 2) return 0.0f;
    percent = std::clamp(percent, 0.0, 1.0);
    const double scaled = percent * static_cast<double>(_samples.size() - 1);
    // Stops at the second-last sample, so percent 1 measures the whole last step from there.
    const size_t index = std::min(static_cast<size_t>(scaled), _samples.size() - 2);
    // The part of the sample step up to the percent, measured on the curve.
    return _lengths[index] + Vector3::Distance(_samples[index], EvaluatePosition(percent));
}

float Spline::CalculateLength(double from, double to) const {
    if (from > to) std::swap(from, to);
    // Swapping gives one result for either order, and the floor of 0 absorbs small errors from
    // measuring with chords.
    return std::max(0.0f, LengthUpTo(to) - LengthUpTo(from));
}

double Spline::Travel(double start, float distance, bool backward) const {
    // Without samples, or with a distance of 0 or less, the start itself is the answer; a negative
    // distance does not turn the direction round.
    if (_samples.size() < 2 || distance <= 0.0f) return std::clamp(start, 0.0, 1.0);
    const float total = _lengths.back();
    const float target = LengthUpTo(start) + (backward ? -distance : distance);
    if (target >= total) return 1.0;
    if (target <= 0.0f) return 0.0;
    // The sample step holding the length, then the percent within it.
    const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), target);
    // The target is below the total here, so a greater length exists and index + 1 is valid. With
    // lengths 0, 2, 4 and 6 and a target of 3, index is 1 and within is 0.5, which gives percent
    // 0.5.
    const size_t index = static_cast<size_t>(std::max<std::ptrdiff_t>(1, upper - _lengths.begin())) - 1;
    const float span = _lengths[index + 1] - _lengths[index];
    const double within = span > 0 ? (target - _lengths[index]) / span : 0.0;
    return std::clamp(SamplePercent(index) + within * (SamplePercent(index + 1) - SamplePercent(index)), 0.0, 1.0);
}

void Spline::Project(const Vector3& point, SplineSample& result, double from, double to) const {
    if (from > to) std::swap(from, to);
    from = std::clamp(from, 0.0, 1.0), to = std::clamp(to, 0.0, 1.0);
    if (_samples.size() < 2) {
        // Without samples there is no search, and the start of the window is the result.
        result = Evaluate(from);
        return;
    }
    // The nearest point of the sample chords inside the window…
    const double steps = static_cast<double>(_samples.size() - 1);
    // Rounded outwards so that steps partly inside the window count: with 30 steps, 0.25 to 0.75
    // covers samples 7 to 23.
    const size_t first = static_cast<size_t>(std::floor(from * steps));
    const size_t last = std::min(static_cast<size_t>(std::ceil(to * steps)), _samples.size() - 1);
    double best = from;
    float bestDistance = Vector3::Distance(point, EvaluatePosition(from));
    for (size_t i = first; i < last; ++i) {
        const Vector3 a = _samples[i], b = _samples[i + 1];
        const Vector3 ab = b - a;
        const float lengthSquared = ab.sqrMagnitude();
        const float t = lengthSquared > 0 ? std::clamp(Vector3::Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        // A chord at the edge may reach outside the window, so its percent is clamped back. The
        // distance is then taken on the curve, as the chord only suggests the place.
        const double percent = std::clamp((static_cast<double>(i) + t) / steps, from, to);
        const float distance = Vector3::Distance(point, EvaluatePosition(percent));
        if (distance < bestDistance) bestDistance = distance, best = percent;
    }
    {
        const float distance = Vector3::Distance(point, EvaluatePosition(to));
        if (distance < bestDistance) bestDistance = distance, best = to;
    }
    // …then refined on the curve, within a sample step either side.
    double lo = std::max(from, best - 1.0 / steps), hi = std::min(to, best + 1.0 / steps);
    // Each pass drops the third of the range beyond the farther probe, so 24 passes leave about
    // 0.00006 of it.
    for (int k = 0; k < 24; ++k) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (Vector3::Distance(point, EvaluatePosition(a)) < Vector3::Distance(point, EvaluatePosition(b))) hi = b;
        else lo = a;
    }
    const double refined = (lo + hi) * 0.5;
    // The distance may dip more than once in this range and the search may settle in the wrong
    // dip, so its result counts only if it is nearer.
    if (Vector3::Distance(point, EvaluatePosition(refined)) < bestDistance) best = refined;
    result = Evaluate(best);
}

}  // namespace engine::splines
