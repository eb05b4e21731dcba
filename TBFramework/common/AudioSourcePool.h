#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"

namespace TBCommon {

// The audio source a pool makes copies of, as content records give it.
struct AudioSourceTemplate {
    std::string name;  // the copies' object name; a template without one is no template
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;

    bool IsSet() const { return !name.empty(); }
    engine::AudioSourceSettings Settings() const;
};
ENGINE_JSON_RECORD(AudioSourceTemplate, name, volume, pitch, loop, mute)

// Copies of a template audio source, each on its own object under a parent, handed out and
// taken back so sounds never make a source per play. It never runs dry (an empty pool makes a
// new copy) and keeps at most `size` at rest (a surplus source is destroyed on return). A held
// source destroyed with its scene is skipped. Main thread only.
class AudioSourcePool {
public:
    AudioSourcePool(AudioSourceTemplate audioSource, int size, engine::Transform* parent);

    engine::AudioSource* GetInstance();
    void Recycle(engine::AudioSource* source);

    int size() const { return _size; }
    int heldCount() const { return static_cast<int>(_held.size()); }

private:
    engine::AudioSource* MakeCopy();

    AudioSourceTemplate _template;
    int _size;
    engine::Ref<engine::Transform> _parent;
    std::vector<engine::Ref<engine::AudioSource>> _held;
};

}  // namespace TBCommon
