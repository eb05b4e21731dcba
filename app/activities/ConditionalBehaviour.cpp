#include "app/activities/ConditionalBehaviour.h"

#include <memory>

namespace TB::QL::Core {

void ConditionalBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    for (const auto& trigger : conditionalTriggers)
        if (auto* behaviour = trigger.behaviour.get()) behaviour->DoInitialize();
}

void ConditionalBehaviour::DoMyInteractLogic() {
    const int run = ++_run;
    const int count = ++currentTriggerCount;
    // Everything that plays this run is counted before the first of them starts, so one that
    // reports inside its start cannot end the run while another still plays, and each report
    // counts once: control passes on exactly once per run.
    std::vector<InteractBehaviourTrigger*> toPlay;
    for (auto& trigger : conditionalTriggers) {
        if (count < trigger.minTrigger || count > trigger.maxTrigger || !trigger.canPlay) continue;
        trigger.canPlay = !trigger.once;
        if (auto* behaviour = trigger.behaviour.get()) toPlay.push_back(behaviour);
    }
    currentRunningTrigger = static_cast<int>(toPlay.size()) + 1;
    engine::Ref<ConditionalBehaviour> self(this);
    for (auto* behaviour : toPlay) {
        auto reported = std::make_shared<bool>(false);
        behaviour->StartInteract([self, run, reported](FinishListener*) {
            if (*reported || !self) return;
            *reported = true;
            self->CountDown(run);
        });
    }
    CountDown(run);
}

void ConditionalBehaviour::CountDown(int run) {
    if (run != _run || currentRunningTrigger <= 0) return;
    if (--currentRunningTrigger == 0) DoMyInteractFinish();
}

}  // namespace TB::QL::Core
