#pragma once

#include <vector>

#include "app/minigames/Surfing/GameScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame::Surfing {

// A stage of the surfing course: its scenes from left to right.
class GameStage : public engine::Behaviour {
public:
    std::vector<engine::Ref<GameScene>> SceneList;

    // The half-width of the stage: that of its first scene's bound.
    float HalfWidth() const;

private:
    ENGINE_FIELDS(SceneList)
};

}  // namespace TB::QL::Minigame::Surfing
