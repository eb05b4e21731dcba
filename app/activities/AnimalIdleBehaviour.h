#pragma once

#include <string>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// A scene animal's idle and tap animations: from its initialisation it plays a random idle state
// every 5 to 8 seconds; a start plays a random tap state, draws a new wait and passes control on
// 2 s later.
class AnimalIdleBehaviour : public TapInteractListener {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> idleAnimations;
    std::vector<std::string> tapAnimations;

    float Countdown() const { return countdown; }
    // Draws a new wait to the next idle state.
    void ResetIdleCounter();
    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;

private:
    void PlayRandom(const std::vector<std::string>& states);
    engine::Routine Idle();

    float countdown = 0.0f;
    engine::Coroutine _idle;

    ENGINE_DERIVED_FIELDS(TapInteractListener, animator, idleAnimations, tapAnimations)
};

}  // namespace TB::QL::Core
