#pragma once

#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// Runs the behaviours whose run-count window holds the number of this run (1 for the first),
// and passes control on once all of them have reported; at once when none qualifies. The run
// count and each trigger's canPlay last for the component's life.
class ConditionalBehaviour : public InteractBehaviourTrigger {
public:
    struct ConditionalTrigger {
        int minTrigger = 1;
        int maxTrigger = 1;
        // Plays on its first qualifying run only.
        bool once = false;
        engine::Ref<InteractBehaviourTrigger> behaviour;
        bool canPlay = true;
    };

    std::vector<ConditionalTrigger> conditionalTriggers;

    int CurrentTriggerCount() const { return currentTriggerCount; }
    void DoInitialize() override;

protected:
    void DoMyInteractLogic() override;

private:
    void CountDown(int run);

    int currentTriggerCount = 0;
    // Played in the current run and not reported yet, plus one while the run is still starting.
    int currentRunningTrigger = 0;
    // Tells the reports of an earlier run from those of the current one.
    int _run = 0;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, conditionalTriggers)
};

ENGINE_JSON_RECORD(ConditionalBehaviour::ConditionalTrigger, minTrigger, maxTrigger, once, behaviour, canPlay)

}  // namespace TB::QL::Core
