/*
 * Turns a start and a list of points into a path read by fraction of its length, so that equal
 * steps in fraction cover about equal distances even where points are unevenly spaced. Build
 * stores the points and a table of running lengths; PointAt searches that table and has
 * SegmentPoint work out the position. Until Build has run, or after Clear, PointAt gives zero.
 */
#include "tween/TweenPath.h"

#include <algorithm>

#include "tween/Shortcuts.h"

namespace tween {

void TweenPath::Clear() {
    _points.clear();
    _pending.clear();
    _lengths.clear();
}

void TweenPath::Build(const engine::Vector3& start, const engine::Vector3* points, size_t count, PathType type,
                      int resolution) {
    _points.clear();
    _points.push_back(start);
    for (size_t i = 0; i < count; ++i) {
        // A point equal to the one before is dropped, as its segment would have no length. The
        // start always stays, so the segment count below can't wrap.
        if (points[i] != _points.back()) _points.push_back(points[i]);
    }
    _curved = type == PathType::CatmullRom && _points.size() > 2;
    _samplesPerSegment = _curved ? std::max(1, resolution) : 1;
    _lengths.clear();
    _lengths.push_back(0.0f);
    const size_t segments = _points.size() - 1;
    engine::Vector3 previous = _points[0];
    for (size_t s = 0; s < segments; ++s) {
        // Entry s * _samplesPerSegment + k holds the length up to sample k of segment s; PointAt
        // divides by the same number to get back to the segment.
        for (int k = 1; k <= _samplesPerSegment; ++k) {
            const auto point = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(_samplesPerSegment));
            _lengths.push_back(_lengths.back() + engine::Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

engine::Vector3 TweenPath::SegmentPoint(size_t segment, float u) const {
    const auto& p1 = _points[segment];
    const auto& p2 = _points[segment + 1];
    if (!_curved) return engine::Vector3::LerpUnclamped(p1, p2, u);
    // The ends are continued by reflecting their neighbour, so the curve leaves the first point
    // and reaches the last one heading along their segment.
    const auto p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
    const auto p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments meet.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

engine::Vector3 TweenPath::PointAt(float fraction) const {
    if (_points.empty()) return engine::Vector3::zero();
    if (_points.size() == 1 || fraction <= 0.0f) return _points.front();
    if (fraction >= 1.0f) return _points.back();
    const float total = _lengths.back();
    if (total <= 0.0f) return _points.back();
    const float wanted = fraction * total;
    // The first sample at or beyond the length wanted; the point lies in the sample before it.
    const auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), wanted);
    const size_t sample = static_cast<size_t>(it - _lengths.begin());  // >= 1
    const float before = _lengths[sample - 1];
    const float span = _lengths[sample] - before;
    const float within = span > 0.0f ? (wanted - before) / span : 0.0f;
    // With points at x = 0, 1 and 4 on straight lines, the lengths are 0, 1, 4. Fraction 0.5 wants
    // 2, which finds sample 2: segment 1, k = 0, u = 1/3, so x = 2.
    const size_t segment = (sample - 1) / static_cast<size_t>(_samplesPerSegment);
    const int k = static_cast<int>((sample - 1) % static_cast<size_t>(_samplesPerSegment));
    const float u = (static_cast<float>(k) + within) / static_cast<float>(_samplesPerSegment);
    return SegmentPoint(segment, u);
}

}  // namespace tween
