#pragma once

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"

namespace TBCommon {

// The required fingers held still (within allowedDistance pixels of where each went down) for
// longer than minDuration: OnHold once, then OnHoldEnd when a finger moves away or lifts; both
// carry the seconds since the hold began.
class TBHold : public TBGesture {
public:
    TBHold(int requiredNumberOfTouches, float minDurationToHold, float allowedDistanceToMove)
        : requiredTouches(requiredNumberOfTouches), minDuration(minDurationToHold), allowedDistance(allowedDistanceToMove) {}

    engine::Event<float> OnHold;
    engine::Event<float> OnHoldEnd;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;

    int requiredTouches;
    float minDuration;
    float allowedDistance;
    float startTime = 0.0f;

private:
    void End();
};

}  // namespace TBCommon
