#pragma once

#include <vector>

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace TBCommon {

// One of the eight directions of a recognised swipe; the combined values are sets to test a
// direction against.
enum class SwipeDirection {
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    UpLeft = 16,
    DownLeft = 32,
    UpRight = 64,
    DownRight = 128,
    Horizontal = 3,
    Vertical = 12,
    Cardinal = 15,
    DiagonalUp = 80,
    DiagonalDown = 160,
    DiagonalLeft = 48,
    DiagonalRight = 192,
    Diagonal = 240,
    RightSide = 194,
    LeftSide = 49,
    TopSide = 84,
    BottomSide = 168,
    All = 255,
};

// Whether the direction is one of the set.
constexpr bool Contains(SwipeDirection set, SwipeDirection direction) {
    return (static_cast<int>(set) & static_cast<int>(direction)) != 0;
}

struct TBSwipeResult {
    SwipeDirection swipeDirection = SwipeDirection::Right;
    // Centimetres per second along the finger's path.
    float velocity = 0.0f;
    engine::Vector2 startPoint;
    engine::Vector2 endPoint;
};

// A nearly straight flick of one finger at least minDistance centimetres long, within maxTime
// seconds (no limit when 0 or less); recognised as soon as it qualifies, still down or at the lift.
class TBSwipe : public TBGesture {
public:
    static constexpr float trueSwipeRatio = 1.1f;

    TBSwipe(float minDistanceToSwipe, float maxTimeToSwipe) : maxTime(maxTimeToSwipe), minDistance(minDistanceToSwipe) {}

    engine::Event<TBSwipeResult> OnSwipe;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;

    bool IsSwipeCompleted(const TBTouch* touch);
    // An angle in degrees, measured clockwise from the positive x axis, to its direction.
    static SwipeDirection GetDirection(float angle);
    static bool IsAngleInRange(float angle, float reference, float delta) {
        return reference - delta <= angle && angle <= reference + delta;
    }
    engine::Vector2 StartPoint() const { return touchPoints.empty() ? engine::Vector2::zero() : touchPoints.front(); }
    engine::Vector2 EndPoint() const { return touchPoints.empty() ? engine::Vector2::zero() : touchPoints.back(); }

    float maxTime;
    float minDistance;
    float swipeVelocity = 0.0f;
    std::vector<engine::Vector2> touchPoints;
    float startTime = 0.0f;
    SwipeDirection swipeDirection = SwipeDirection::Right;
};

}  // namespace TBCommon
