#pragma once

#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/AssetRef.h"

namespace TB::QL::Core {

// Stops the listed voice-overs through the activity sound hub and passes control on at once.
class StopVOBehaviour : public InteractBehaviourTrigger {
public:
    // Sound records by resource path.
    std::vector<engine::AssetRef> vosToStop;

protected:
    void DoMyInteractLogic() override;

private:
    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, vosToStop)
};

}  // namespace TB::QL::Core
