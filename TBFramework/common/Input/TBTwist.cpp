/*
 * Turns the changing angle of the line between two tracked fingers into start, update and end
 * events. TouchDown collects the fingers, Touching waits for the threshold and then measures each
 * step, and TouchUp ends the twist. Angle differences go through Wrap, so crossing the half-turn
 * boundary causes no jump.
 */
#include "TBFramework/common/Input/TBTwist.h"

#include <cmath>

#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/Math/Vector3Helper.h"
#include "engine/math/Mathf.h"

namespace TBCommon {
namespace {

// Gives the equivalent turn within half a circle: from 179 to -179 degrees the raw difference 358
// becomes -2.
float Wrap(float degrees) { return engine::Mathf::DeltaAngle(0.0f, degrees); }

}  // namespace

// Needs two tracked touches, as it indexes both without a check.
float TBTwist::AngleBetweenFingers() const {
    const engine::Vector2 line = trackedTouches[1]->touchPosition - trackedTouches[0]->touchPosition;
    return Vector3Helper::GetAngleInPlane({line.x, line.y, 0.0f}, engine::Vector3::up(), engine::Vector3::back());
}

void TBTwist::Start(float angle) {
    deltaRotation = 0.0f;
    initialRotation = previousRotation = angle;
    state = TBGestureState::Began;
    twistResult = TBTwistResult{0.0f, 0.0f};
    if (!OnTwistStart.empty()) OnTwistStart.Invoke(twistResult);
}

void TBTwist::TouchDown(TBTouch* touch) {
    if (state != TBGestureState::Idle || trackedTouches.size() >= 2) return;
    trackedTouches.push_back(touch);
    if (trackedTouches.size() != 2) return;
    if (minRotation != 0.0f) {
        // Kept as the reference for the threshold test in Touching.
        firstRotation = AngleBetweenFingers();
    } else {
        Start(AngleBetweenFingers());
    }
}

void TBTwist::Touching(TBTouch* touch) {
    if (!IsTracked(touch)) return;
    if (state == TBGestureState::Idle && trackedTouches.size() == 2) {
        const float current = AngleBetweenFingers();
        // Start takes the current angle, not firstRotation, so the turn spent on reaching the
        // threshold is not reported. The block below then runs in the same call and sends a first
        // OnTwist with a delta of 0.
        if (std::fabs(Wrap(firstRotation - current)) > minRotation) Start(current);
    }
    if ((state == TBGestureState::Began || state == TBGestureState::RecognizedAndStillRecognizing) &&
        trackedTouches.size() == 2) {
        _current = AngleBetweenFingers();
        deltaRotation = Wrap(previousRotation - _current);
        previousRotation = _current;
        state = TBGestureState::RecognizedAndStillRecognizing;
        TriggerEvent();
    }
}

void TBTwist::TriggerEvent() {
    // The total is wrapped as well, so a turn of 190 degrees reads as -170.
    twistResult = TBTwistResult{deltaRotation, Wrap(initialRotation - _current)};
    if (!OnTwist.empty()) OnTwist.Invoke(twistResult);
}

void TBTwist::TouchUp(TBTouch* touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    // A twist that started but had no Touching update yet is still in Began and sends no end
    // event.
    if (state == TBGestureState::RecognizedAndStillRecognizing && !OnTwistEnd.empty()) OnTwistEnd.Invoke(twistResult);
    if (trackedTouches.size() == 1) {
        // The finger left on the screen stays tracked, so one new touch-down is enough to begin
        // another twist.
        state = TBGestureState::Idle;
    } else {
        state = TBGestureState::FailedOrEnded;
        Reset();
    }
}

void TBTwist::Reset() {
    state = TBGestureState::Idle;
    trackedTouches.clear();
    deltaRotation = previousRotation = firstRotation = initialRotation = 0.0f;
}

}  // namespace TBCommon
