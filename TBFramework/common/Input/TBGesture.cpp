/*
 * Gives the gesture recognisers their shared parts: a list of followed touches, elapsed time for
 * rates, and a state setter that also runs the matching follow-up.
 */
#include "TBFramework/common/Input/TBGesture.h"

#include <algorithm>

#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Time.h"

namespace TBCommon {

void TBGesture::SetState(TBGestureState newState) {
    state = newState;
    if (newState == TBGestureState::FailedOrEnded) {
        // Reset puts the state back to Idle in the base version, so FailedOrEnded is a passing
        // state rather than one to wait for.
        Reset();
    } else if (newState == TBGestureState::RecognizedAndStillRecognizing || newState == TBGestureState::Recognized) {
        TriggerEvent();
    }
}

bool TBGesture::IsTracked(const TBTouch* touch) const {
    return std::find(trackedTouches.begin(), trackedTouches.end(), touch) != trackedTouches.end();
}

void TBGesture::Untrack(const TBTouch* touch) {
    const auto it = std::find(trackedTouches.begin(), trackedTouches.end(), touch);
    if (it != trackedTouches.end()) trackedTouches.erase(it);
}

float TBGesture::Elapsed(float since, const TBTouch* touch) {
    const float elapsed = engine::Time::time() - since;
    if (elapsed > 0.0f) return elapsed;
    return touch ? touch->deltaTime : 0.0f;
}

}  // namespace TBCommon
