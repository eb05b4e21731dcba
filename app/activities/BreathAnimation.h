#pragma once

#include "app/activities/TimelineMonoBehaviour.h"

namespace TB::QL::Common {

// Idle breathing: the local scale from 1 to `frequency` and back, a second each way, for ever
// (so `frequency` acts as the breathing scale). Starts by itself with `autoStart`; a timeline
// start whose parameter holds "stop" (any case) kills it, any other starts it.
class BreathAnimation : public Core::TimelineMonoBehaviour {
public:
    bool autoStart = true;
    float frequency = 1.0f;

    void StartBreath();
    void StopBreath();
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    void Start() override;

private:
    ENGINE_DERIVED_FIELDS(Core::TimelineMonoBehaviour, autoStart, frequency)
};

}  // namespace TB::QL::Common
