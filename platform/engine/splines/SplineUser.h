#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineComputer.h"

namespace engine::splines {

// Something that works on a part of a spline: the clip range [clipFrom, clipTo] of its percents.
// While enabled it rebuilds what it makes from the spline whenever the spline is rebuilt, and
// when its clip range changes. Main thread only.
class SplineUser : public Behaviour {
public:
    SplineComputer* spline() const { return _spline.get(); }
    void SetSpline(SplineComputer* spline);

    double clipFrom() const { return _clipFrom; }
    double clipTo() const { return _clipTo; }
    // Each clamped to [0, 1]; `from` above `to` is taken as `to`.
    void SetClipRange(double from, double to);
    void SetClipFrom(double from) { SetClipRange(from, _clipTo); }
    void SetClipTo(double to) { SetClipRange(_clipFrom, to); }

    // On the whole spline (not only the clip range), in world space.
    SplineSample Evaluate(double percent) const;
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    void Project(const Vector3& point, SplineSample& result, double from = 0.0, double to = 1.0) const;

    // Makes again what the user makes from the spline (nothing here).
    virtual void Rebuild() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyUserTo(SplineUser& copy) const;

private:
    void HandleRebuild() { Rebuild(); }
    void Listen(bool listen);

    Ref<SplineComputer> _spline;
    double _clipFrom = 0.0;
    double _clipTo = 1.0;
    bool _listening = false;
};

}  // namespace engine::splines
