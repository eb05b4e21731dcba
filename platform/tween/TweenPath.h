#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace tween {

enum class PathType : uint8_t;

// A path through points, walked at a steady speed: a table of lengths measured along it
// (`resolution` samples per segment of a curve) maps a fraction of the whole length to a
// point. Its vectors keep their capacity when it is built again, so a pooled path stops
// allocating once it has held its longest path.
class TweenPath {
public:
    // Takes `start` and then the points, leaving out each point equal to the one before it.
    void Build(const engine::Vector3& start, const engine::Vector3* points, size_t count, PathType type,
               int resolution);
    void Clear();

    // The point at a fraction of the length; fractions outside [0, 1] give the ends.
    engine::Vector3 PointAt(float fraction) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    const std::vector<engine::Vector3>& points() const { return _points; }

    // Waypoints given to a tween before it starts, kept here until it does.
    std::vector<engine::Vector3>& pending() { return _pending; }

private:
    engine::Vector3 SegmentPoint(size_t segment, float u) const;

    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _pending;
    std::vector<float> _lengths;  // cumulative, one per sample, _lengths[0] = 0
    int _samplesPerSegment = 1;
    bool _curved = false;
};

}  // namespace tween
