#pragma once

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"

namespace TBCommon {

struct TBPinchResult {
    float deltaScale = 0.0f;
    float accumulatedScale = 0.0f;
};

// Two fingers moving apart or together: recognised once their distance changed by
// minScaleDistance centimetres, then reported every update as a scale of the distance they had
// at recognition.
class TBPinch : public TBGesture {
public:
    explicit TBPinch(float minScaleDistanceToRecognize) : minScaleDistance(minScaleDistanceToRecognize) {}

    engine::Event<TBPinchResult> OnPinchStart;
    engine::Event<TBPinchResult> OnPinch;
    engine::Event<TBPinchResult> OnPinchEnd;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;
    // Centimetres between the first two tracked fingers, never below 0.0001 pixels' worth.
    float DistanceBetweenTouches() const;

    float minScaleDistance;
    float deltaScale = 0.0f;
    float initialDistance = 0.0f;
    float firstDistance = 0.0f;
    float previousDistance = 0.0f;
    TBPinchResult pinchResult;
};

}  // namespace TBCommon
