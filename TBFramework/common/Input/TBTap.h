#pragma once

#include "TBFramework/common/Input/TBGesture.h"
#include "engine/core/Event.h"

namespace TBCommon {

// One or more taps of a finger that stays within maxDistance centimetres, all ending within
// maxDuration seconds of the first touch-down; OnTap carries the required count.
class TBTap : public TBGesture {
public:
    TBTap(int requiredNumberOfTaps, float maxDurationOfTap, float maxDistanceOfTouch)
        : requiredTaps(requiredNumberOfTaps), maxDuration(maxDurationOfTap), maxDistance(maxDistanceOfTouch) {}

    engine::Event<int> OnTap;

    void TouchDown(TBTouch* touch) override;
    void Touching(TBTouch* touch) override;
    void TouchUp(TBTouch* touch) override;
    void TriggerEvent() override;
    void Reset() override;
    bool IsTouchOutsideOfRange(const TBTouch* touch) const;

    int requiredTaps;
    float maxDuration;
    float maxDistance;
    float startTime = 0.0f;
    int tapCount = 0;
};

}  // namespace TBCommon
