#pragma once

#include "TBFramework/common/SoundList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// Lends the sector's sound hub a sound list placed anywhere in the sector: the list on its own
// object or, failing that, the first list under the first player below it. Main thread only.
class ActivitySoundCollecter : public engine::Behaviour {
public:
    engine::Ref<TBCommon::SoundList> soundList;

    void Initialize();

    ENGINE_FIELDS(soundList)
};

}  // namespace TB::QL::Core
