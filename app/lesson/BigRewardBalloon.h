#pragma once

#include "app/lesson/RewardBalloon.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// The star balloon: its burst wakes the animator's object and hides the star it carries.
class BigRewardBalloon : public RewardBalloon {
public:
    engine::Ref<engine::GameObject> starBalloon;

    void PlayExplodeEffect() override;

private:
    ENGINE_DERIVED_FIELDS(RewardBalloon, starBalloon)
};

}  // namespace TB::QL::Lesson
