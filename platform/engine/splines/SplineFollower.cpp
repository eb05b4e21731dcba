/*
 * Drives an object along a spline by keeping a current percent in _result and placing the object
 * from it. Update turns speed and frame time into a distance for Move, which walks it along the
 * curve, raises the end events and applies the wrap mode. _atEnd lasts between calls, so that
 * resting at an end does not raise its event every frame.
 */
#include "engine/splines/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine::splines {

void SplineFollower::SetFollowSpeed(float speed) {
    // Kept as a magnitude, the sign only picking the direction: -3 gives speed 3 backwards, and a
    // later 2 gives speed 2, still backwards.
    _followSpeed = std::fabs(speed);
    if (speed < 0) _direction = Direction::Backward;
}

void SplineFollower::Place() {
    if (!spline()) return;
    _result = spline()->Evaluate(_result.percent);
    transform()->SetPosition(_result.position);
    if (_applyRotation) transform()->SetRotation(Quaternion::LookRotation(_result.forward, _result.up * -1.0f));
}

void SplineFollower::SetPercent(double percent) {
    _result.percent = std::clamp(percent, clipFrom(), clipTo());
    _atEnd = false;
    Place();
}

void SplineFollower::SetDistance(float distance) {
    if (!spline()) return;
    SetPercent(spline()->Travel(clipFrom(), distance));
}

void SplineFollower::Restart(double percent) { SetPercent(percent); }

void SplineFollower::Move(float distance) {
    if (!spline() || distance <= 0.0f) return;
    // Each turn runs to the clip's end at most, and the rest of the step carries on by the wrap
    // mode. On a clip 10 units long, from 8 with a step of 5, the first turn uses 2 and leaves 3:
    // Loop ends at 3, PingPong at 7 going back, Default at 10. Four turns bound the work on a very
    // short clip; what is left then is dropped.
    for (int turn = 0; turn < 4 && distance > 0.0f; ++turn) {
        const bool backward = _direction == Direction::Backward;
        const double from = _result.percent;
        const double limit = backward ? clipFrom() : clipTo();
        double next = spline()->Travel(from, distance, backward);
        next = backward ? std::max(next, limit) : std::min(next, limit);
        const float travelled = spline()->CalculateLength(from, next);
        _result.percent = next;
        const bool reached = backward ? next <= limit : next >= limit;
        if (!reached) {
            _atEnd = false;
            break;
        }
        if (!_atEnd) {
            _atEnd = true;
            // Placed before the event, so that listeners find the object at the end. One of them
            // may clear the spline, hence the check after it.
            Place();
            (backward ? _onBeginningReached : _onEndReached).Invoke();
            if (!spline()) return;
        }
        // What is left of the step after the end, by the wrap mode.
        distance -= std::max(travelled, 1e-6f);
        if (_wrap == Wrap::Default) break;
        if (_wrap == Wrap::Loop) _result.percent = backward ? clipTo() : clipFrom();
        else _direction = backward ? Direction::Forward : Direction::Backward;
        _atEnd = false;
    }
    Place();
}

void SplineFollower::Rebuild() {
    if (spline()) Place();
}

void SplineFollower::Start() {
    if (_autoStartPosition) SetPercent(_direction == Direction::Backward ? clipTo() : clipFrom());
}

void SplineFollower::Update() {
    if (_follow && spline() && spline()->enabled()) Move(_followSpeed * Time::deltaTime());
}

Component* SplineFollower::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<SplineFollower>();
    CopyUserTo(*clone);
    clone->_followSpeed = _followSpeed;
    clone->_follow = _follow;
    clone->_wrap = _wrap;
    clone->_direction = _direction;
    clone->_applyRotation = _applyRotation;
    clone->_autoStartPosition = _autoStartPosition;
    clone->_result = _result;
    return clone;
}

void SplineFollower::RemapReferences(const InstantiateMap& map) {
    if (SplineComputer* mapped = map.Map(spline())) SetSpline(mapped);
}

}  // namespace engine::splines
