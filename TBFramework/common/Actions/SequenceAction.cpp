/*
 * Walks currentExcuteIndex through the list: -1 before the start, the running child's index while
 * stepping, and the list's size once the last child has ended, after which further steps do
 * nothing.
 */
#include "TBFramework/common/Actions/SequenceAction.h"

namespace TBCommon {

void SequenceAction::InitImplementation() {
    TActionList::InitImplementation();
    currentExcuteIndex = -1;
}

void SequenceAction::ResetImplementation() {
    for (TAction* action : actions) ResetChild(*action);
    currentExcuteIndex = -1;
}

void SequenceAction::StartActionImplementation() {
    currentExcuteIndex = 0;
    if (!actions.empty()) actions[0]->StartAction();
}

void SequenceAction::CustomUpdate() {
    if (currentExcuteIndex < 0 || currentExcuteIndex >= static_cast<int>(actions.size())) return;
    TAction* current = actions[static_cast<size_t>(currentExcuteIndex)];
    current->CustomUpdate();
    if (!current->IsActionEnd()) return;
    ++currentExcuteIndex;
    if (currentExcuteIndex >= static_cast<int>(actions.size())) {
        ActionEnd();
    } else {
        // The next child is only started here; its first CustomUpdate comes in the following step.
        actions[static_cast<size_t>(currentExcuteIndex)]->StartAction();
    }
}

}  // namespace TBCommon
