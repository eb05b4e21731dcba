#pragma once

#include "app/lesson/FlyUpItem.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

// A firecracker of the reward: it lights its first effect, shows its picture and rises as a
// balloon does; a burst hides the picture, plays its effect and "BalloonExplode".
class RewardFirecraker : public FlyUpItem {
public:
    engine::Ref<Utils::EffectPlayer> effect;
    engine::Ref<engine::vector::VectorRenderer> crakerSVG;

    void FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) override;
    void FlyToFloat(float delay, FinishCallback finish, ExplodeCallback explode) override;
    void PlayExplodeEffect() override;

private:
    ENGINE_DERIVED_FIELDS(FlyUpItem, effect, crakerSVG)
};

}  // namespace TB::QL::Lesson
