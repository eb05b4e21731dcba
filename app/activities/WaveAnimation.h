#pragma once

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Common {

// Idle wiggle about the z axis by `degree` either way: with `random`, one wave (out, three swings,
// home) after a random 2 to 7 s, again and again; otherwise an endless swing. Starts by itself
// with `autoStart`; a timeline start whose parameter holds "stop" (any case) kills it, any other
// starts it.
class WaveAnimation : public Core::TimelineMonoBehaviour {
public:
    bool autoStart = true;
    float degree = 5.0f;
    float duration = 0.2f;
    bool random = true;

    void Wave();
    void Stop();
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SingleWave(engine::Vector3 origin);
    void EndlessWave(engine::Vector3 origin);

    ENGINE_DERIVED_FIELDS(Core::TimelineMonoBehaviour, autoStart, degree, duration, random)
};

}  // namespace TB::QL::Common
