#pragma once

#include <optional>

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace TBCommon {

enum class RotateDirection { Left = 0, Right = 1 };

struct TBFingerRotateResult {
    RotateDirection rotateDirection = RotateDirection::Left;
    // Degrees per second since the rotation was recognised.
    float rotateValocity = 0.0f;
    float deltaAngle = 0.0f;
    float accumulatedAngle = 0.0f;
};

// One finger turning its path (a circling finger): the turn of each movement against the one
// before, in degrees, positive clockwise on screen. Recognised once the finger is minDistance
// centimetres from where it went down and has turned more than minAngle at more than minVelocity
// degrees per second; with an allowed direction, turns the other way count as none.
class TBFingerRotate : public TBGesture {
public:
    TBFingerRotate(float minimumFingerDistance, float minAngleToStart, float minVelocityToStart,
                   std::optional<RotateDirection> allowedRotateDirection = std::nullopt)
        : minDistance(minimumFingerDistance),
          minAngle(minAngleToStart),
          minVelocity(minVelocityToStart),
          allowedDirection(allowedRotateDirection) {}

    engine::Event<TBFingerRotateResult> OnRotateStart;
    engine::Event<TBFingerRotateResult> OnRotate;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;
    // The signed turn from one movement to the next; 0 when either has no length.
    static float GetAngleBetweenVectors(engine::Vector2 from, engine::Vector2 to);

    float minDistance;
    float minAngle;
    float minVelocity;
    std::optional<RotateDirection> allowedDirection;
    engine::Vector2 lastPosition;
    engine::Vector2 currentPosition;
    float startTime = 0.0f;
    float accumulatedAngle = 0.0f;
    float deltaAngle = 0.0f;
    TBFingerRotateResult fingerRotateResult;

private:
    void Refresh(const TBTouch* touch);
};

}  // namespace TBCommon
