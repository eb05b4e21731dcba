#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Transform;

// Plays a voice clip through the audio source on its object and opens a mouth with it: each
// frame, after the animations, the loudness of the clip around the playhead sets how far the
// mouth is open. The mouth object shows while it is open and stretches from `closedScale` to
// its full height. Main thread only.
class LipSync : public Behaviour {
public:
    // The mouth it opens; none only measures.
    Ref<Transform> mouth;
    // The mouth's height, as a share of its full height, when barely open.
    float closedScale = 0.25f;
    // Loudness (root mean square) times this is how far the mouth opens, at most fully.
    float sensitivity = 4.0f;

    // The source the clips play through, made on the object when it has none yet.
    AudioSource* source();
    void SetClip(std::shared_ptr<AudioClip> clip);
    void Play();
    void Stop();
    bool isPlaying();
    // How far the mouth is open this frame, 0 to 1.
    float openness() const { return _openness; }

    // How far a mouth opens at `frame` of `clip`: the loudness over the thirtieth of a second
    // around it, times `sensitivity`, clamped to 0..1.
    static float OpennessAt(const AudioClip& clip, int frame, float sensitivity);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyMouth();

    float _openness = 0.0f;
    ENGINE_FIELDS(mouth, closedScale, sensitivity)
};

}  // namespace engine
