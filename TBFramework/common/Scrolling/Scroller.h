#pragma once

#include <deque>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace TBCommon {

// A container dragged inside a viewport, as a plain model: it follows the finger, goes past an
// edge only against resistance (a quarter of the finger's movement, or up to a padding), coasts
// after release with linear deceleration and rolls back into bounds at 4 × the distance left per
// second. Units are whatever the caller's points are (screen pixels, world units). Main thread only.
class Scroller {
public:
    enum class ScrollerState { Idle = 0, Scrolling = 1, Decelerating = 2 };

    // How far past each edge the container may go; -1: no padding on that side (resistance instead).
    struct Padding {
        float Left = -1.0f, Right = -1.0f, Bottom = -1.0f, Top = -1.0f;
        Padding() = default;
        Padding(float left, float right, float bottom, float top) : Left(left), Right(right), Bottom(bottom), Top(top) {}
    };

    static constexpr float EndZoneRollBackEase = 4.0f;
    static constexpr float EndZoneSpeedPercentage = 0.25f;
    static constexpr int SpeedSampleLenght = 5;

    Scroller(const engine::Bounds& viewportBounds, const engine::Bounds& containerBounds, float maxReleaseSpeed,
             float decelerationSpeed);
    Scroller(const engine::Bounds& viewportBounds, const engine::Bounds& containerBounds, float left, float right,
             float bottom, float top, float maxReleaseSpeed, float decelerationSpeed);

    void DoTouch(engine::Vector2 touchPosition);
    // The container's movement this step (already applied to its bounds).
    engine::Vector2 DoUpdate(engine::Vector2 touchPosition, float deltaTime);
    void DoUntouch();

    ScrollerState state() const { return _scrollerState; }
    engine::Vector2 speed() const { return _speed; }
    const engine::Bounds& containerBounds() const { return _containerBounds; }

private:
    engine::Vector2 Correction(engine::Vector2 delta) const;
    engine::Vector2 PaddingCorrection(engine::Vector2 correction) const;
    engine::Vector2 DeltaCorrection(engine::Vector2 delta) const;
    engine::Vector2 DeceleratingSpeed(float deltaTime) const;
    void RecordSpeed(engine::Vector2 sample);

    engine::Bounds _viewportBounds;
    engine::Bounds _containerBounds;
    float _maxReleaseSpeed;
    float _decelerationSpeed;
    ScrollerState _scrollerState = ScrollerState::Idle;
    engine::Vector2 _lastTouchPosition;
    engine::Vector2 _speed;
    Padding _padding;
    std::deque<engine::Vector2> _touchSpeedQueue;
};

}  // namespace TBCommon
