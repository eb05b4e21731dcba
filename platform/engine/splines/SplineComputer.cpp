/*
 * Keeps the points being edited apart from the points the curve is made of, and turns the latter
 * into a world-space curve on demand. SetPoints and SetPoint change only the edited list; Rebuild
 * copies it over and then tells the listeners. Curve queries go through World(), which remakes its
 * cached curve when something it depends on has changed.
 */
#include "engine/splines/SplineComputer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::splines {

// Tangents are handle positions, not directions, so they take the full transform like the
// position. The normal is a direction: translation must not touch it, and scale would change its
// length, hence the normalising. Type, colour and size pass through unchanged.
SplinePoint SplineComputer::Moved(const SplinePoint& point, const Matrix4x4& matrix) const {
    SplinePoint moved = point;
    moved.position = matrix.MultiplyPoint3x4(point.position);
    moved.tangent = matrix.MultiplyPoint3x4(point.tangent);
    moved.tangent2 = matrix.MultiplyPoint3x4(point.tangent2);
    moved.normal = matrix.MultiplyVector(point.normal).normalized();
    return moved;
}

void SplineComputer::SetSpace(Space space) {
    if (space == _space) return;
    // GetPoints converts from the old _space, so that may change only afterwards. _built has to
    // follow, because World() reads it by _space.
    _points = GetPoints(space);
    _built = _points;
    _space = space;
    _worldStale = true;
}

void SplineComputer::SetPoints(std::vector<SplinePoint> points, Space space) {
    if (space == _space) {
        _points = std::move(points);
        return;
    }
    // The points are kept in the other space than the one given, so this is the reverse of the
    // matrix in GetPoints.
    const Matrix4x4 matrix = space == Space::World ? transform()->worldToLocalMatrix() : transform()->localToWorldMatrix();
    _points.clear();
    for (const SplinePoint& p : points) _points.push_back(Moved(p, matrix));
}

std::vector<SplinePoint> SplineComputer::GetPoints(Space space) const {
    if (space == _space) return _points;
    const Matrix4x4 matrix = space == Space::World ? transform()->localToWorldMatrix() : transform()->worldToLocalMatrix();
    std::vector<SplinePoint> out;
    out.reserve(_points.size());
    for (const SplinePoint& p : _points) out.push_back(Moved(p, matrix));
    return out;
}

SplinePoint SplineComputer::GetPoint(int index, Space space) const {
    if (index < 0 || index >= pointCount()) return SplinePoint();
    const SplinePoint& p = _points[static_cast<size_t>(index)];
    if (space == _space) return p;
    return Moved(p, space == Space::World ? transform()->localToWorldMatrix() : transform()->worldToLocalMatrix());
}

void SplineComputer::SetPoint(int index, const SplinePoint& point, Space space) {
    if (index < 0) return;
    if (index >= pointCount()) _points.resize(static_cast<size_t>(index) + 1, point);
    _points[static_cast<size_t>(index)] =
        space == _space ? point : Moved(point, space == Space::World ? transform()->worldToLocalMatrix() : transform()->localToWorldMatrix());
}

void SplineComputer::Rebuild() {
    _built = _points;
    _worldStale = true;
    // Comes last, so that a listener that queries the spline already gets the new points.
    _onRebuild.Invoke();
}

const Spline& SplineComputer::World() const {
    const Matrix4x4 matrix = _space == Space::Local ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    // A new type or sample rate shows at the next query without Rebuild, while edited points wait
    // for it. With points in world space the matrix is identity, so moving the object remakes
    // nothing.
    if (_worldStale || _world.type != _type || _world.sampleRate != _sampleRate || !(matrix == _builtWith)) {
        _world.type = _type;
        _world.sampleRate = _sampleRate;
        _world.points.clear();
        for (const SplinePoint& p : _built) _world.points.push_back(_space == Space::Local ? Moved(p, matrix) : p);
        _world.Rebuild();
        _builtWith = matrix;
        _worldStale = false;
    }
    return _world;
}

SplineSample SplineComputer::Evaluate(double percent) const { return World().Evaluate(percent); }
Vector3 SplineComputer::EvaluatePosition(double percent) const { return World().EvaluatePosition(percent); }
float SplineComputer::CalculateLength(double from, double to) const { return World().CalculateLength(from, to); }
double SplineComputer::Travel(double start, float distance, bool backward) const { return World().Travel(start, distance, backward); }
void SplineComputer::Project(const Vector3& point, SplineSample& result, double from, double to) const {
    World().Project(point, result, from, to);
}

Component* SplineComputer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<SplineComputer>();
    clone->_type = _type;
    clone->_sampleRate = _sampleRate;
    clone->_space = _space;
    // Both lists are copied, so that edits not yet rebuilt stay pending in the clone too.
    clone->_points = _points;
    clone->_built = _built;
    return clone;
}

}  // namespace engine::splines
