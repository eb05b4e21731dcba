#pragma once

#include "engine/core/Behaviour.h"

namespace TBCommon {

// Gives the particle system on its object a new random hue every frame, at its saturation and
// brightness.
class RandomParticleStartColor : public engine::Behaviour {
public:
    float saturation = 0.8f;
    float brightness = 0.8f;

protected:
    void Update() override;
};

}  // namespace TBCommon
