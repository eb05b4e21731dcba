/*
 * Recognises fingers held still by checking distance and time at each touch update. Fingers are
 * collected while Idle; the last one needed starts the clock, and then the first one to stray or
 * lift ends the hold for all.
 */
#include "TBFramework/common/Input/TBHold.h"

#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Time.h"

namespace TBCommon {

void TBHold::TouchDown(TBTouch* touch) {
    // Fingers beyond the required number are not tracked, so they may move or lift freely.
    if (state != TBGestureState::Idle) return;
    trackedTouches.push_back(touch);
    if (static_cast<int>(trackedTouches.size()) >= requiredTouches) {
        startTime = engine::Time::time();
        state = TBGestureState::Began;
    }
}

void TBHold::End() {
    // A hold that ends before OnHold was raised ends silently.
    if (state == TBGestureState::RecognizedAndStillRecognizing && !OnHoldEnd.empty())
        OnHoldEnd.Invoke(engine::Time::time() - startTime);
    state = TBGestureState::FailedOrEnded;
    Reset();
}

void TBHold::Touching(TBTouch* touch) {
    if (!IsTracked(touch) ||
        (state != TBGestureState::Began && state != TBGestureState::RecognizedAndStillRecognizing))
        return;
    if ((touch->touchPosition - touch->startPosition).magnitude() > allowedDistance) {
        End();
    } else if (state == TBGestureState::Began && engine::Time::time() > startTime + minDuration) {
        state = TBGestureState::RecognizedAndStillRecognizing;
        TriggerEvent();
    }
}

void TBHold::TouchUp(TBTouch* touch) {
    if (IsTracked(touch)) End();
}

void TBHold::TriggerEvent() {
    if (!OnHold.empty()) OnHold.Invoke(engine::Time::time() - startTime);
}

void TBHold::Reset() {
    state = TBGestureState::Idle;
    trackedTouches.clear();
}

}  // namespace TBCommon
