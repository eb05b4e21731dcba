/*
 * Collects the positions of one finger and tests after each new one whether they form a swipe. A
 * touch-down opens the attempt, and movement or the lift can complete it. Completion raises the
 * event and resets, so the rest of that touch is no longer tracked and gives no second swipe.
 */
#include "TBFramework/common/Input/TBSwipe.h"

#include <cmath>

#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace TBCommon {

void TBSwipe::TouchDown(TBTouch* touch) {
    // A second finger is ignored while an attempt is running.
    if (state != TBGestureState::Idle) return;
    trackedTouches.push_back(touch);
    touchPoints.push_back(touch->touchPosition);
    startTime = engine::Time::time();
    state = TBGestureState::Began;
}

void TBSwipe::Touching(TBTouch* touch) {
    if (!IsTracked(touch) || state != TBGestureState::Began) return;
    touchPoints.push_back(touch->touchPosition);
    if (IsSwipeCompleted(touch)) {
        state = TBGestureState::Recognized;
        TriggerEvent();
    }
}

void TBSwipe::TouchUp(TBTouch* touch) {
    if (!IsTracked(touch) || state != TBGestureState::Began) return;
    touchPoints.push_back(touch->touchPosition);
    if (IsSwipeCompleted(touch)) {
        state = TBGestureState::Recognized;
        TriggerEvent();
    } else {
        state = TBGestureState::FailedOrEnded;
        Reset();
    }
}

bool TBSwipe::IsSwipeCompleted(const TBTouch* touch) {
    const float now = engine::Time::time();
    if (maxTime > 0.0f && now - startTime > maxTime) return false;
    if (touchPoints.size() < 2) return false;
    const engine::Vector2 line = touchPoints.back() - touchPoints.front();
    const float straight = line.magnitude();
    float path = 0.0f;
    for (size_t i = 1; i < touchPoints.size(); ++i) path += (touchPoints[i] - touchPoints[i - 1]).magnitude();
    // With a straight distance of 100 pixels the path may be up to 110; a path of 115 is too
    // crooked.
    if (path > straight * trueSwipeRatio) return false;
    if (TBGestureRecognizer::ScreenPixelsToCM(straight) < minDistance) return false;
    // A swipe made within one instant takes the duration of its frame; with none, it has no speed.
    const float elapsed = Elapsed(startTime, touch);
    swipeVelocity = elapsed > 0.0f ? TBGestureRecognizer::ScreenPixelsToCM(path) / elapsed : 0.0f;
    float theta = std::atan2(line.y, line.x) * engine::Mathf::Rad2Deg;
    if (theta < 0.0f) theta += 360.0f;
    // atan2 measures counter-clockwise, while GetDirection expects clockwise. A line straight up
    // has theta 90 and becomes 270, which is Up; one straight to the right becomes 360 and falls
    // through to Right.
    swipeDirection = GetDirection(360.0f - theta);
    return true;
}

SwipeDirection TBSwipe::GetDirection(float angle) {
    // Sectors are 45 degrees wide and include both edges, so on a shared edge the earlier test
    // wins: 292.5 is UpRight, not Up.
    if (IsAngleInRange(angle, 315.0f, 22.5f)) return SwipeDirection::UpRight;
    if (IsAngleInRange(angle, 270.0f, 22.5f)) return SwipeDirection::Up;
    if (IsAngleInRange(angle, 225.0f, 22.5f)) return SwipeDirection::UpLeft;
    if (IsAngleInRange(angle, 180.0f, 22.5f)) return SwipeDirection::Left;
    if (IsAngleInRange(angle, 135.0f, 22.5f)) return SwipeDirection::DownLeft;
    if (IsAngleInRange(angle, 90.0f, 22.5f)) return SwipeDirection::Down;
    if (IsAngleInRange(angle, 45.0f, 22.5f)) return SwipeDirection::DownRight;
    return SwipeDirection::Right;
}

void TBSwipe::TriggerEvent() {
    if (!OnSwipe.empty()) OnSwipe.Invoke(TBSwipeResult{swipeDirection, swipeVelocity, StartPoint(), EndPoint()});
    // Must follow the event, whose start and end points are read from the list cleared here.
    Reset();
}

void TBSwipe::Reset() {
    state = TBGestureState::Idle;
    trackedTouches.clear();
    touchPoints.clear();
}

}  // namespace TBCommon
