/*
 * Drives an action's life cycle: the public calls run the subclass's hook first, then set the
 * flags, and starting and ending raise their event last.
 */
#include "TBFramework/common/Actions/TAction.h"

#include "engine/diagnostics/Debug.h"

namespace TBCommon {

void TAction::Init() {
    initialized = true;
    InitImplementation();
    isActionEnd = false;
    isActionRunning = false;
}

void TAction::StartAction() {
    if (!initialized) engine::Debug::LogWarning("Are you sure you started the action before to initialize it on purpose ?");
    StartActionImplementation();
    isActionRunning = true;
    CallEvent(actionStartEvent);
}

void TAction::ActionEnd() {
    ActionEndImplementation();
    isActionEnd = true;
    isActionRunning = false;
    // Raised after the flags change, so a handler already sees the action as ended and not
    // running.
    CallEvent(actionEndEvent);
}

void TAction::InterruptAction() {
    // An interrupted action goes through ActionEnd too, so its end event is raised as for a normal
    // end.
    InterruptActionImplementation();
    ActionEnd();
}

void TAction::Reset() {
    ResetImplementation();
    isActionEnd = false;
}

void TAction::CallEvent(const engine::Event<>& event) {
    if (!event.empty()) event.Invoke();
}

}  // namespace TBCommon
