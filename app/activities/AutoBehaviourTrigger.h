#pragma once

#include <vector>

#include "app/activities/FinishListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Starts chains when its object starts: after `Delay` seconds of game time when it is above 0,
// otherwise in the object's first frame. Each is prepared, enabled when it is a tap entry, and
// started without a callback.
class AutoBehaviourTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ref<FinishListener>> Behaviours;
    float Delay = -1.0f;

    // Prepares and starts each chain in order without a callback, enabling tap entries first.
    static void StartBehaviours(const std::vector<engine::Ref<FinishListener>>& behaviours);

protected:
    void Start() override;

private:
    engine::Routine Run();

    ENGINE_FIELDS(Behaviours, Delay)
};

}  // namespace TB::QL::Core
