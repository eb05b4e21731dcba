/*
 * Ties the step's end to the end of one chain, prepared in Initialize and started in DoStart.
 */
#include "app/lesson/TriggerBehaviorActivity.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

void TriggerBehaviorActivity::Initialize() {
    if (auto* trigger = Trigger.get()) {
        trigger->DoInitialize();
    } else {
        engine::Debug::LogError("TriggerBehaviorActivity: trigger is not set on " + gameObject()->name() + ".");
    }
}

void TriggerBehaviorActivity::DoStart() {
    auto* trigger = Trigger.get();
    if (!trigger) {
        DoFinish();
        return;
    }
    // The callback may come after the step is gone; the reference is tested before it is used.
    engine::Ref<TriggerBehaviorActivity> self(this);
    trigger->StartInteract([self](Core::FinishListener*) {
        if (self) self->DoFinish();
    });
}

}  // namespace TB::QL::Lesson
