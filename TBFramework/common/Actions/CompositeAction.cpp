/*
 * Passes reset, start and each step on to the children in list order.
 */
#include "TBFramework/common/Actions/CompositeAction.h"

namespace TBCommon {

void CompositeAction::ResetImplementation() {
    for (TAction* action : actions) action->Reset();
}

void CompositeAction::StartActionImplementation() {
    for (TAction* action : actions) action->StartAction();
}

void CompositeAction::CustomUpdate() {
    bool stepped = false;
    for (TAction* action : actions) {
        if (action->IsActionEnd()) continue;
        action->CustomUpdate();
        stepped = true;
    }
    // A child that ended in this step still set stepped, so the composite ends one step later;
    // with no children it ends in its first step.
    if (!stepped && !IsActionEnd()) ActionEnd();
}

}  // namespace TBCommon
