/*
 * Counts taps within one time window and reports them once the required number is reached. The
 * first touch-down opens the window and is the touch whose drift is checked, each touch-up inside
 * the window counts one tap, and success, failure and timeout all end in Reset, which returns the
 * gesture to Idle.
 */
#include "TBFramework/common/Input/TBTap.h"

#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Time.h"

namespace TBCommon {

void TBTap::TouchDown(TBTouch* touch) {
    const float now = engine::Time::time();
    if (state == TBGestureState::Idle) {
        // Only the touch that opens the window is tracked; startTime is not moved by later taps,
        // so they all share it.
        trackedTouches.push_back(touch);
        startTime = now;
        state = TBGestureState::Began;
    } else if (state == TBGestureState::Began) {
        if (now > startTime + maxDuration && tapCount > 0 && tapCount < requiredTaps) {
            // This state lasts only until Reset sets Idle on the next line.
            state = TBGestureState::FailedOrEnded;
            Reset();
        }
    }
}

bool TBTap::IsTouchOutsideOfRange(const TBTouch* touch) const {
    const float pixels = (touch->touchPosition - touch->startPosition).magnitude();
    return TBGestureRecognizer::ScreenPixelsToCM(pixels) > maxDistance;
}

void TBTap::Touching(TBTouch* touch) {
    if (IsTracked(touch) && IsTouchOutsideOfRange(touch)) {
        state = TBGestureState::FailedOrEnded;
        Reset();
    }
}

void TBTap::TouchUp(TBTouch* /*touch*/) {
    if (state == TBGestureState::Began && engine::Time::time() <= startTime + maxDuration) {
        // With requiredTaps 2 and maxDuration 0.5, a start at 10.0 and ups at 10.1 and 10.4 reach
        // 2 and fire; an up at 10.6 resets instead.
        if (++tapCount == requiredTaps) {
            state = TBGestureState::Recognized;
            TriggerEvent();
        }
        return;
    }
    state = TBGestureState::FailedOrEnded;
    Reset();
}

void TBTap::TriggerEvent() {
    if (!OnTap.empty()) OnTap.Invoke(requiredTaps);
    Reset();
}

void TBTap::Reset() {
    state = TBGestureState::Idle;
    tapCount = 0;
    trackedTouches.clear();
}

}  // namespace TBCommon
