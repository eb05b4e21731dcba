#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace TB::QL::Minigame {

// Marks a mascot model for the games: where an item is held, and the animator whose states a
// game plays by name.
class AttachPointModel : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> HandTran;
    engine::Ref<engine::Animator> animator;

private:
    ENGINE_FIELDS(HandTran, animator)
};

}  // namespace TB::QL::Minigame
