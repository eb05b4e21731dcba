#pragma once

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

// The photo frame of a photo-review page; it sparkles as it lands on the closing board.
class PhotoReviewPhoto : public engine::Behaviour {
public:
    Utils::EffectPlayer* _effectPlayer = nullptr;

    void PlayEffect();

private:
    ENGINE_FIELDS(_effectPlayer)
};

}  // namespace TB::QL::Lesson::Modularized
