#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace TBCommon {

class AudioSourcePool;
class SoundInfo;

// One play of a sound: what it plays, the source taken from a pool for it and where that source
// goes back. The source is held weakly: it goes with its list's object, and with it its pool.
struct Sound {
    std::shared_ptr<SoundInfo> soundInfo;
    engine::Ref<engine::AudioSource> audioSource;
    AudioSourcePool* audioSourcePool = nullptr;
};

}  // namespace TBCommon
