#pragma once

#include <functional>
#include <utility>

#include "app/activities/FinishListener.h"

namespace TB::QL::Activities {

// The head of a chain of interaction behaviours: starting it runs the chain and reports, with the
// trigger, when the chain has finished. The chains themselves are scene content; a trigger that
// finishes on its own overrides the plain StartInteract.
class InteractBehaviourTrigger : public FinishListener {
public:
    using FinishListener::StartInteract;

    void StartInteract(std::function<void(FinishListener*)> onFinish) {
        StartInteract([this, onFinish = std::move(onFinish)] {
            if (onFinish) onFinish(this);
        });
    }
};

}  // namespace TB::QL::Activities
