#pragma once

#include "app/utils/EffectPlayer.h"
#include "engine/math/Color.h"

namespace TB::QL::Utils {

// Tints every particle system of the copy with one colour (white leaves the template's).
class EffectPlayerPro : public EffectPlayer {
public:
    engine::Color _particleColor = engine::Color::white();

protected:
    void DoInitializeLogic() override;
};

}  // namespace TB::QL::Utils
