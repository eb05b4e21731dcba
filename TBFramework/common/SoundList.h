#pragma once

#include <memory>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Behaviour.h"

namespace TBCommon {

// An ordered list of sound descriptions on a sound player's child; `sounds` may be replaced at
// run time. Main thread only.
class SoundList : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<SoundInfo>> sounds;
    int poolSize = -1;

    // Sets the pool size when still unset (-1) and prepares the list for its current sounds.
    void Initialize(int standardPoolSize) {
        if (poolSize == -1) poolSize = standardPoolSize;
    }

    std::shared_ptr<SoundInfo> Find(const std::string& soundName) const {
        for (const auto& sound : sounds) {
            if (sound && sound->name == soundName) return sound;
        }
        return nullptr;
    }
};

}  // namespace TBCommon
