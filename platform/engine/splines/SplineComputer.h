#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/splines/Spline.h"

namespace engine::splines {

// A spline in the scene: its points kept in world space or in its object's space (then the
// spline moves with the object), its kind and sampling. Queries answer in world space, from the
// spline as last built: Rebuild takes changed points and tells the users (onRebuild), which
// rebuild what they draw; moving the object takes effect at the next query. A disabled spline
// still answers; its users stop updating from it. Main thread only.
class SplineComputer : public Behaviour {
public:
    enum class Space { World = 0, Local = 1 };

    Spline::Type type() const { return _type; }
    void SetType(Spline::Type type) { _type = type; }
    int sampleRate() const { return _sampleRate; }
    void SetSampleRate(int rate) { _sampleRate = rate < 1 ? 1 : rate; }
    Space space() const { return _space; }
    // Keeps the points where they are in the world.
    void SetSpace(Space space);

    int pointCount() const { return static_cast<int>(_points.size()); }
    // Points given in `space` (kept in the spline's own space); Rebuild to use them.
    void SetPoints(std::vector<SplinePoint> points, Space space = Space::World);
    std::vector<SplinePoint> GetPoints(Space space = Space::World) const;
    SplinePoint GetPoint(int index, Space space = Space::World) const;
    void SetPoint(int index, const SplinePoint& point, Space space = Space::World);

    void Rebuild();
    // The users rebuild on this.
    Event<>& onRebuild() { return _onRebuild; }

    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    double Travel(double start, float distance, bool backward = false) const;
    void Project(const Vector3& point, SplineSample& result, double from = 0.0, double to = 1.0) const;

    Component* CloneInto(GameObject& copy) const override;

private:
    // The world-space spline, built again when the object moved since.
    const Spline& World() const;
    SplinePoint Moved(const SplinePoint& point, const Matrix4x4& matrix) const;

    Spline::Type _type = Spline::Type::Hermite;
    int _sampleRate = 10;
    Space _space = Space::World;
    std::vector<SplinePoint> _points;  // in _space
    std::vector<SplinePoint> _built;   // as of the last Rebuild, in _space
    Event<> _onRebuild;
    mutable Spline _world;
    mutable Matrix4x4 _builtWith = Matrix4x4::identity();
    mutable bool _worldStale = true;
};

}  // namespace engine::splines
