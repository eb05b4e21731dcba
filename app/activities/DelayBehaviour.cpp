/*
 * Finishes from a timed call, or within the starting call for a zero delay; _pending links that
 * timer to a later break.
 */
#include "app/activities/DelayBehaviour.h"

#include "app/utils/DelayInvoker.h"

namespace TB::QL::Core {

void DelayBehaviour::DoTapBehaviour() {
    if (delay == 0.0f) {
        DoMyInteractFinish();
        return;
    }
    _pending = DelayInvoker::Invoke(this, delay, [this] { DoMyInteractFinish(); });
}

void DelayBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    DelayInvoker::CancelInvoke(_pending);
    _pending = {};
}

}  // namespace TB::QL::Core
