/*
 * Colours the systems right after copying, so a colour changed later shows only once SetParticle
 * forces a new copy.
 */
#include "app/utils/EffectPlayerPro.h"

#include "engine/effects/ParticleSystem.h"

namespace TB::QL::Utils {

void EffectPlayerPro::DoInitializeLogic() {
    EffectPlayer::DoInitializeLogic();
    if (_particleColor == engine::Color::white()) return;
    for (engine::ParticleSystem* system : _particles) {
        if (system) system->SetStartColor(_particleColor);
    }
}

}  // namespace TB::QL::Utils
