#pragma once

#include "app/activities/TapInteractListener.h"
#include "app/utils/EffectPlayer.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Plays, stops or toggles a particle effect (its own object's player when none is set) and
// passes control on `duration` seconds later, also without a player.
class PlayEffectBehaviour : public TapInteractListener {
public:
    enum class EnumPlayType { Toggle = 0, Play = 1, Stop = 2 };

    engine::Ref<Utils::EffectPlayer> effect;
    float duration = 0.0f;
    EnumPlayType EffectPlayType = EnumPlayType::Toggle;

    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener, effect, duration, EffectPlayType)
};

ENGINE_ENUM_NAMES(PlayEffectBehaviour::EnumPlayType, Toggle, Play, Stop)

}  // namespace TB::QL::Core
