#pragma once

#include <vector>

#include "app/activities/Condition.h"
#include "app/activities/CustomBehavior.h"

namespace TB::QL::Core {

// A custom behaviour guarded by a condition list: when the list is not met it passes control on
// at once without acting; otherwise it runs its actions, after its start delay when one is set.
class IfBehaviour : public CustomBehavior {
public:
    std::vector<engine::Ref<Condition>> conditionList;
    float delaySecondsBeforeStartInteract = 0.0f;

    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    engine::Coroutine _delayedStart;

    ENGINE_DERIVED_FIELDS(CustomBehavior, conditionList, delaySecondsBeforeStartInteract)
};

}  // namespace TB::QL::Core
