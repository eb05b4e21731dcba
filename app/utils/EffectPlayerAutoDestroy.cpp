/*
 * Adds a watch to each start of the particles and destroys the object when none plays. The watch
 * begins after any delay, so a pending start isn't taken for a finished effect.
 */
#include "app/utils/EffectPlayerAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"

namespace TB::QL::Utils {

void EffectPlayerAutoDestroy::PlayParticles() {
    EffectPlayer::PlayParticles();
    StartCoroutine(DestroyWhenDone());
}

engine::Routine EffectPlayerAutoDestroy::DestroyWhenDone() {
    while (true) {
        bool playing = false;
        for (const engine::ParticleSystem* system : _particles) playing = playing || (system && system->isPlaying());
        if (!playing) break;
        co_await engine::NextFrame();
    }
    engine::Destroy(gameObject());
}

}  // namespace TB::QL::Utils
