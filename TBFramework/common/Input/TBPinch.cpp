/*
 * Measures a two-finger pinch from the distance between the tracked touches. The second finger
 * down fixes a reference distance, movement past the threshold starts the pinch, and later
 * movement reports scales until a finger lifts. Recognition takes a fresh base distance, so the
 * movement spent on reaching the threshold is not part of the scale.
 */
#include "TBFramework/common/Input/TBPinch.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "TBFramework/common/Input/TBTouch.h"

namespace TBCommon {

float TBPinch::DistanceBetweenTouches() const {
    const float pixels = (trackedTouches[0]->touchPosition - trackedTouches[1]->touchPosition).magnitude();
    // The floor keeps fingers on the same pixel from giving a zero distance, by which Touching
    // would later divide.
    return TBGestureRecognizer::ScreenPixelsToCM(std::max(0.0001f, pixels));
}

void TBPinch::TouchDown(TBTouch* touch) {
    if (state != TBGestureState::Idle || trackedTouches.size() >= 2) return;
    trackedTouches.push_back(touch);
    if (trackedTouches.size() == 2) firstDistance = DistanceBetweenTouches();
}

void TBPinch::Touching(TBTouch* touch) {
    if (!IsTracked(touch) || trackedTouches.size() != 2) return;
    const float distance = DistanceBetweenTouches();
    if (state == TBGestureState::Idle) {
        if (std::fabs(distance - firstDistance) >= minScaleDistance) {
            deltaScale = 0.0f;
            initialDistance = previousDistance = distance;
            state = TBGestureState::Began;
            if (!OnPinchStart.empty()) OnPinchStart.Invoke(TBPinchResult{0.0f, 1.0f});
        }
        return;
    }
    if (state == TBGestureState::Began || state == TBGestureState::RecognizedAndStillRecognizing) {
        // Recognised at 4 cm, a move to 5 cm gives a delta of 0.25 and an accumulated scale of
        // 1.25; going on to 6 cm gives 0.25 and 1.5.
        deltaScale = (distance - previousDistance) / initialDistance;
        previousDistance = distance;
        state = TBGestureState::RecognizedAndStillRecognizing;
        TriggerEvent();
    }
}

void TBPinch::TriggerEvent() {
    pinchResult = TBPinchResult{deltaScale, previousDistance / initialDistance};
    if (!OnPinch.empty()) OnPinch.Invoke(pinchResult);
}

void TBPinch::TouchUp(TBTouch* touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    if (state == TBGestureState::RecognizedAndStillRecognizing && !OnPinchEnd.empty()) OnPinchEnd.Invoke(pinchResult);
    // The finger still down stays tracked, so a new second finger can start another pinch with it.
    if (trackedTouches.size() == 1) {
        state = TBGestureState::Idle;
    } else {
        state = TBGestureState::FailedOrEnded;
        Reset();
    }
}

void TBPinch::Reset() {
    state = TBGestureState::Idle;
    trackedTouches.clear();
    deltaScale = initialDistance = firstDistance = previousDistance = 0.0f;
}

}  // namespace TBCommon
