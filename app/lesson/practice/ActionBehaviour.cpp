/*
 * Runs the action with a continuation that first finishes the step, then reports to the starter.
 */
#include "app/lesson/practice/ActionBehaviour.h"

#include "engine/core/Ref.h"

namespace TB::QL::Core::Interact::Behaviour {

void ActionBehaviour::StartInteract(FinishCallback finishCallback) {
    _finishCallback = std::move(finishCallback);
    if (!_callback) return;
    engine::Ref<ActionBehaviour> self(this);
    _callback([self] {
        if (!self) return;
        self->DoMyInteractFinish();
        // Calling a local copy keeps the function alive even if the member is replaced during the
        // call.
        if (auto done = self->_finishCallback) done(self.get());
    });
}

}  // namespace TB::QL::Core::Interact::Behaviour
