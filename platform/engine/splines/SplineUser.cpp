/*
 * Ties a component to a spline's rebuild event, so that its own Rebuild runs when the spline is
 * rebuilt. Listen is the one place that subscribes and unsubscribes, and _listening keeps it from
 * doing either twice.
 */
#include "engine/splines/SplineUser.h"

#include <algorithm>

namespace engine::splines {

void SplineUser::Listen(bool listen) {
    if (listen == _listening) return;
    if (SplineComputer* computer = _spline.get()) {
        if (listen) computer->onRebuild().Add(Bind(this, &SplineUser::HandleRebuild));
        else computer->onRebuild().Remove(Bind(this, &SplineUser::HandleRebuild));
    }
    // Stays false without a spline, so that a later Listen(true) still subscribes once there is
    // one.
    _listening = listen && _spline;
}

void SplineUser::SetSpline(SplineComputer* spline) {
    const bool listening = _listening;
    // Must come before the assignment, since Listen unsubscribes from whatever _spline refers to.
    Listen(false);
    _spline = spline;
    if (listening || isActiveAndEnabled()) Listen(true);
    if (isActiveAndEnabled()) Rebuild();
}

void SplineUser::SetClipRange(double from, double to) {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    // For example (0.8, 0.3) becomes the empty range (0.3, 0.3). Keeping from at or below to is
    // also what std::clamp needs when a user clamps a percent to the range.
    if (from > to) from = to;
    if (from == _clipFrom && to == _clipTo) return;
    _clipFrom = from;
    _clipTo = to;
    Rebuild();
}

SplineSample SplineUser::Evaluate(double percent) const { return _spline ? _spline->Evaluate(percent) : SplineSample(); }

float SplineUser::CalculateLength(double from, double to) const { return _spline ? _spline->CalculateLength(from, to) : 0.0f; }

void SplineUser::Project(const Vector3& point, SplineSample& result, double from, double to) const {
    if (_spline) _spline->Project(point, result, from, to);
    else result = SplineSample();
}

void SplineUser::OnEnable() {
    Listen(true);
    Rebuild();
}

void SplineUser::OnDisable() { Listen(false); }

void SplineUser::OnDestroy() { Listen(false); }

void SplineUser::CopyUserTo(SplineUser& copy) const {
    copy._spline = _spline;
    copy._clipFrom = _clipFrom;
    copy._clipTo = _clipTo;
}

}  // namespace engine::splines
