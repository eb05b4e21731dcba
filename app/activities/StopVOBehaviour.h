#pragma once

#include <memory>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/AssetRef.h"

namespace TBCommon {
class SoundInfo;
}

namespace TB::QL::Core {

// Stops the listed voice-overs through the activity sound hub and passes control on at once.
class StopVOBehaviour : public InteractBehaviourTrigger {
public:
    // Sound records by resource path.
    std::vector<engine::AssetRef> vosToStop;

    // Replaces the list with one loaded record.
    void SetVO(std::shared_ptr<TBCommon::SoundInfo> sound);

protected:
    void DoMyInteractLogic() override;

private:
    // Set by SetVO; the records of vosToStop are loaded when it is empty.
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> _sounds;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, vosToStop)
};

}  // namespace TB::QL::Core
