#pragma once

#include <memory>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace TBCommon {
class SoundInfo;
}

namespace TB::QL::Core {

// Plays the next voice-over of its list through the activity sound hub (the last one again
// once the list is used up), in Override mode stopping the stop list first, and passes control
// on after the voice-over's first clip (the next frame for a looping one). A new start cancels
// the pending report of the previous one.
class PlayVOBehaviour : public InteractBehaviourTrigger {
public:
    enum class VOPlayType { Default = 0, Override = 1 };
    using Sound = std::shared_ptr<TBCommon::SoundInfo>;

    // Sound records by resource path.
    std::vector<engine::AssetRef> vos;
    VOPlayType voPlayType = VOPlayType::Default;
    std::vector<engine::AssetRef> stopVos;

    int CurrentIndex() const { return currentIndex; }
    // Replaces the play list (or with toStop the stop list); the index is kept.
    void SetVO(Sound sound, bool toStop);
    void SetVO(std::vector<Sound> sounds, bool toStop);

protected:
    void DoMyInteractLogic() override;

private:
    const std::vector<Sound>& Sounds(bool stopList);

    int currentIndex = 0;
    engine::Coroutine _finish;
    // The records of vos and stopVos, loaded on first use or set by SetVO.
    std::vector<Sound> _vos, _stopVos;
    bool _vosLoaded = false, _stopVosLoaded = false;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, vos, voPlayType, stopVos)
};

ENGINE_ENUM_NAMES(PlayVOBehaviour::VOPlayType, Default, Override)

}  // namespace TB::QL::Core
