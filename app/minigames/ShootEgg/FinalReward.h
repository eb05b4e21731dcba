#pragma once

#include "app/minigames/SVGFramesClipSequence.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

// The egg game's end: an effect and a sequence of clips.
class FinalReward : public engine::Behaviour {
public:
    engine::Ref<SVGFramesClipSequence> finalReward;
    engine::Ref<TB::QL::Utils::EffectPlayer> fx;

    void PlayFinalReward();

private:
    ENGINE_FIELDS(finalReward, fx)
};
