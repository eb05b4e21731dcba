#pragma once

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"

namespace TBCommon {

struct TBTwistResult {
    float deltaAngle = 0.0f;
    float accumulatedAngle = 0.0f;
};

// Two fingers turning about each other: recognised once the line between them turned more than
// minRotation degrees (at once when that is 0), then reported every update, in degrees
// (positive clockwise on screen).
class TBTwist : public TBGesture {
public:
    explicit TBTwist(float minRotationToStart) : minRotation(minRotationToStart) {}

    engine::Event<TBTwistResult> OnTwistStart;
    engine::Event<TBTwistResult> OnTwist;
    engine::Event<TBTwistResult> OnTwistEnd;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;
    // From the line second − first tracked finger to the screen's up, about the back axis.
    float AngleBetweenFingers() const;

    float minRotation;
    float deltaRotation = 0.0f;
    float previousRotation = 0.0f;
    float firstRotation = 0.0f;
    float initialRotation = 0.0f;
    TBTwistResult twistResult;

private:
    void Start(float angle);
    float _current = 0.0f;
};

}  // namespace TBCommon
