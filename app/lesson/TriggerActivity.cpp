/*
 * Runs two sets of behaviour chains around an optional wait and does not wait for the chains
 * themselves.
 */
#include "app/lesson/TriggerActivity.h"

#include "app/activities/AutoBehaviourTrigger.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson {

void TriggerActivity::DoStart() {
    Core::AutoBehaviourTrigger::StartBehaviours(OnStartCallbackList);
    // The default of -1 takes the other branch, finishing within this same call.
    if (duration > 0.0f) {
        ::DelayInvoker::Invoke(this, [this] { FinishStep(); }, duration);
    } else {
        FinishStep();
    }
}

void TriggerActivity::FinishStep() {
    Core::AutoBehaviourTrigger::StartBehaviours(OnFinishCallbackList);
    DoFinish();
}

}  // namespace TB::QL::Lesson
