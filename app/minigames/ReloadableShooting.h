#pragma once

#include "app/minigames/ReloadableMultipleChoose.h"
#include "app/minigames/ShootEgg/ShootingActivity.h"

namespace TB::QL::Minigame {

// The egg game's rounds: the round's wrong-answer count of distractors beside the asked
// character; the shooting activity is told which egg is right.
class ReloadableShooting : public ReloadableMultipleChoose {
public:
    ShootingActivity* TheShootingActivity();
    void refreshSceneData() override;

private:
    engine::Ref<ShootingActivity> _shootingActivity;

    ENGINE_DERIVED_FIELDS(ReloadableMultipleChoose)
};

}  // namespace TB::QL::Minigame
