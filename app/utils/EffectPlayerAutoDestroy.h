#pragma once

#include "app/utils/EffectPlayer.h"

namespace TB::QL::Utils {

// Destroys its object once the particles have died out.
class EffectPlayerAutoDestroy : public EffectPlayer {
protected:
    void PlayParticles() override;

private:
    engine::Routine DestroyWhenDone();
};

}  // namespace TB::QL::Utils
