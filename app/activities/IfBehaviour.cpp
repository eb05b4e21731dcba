/*
 * Chooses between passing control on and running the actions, keeping the handle of a delayed
 * start.
 */
#include "app/activities/IfBehaviour.h"

#include "app/utils/DelayInvoker.h"

namespace TB::QL::Core {

void IfBehaviour::DoTapBehaviour() {
    if (!Condition::IsListMet(conditionList)) {
        DoMyInteractFinish();
        return;
    }
    if (delaySecondsBeforeStartInteract == 0.0f) {
        RunActions();
        return;
    }
    _delayedStart = DelayInvoker::Invoke(this, delaySecondsBeforeStartInteract, [this] { RunActions(); });
}

void IfBehaviour::BreakBehaviour() {
    CustomBehavior::BreakBehaviour();
    // Otherwise a start still waiting would run its actions after the break.
    DelayInvoker::CancelInvoke(_delayedStart);
    _delayedStart = {};
}

}  // namespace TB::QL::Core
