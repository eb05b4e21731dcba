/*
 * Models drag, coasting and roll-back as a state machine that moves its own copy of the
 * container's bounds. DoTouch starts a drag, DoUpdate is then called once per step and returns the
 * movement to show, and DoUntouch turns the recent movement into a release speed. After that
 * DoUpdate keeps slowing or rolling back until the state is Idle. Proposed movements pass through
 * DeltaCorrection, which limits them by the overshoot they would cause.
 */
#include "TBFramework/common/Scrolling/Scroller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace TBCommon {
namespace {

using engine::Mathf;
using engine::Vector2;

bool Zero(float value) { return Mathf::Approximately(value, 0.0f); }

// How far the container interval has to come back to cover the viewport interval; 0 when it does.
float Axis(float vmin, float vmax, float cmin, float cmax) {
    // Both ends lie too far the same way, and the end with the shorter way back decides. Viewport
    // 0 to 100 and container 20 to 320 give max(-20, -220) = -20; container -250 to 50 gives
    // min(250, 50) = 50.
    if (vmin < cmin && vmax < cmax) return std::max(vmin - cmin, vmax - cmax);
    if (vmin > cmin && vmax > cmax) return std::min(vmin - cmin, vmax - cmax);
    return 0.0f;
}

}  // namespace

Scroller::Scroller(const engine::Bounds& viewportBounds, const engine::Bounds& containerBounds, float maxReleaseSpeed,
                   float decelerationSpeed)
    : _viewportBounds(viewportBounds),
      _containerBounds(containerBounds),
      _maxReleaseSpeed(maxReleaseSpeed),
      _decelerationSpeed(decelerationSpeed) {}

Scroller::Scroller(const engine::Bounds& viewportBounds, const engine::Bounds& containerBounds, float left, float right,
                   float bottom, float top, float maxReleaseSpeed, float decelerationSpeed)
    : Scroller(viewportBounds, containerBounds, maxReleaseSpeed, decelerationSpeed) {
    _padding = Padding(left, right, bottom, top);
}

// Touching a coasting container stops it, and samples of an earlier drag must go or they would
// count in the next release speed.
void Scroller::DoTouch(Vector2 touchPosition) {
    _touchSpeedQueue.clear();
    _scrollerState = ScrollerState::Scrolling;
    _speed = Vector2::zero();
    _lastTouchPosition = touchPosition;
}

Vector2 Scroller::Correction(Vector2 delta) const {
    const engine::Vector3 vmin = _viewportBounds.min(), vmax = _viewportBounds.max();
    const engine::Vector3 cmin = _containerBounds.min(), cmax = _containerBounds.max();
    return {Axis(vmin.x, vmax.x, cmin.x + delta.x, cmax.x + delta.x),
            Axis(vmin.y, vmax.y, cmin.y + delta.y, cmax.y + delta.y)};
}

// Returns only the overshoot beyond the padding: with Right at 30 and c.x at 50 the result is 20,
// which leaves a gap of 30. A padding of 0 makes a hard edge; a negative one gives 0 for that
// side.
Vector2 Scroller::PaddingCorrection(Vector2 c) const {
    Vector2 result;
    if (_padding.Top >= 0.0f && c.y > _padding.Top) {
        result.y = c.y - _padding.Top;
    } else if (_padding.Bottom >= 0.0f && c.y < -_padding.Bottom) {
        result.y = c.y + _padding.Bottom;
    }
    if (_padding.Right >= 0.0f && c.x > _padding.Right) {
        result.x = c.x - _padding.Right;
    } else if (_padding.Left >= 0.0f && c.x < -_padding.Left) {
        result.x = c.x + _padding.Left;
    }
    return result;
}

Vector2 Scroller::DeltaCorrection(Vector2 delta) const {
    const Vector2 c = Correction(delta);
    if (Zero(c.x) && Zero(c.y)) return delta;
    const Vector2 pc = PaddingCorrection(c);
    // Resistance applies only while dragging, and to both axes even if just one is past its edge.
    // While coasting the movement goes through unscaled, or the roll-back would run at a quarter
    // of its speed.
    if (_scrollerState == ScrollerState::Scrolling && Zero(pc.x) && Zero(pc.y)) return delta * EndZoneSpeedPercentage;
    return delta + pc;
}

Vector2 Scroller::DeceleratingSpeed(float deltaTime) const {
    Vector2 speed = Vector2::MoveTowards(_speed, Vector2::zero(), _decelerationSpeed * deltaTime);
    const Vector2 c = Correction(Vector2::zero());
    for (int axis = 0; axis < 2; ++axis) {
        if (Zero(c[axis])) continue;
        // An axis out of bounds swaps its coasting speed for one proportional to the distance
        // left: 100 units past gives 400 per second, 600 gives 2400, cut to 2000 if that is
        // _maxReleaseSpeed.
        const float rollBack = c[axis] * EndZoneRollBackEase;
        speed[axis] = rollBack > 0.0f ? std::clamp(rollBack, 0.0f, _maxReleaseSpeed)
                                      : std::clamp(rollBack, -_maxReleaseSpeed, 0.0f);
    }
    return speed;
}

void Scroller::RecordSpeed(Vector2 sample) {
    _touchSpeedQueue.push_back(sample);
    if (static_cast<int>(_touchSpeedQueue.size()) > SpeedSampleLenght) _touchSpeedQueue.pop_front();
}

Vector2 Scroller::DoUpdate(Vector2 touchPosition, float deltaTime) {
    switch (_scrollerState) {
        case ScrollerState::Idle: return Vector2::zero();
        case ScrollerState::Scrolling: {
            const Vector2 corrected = DeltaCorrection(touchPosition - _lastTouchPosition);
            _containerBounds.center += engine::Vector3(corrected.x, corrected.y, 0.0f);
            // Samples hold the corrected movement, so a drag against resistance also releases more
            // slowly. A step without time still moves the container but cannot give a speed.
            if (deltaTime > 0.0f) RecordSpeed(corrected / deltaTime);
            _lastTouchPosition = touchPosition;
            return corrected;
        }
        case ScrollerState::Decelerating: {
            if (!(deltaTime > 0.0f)) return Vector2::zero();
            Vector2 corrected = DeltaCorrection(DeceleratingSpeed(deltaTime) * deltaTime);
            const engine::Vector3 before = _containerBounds.center;
            _containerBounds.center += engine::Vector3(corrected.x, corrected.y, 0.0f);
            // The roll-back slows without end; once its steps are too small to move the container
            // at all, it is put onto the edge and stops, instead of reporting moves forever.
            if ((corrected.x != 0.0f || corrected.y != 0.0f) && _containerBounds.center.x == before.x && _containerBounds.center.y == before.y) {
                const Vector2 rest = Correction(Vector2::zero());
                _containerBounds.center += engine::Vector3(rest.x, rest.y, 0.0f);
                corrected = rest;
                _speed = Vector2::zero();
                _scrollerState = ScrollerState::Idle;
                return corrected;
            }
            _speed = corrected / deltaTime;
            if (Zero(_speed.sqrMagnitude())) _scrollerState = ScrollerState::Idle;
            return corrected;
        }
    }
    throw std::out_of_range("Scroller: unknown state");
}

void Scroller::DoUntouch() {
    _scrollerState = ScrollerState::Decelerating;
    Vector2 sum;
    for (const Vector2& sample : _touchSpeedQueue) sum += sample;
    // A release before any sample was recorded gives zero speed instead of a division by zero; the
    // next DoUpdate with time in it then rolls back or goes Idle.
    const Vector2 average = _touchSpeedQueue.empty() ? Vector2::zero() : sum / static_cast<float>(_touchSpeedQueue.size());
    _speed = Vector2::ClampMagnitude(average, _maxReleaseSpeed);
}

}  // namespace TBCommon
