/*
 * Each frame draws a hue from 0 to 360 degrees and sets it at full alpha as the start colour; an
 * object without a particle system is left alone.
 */
#include "TBFramework/common/Effects/RandomParticleStartColor.h"

#include "TBFramework/common/Math/HSBColorModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"

namespace TBCommon {

void RandomParticleStartColor::Update() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (!system) return;
    const float hue = engine::Random::Range(0.0f, 360.0f);
    system->SetStartColor(engine::Color(HSBColorModel::FromAhsb(255, hue, saturation, brightness)));
}

}  // namespace TBCommon
