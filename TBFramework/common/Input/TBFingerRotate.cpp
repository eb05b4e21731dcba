/*
 * Measures how far one circling finger has turned and reports it through events. TouchDown starts
 * tracking, each Touching compares the latest movement with the one before and adds the turn to
 * accumulatedAngle, and once the thresholds are passed the result is refreshed and sent. TouchUp
 * resets the recogniser for the next finger. lastPosition and currentPosition hold the previous
 * two points, so they must move on together after every measurement.
 */
#include "TBFramework/common/Input/TBFingerRotate.h"

#include <cmath>

#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/Math/Vector3Helper.h"
#include "engine/core/Time.h"

namespace TBCommon {

float TBFingerRotate::GetAngleBetweenVectors(engine::Vector2 from, engine::Vector2 to) {
    // A movement of no length has no direction to turn from.
    if (from.sqrMagnitude() <= 0.0f || to.sqrMagnitude() <= 0.0f) return 0.0f;
    return Vector3Helper::GetAngleInPlane({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, engine::Vector3::back());
}

void TBFingerRotate::TouchDown(TBTouch* touch) {
    // Only one finger is followed; others that go down meanwhile are ignored until it lifts.
    if (state != TBGestureState::Idle || !trackedTouches.empty()) return;
    trackedTouches.push_back(touch);
    // Equal points make the first movement zero long, so it counts as no turn.
    lastPosition = currentPosition = touch->touchPosition;
    startTime = engine::Time::time();
    // With no thresholds it begins here, as the strict comparisons in Touching would hold back a
    // finger that has not yet turned.
    if (minDistance == 0.0f && minAngle == 0.0f && minVelocity == 0.0f) state = TBGestureState::Began;
}

void TBFingerRotate::Refresh(const TBTouch* touch) {
    const float elapsed = Elapsed(startTime, touch);
    fingerRotateResult = TBFingerRotateResult{deltaAngle > 0.0f ? RotateDirection::Right : RotateDirection::Left,
                                              elapsed > 0.0f ? accumulatedAngle / elapsed : 0.0f, deltaAngle,
                                              accumulatedAngle};
}

void TBFingerRotate::Touching(TBTouch* touch) {
    if (!IsTracked(touch)) return;
    deltaAngle = GetAngleBetweenVectors(currentPosition - lastPosition, touch->touchPosition - currentPosition);
    // Zeroed before the sum, so turning back does not undo progress: with Right allowed, 30, -10
    // and 5 add up to 35.
    if (allowedDirection == RotateDirection::Right && deltaAngle < 0.0f) deltaAngle = 0.0f;
    if (allowedDirection == RotateDirection::Left && deltaAngle > 0.0f) deltaAngle = 0.0f;
    accumulatedAngle += deltaAngle;
    if (state == TBGestureState::Idle) {
        const float travelled = TBGestureRecognizer::ScreenPixelsToCM((touch->touchPosition - touch->startPosition).magnitude());
        const float elapsed = Elapsed(startTime, touch);
        // Either way round: the turn and its rate are taken by size, like the angle.
        const float rate = elapsed > 0.0f ? std::fabs(accumulatedAngle) / elapsed : 0.0f;
        // Distance is the straight line from the start point, so a full circle back to it does not
        // pass at that moment. With minAngle 20 and minVelocity 50, 30 degrees in 0.5 s passes at
        // 60 per second.
        if (travelled > minDistance && std::fabs(accumulatedAngle) > minAngle && rate > minVelocity) {
            startTime = engine::Time::time();
            state = TBGestureState::Began;
        } else {
            // Measuring goes on from this movement.
            lastPosition = currentPosition;
            currentPosition = touch->touchPosition;
            return;
        }
    }
    if (state != TBGestureState::Began && state != TBGestureState::RecognizedAndStillRecognizing) return;
    state = TBGestureState::RecognizedAndStillRecognizing;
    Refresh(touch);
    TriggerEvent();
    lastPosition = currentPosition;
    currentPosition = touch->touchPosition;
    Refresh(touch);
    if (!OnRotateStart.empty()) OnRotateStart.Invoke(fingerRotateResult);
}

void TBFingerRotate::TriggerEvent() {
    if (!OnRotate.empty()) OnRotate.Invoke(fingerRotateResult);
}

void TBFingerRotate::TouchUp(TBTouch* touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    state = TBGestureState::FailedOrEnded;
    Reset();
}

void TBFingerRotate::Reset() {
    state = TBGestureState::Idle;
    trackedTouches.clear();
    accumulatedAngle = deltaAngle = 0.0f;
}

}  // namespace TBCommon
