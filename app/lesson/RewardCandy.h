#pragma once

#include "app/lesson/FlyUpItem.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

// A candy of the reward: it starts above the screen and falls 15 units in 3 to 6 s (the finish
// callback), then 5 more; a burst hides its picture, plays its effect and "BalloonExplode".
class RewardCandy : public FlyUpItem {
public:
    static constexpr float StartHeight = 10.0f;

    engine::Ref<Utils::EffectPlayer> effect;
    engine::Ref<engine::vector::VectorRenderer> crakerSVG;

    void FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) override;
    void PlayExplodeEffect() override;
    engine::Vector3 GetRandomStartPosition(float screenWidth) override;

private:
    ENGINE_DERIVED_FIELDS(FlyUpItem, effect, crakerSVG)
};

}  // namespace TB::QL::Lesson
