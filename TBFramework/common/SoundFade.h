#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TBCommon::SoundInternal {

enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };

const char* ToString(FadeState state);

// A volume fade of one audio source towards a target, stepped each frame in scaled time. Every
// volume it writes is multiplied by the players' relative volume (but not the initial volume of
// a fade-in). The state keeps the kind of the last fade begun; it is not reset when a fade ends.
// Main thread only.
class SoundFade {
public:
    engine::Event<FadeState> onFadeComplete;

    engine::Ref<engine::AudioSource> targetAudioSource;
    float fadeSpeed = 0.0f;  // volume units per second
    float targetVolume = 0.0f;
    float volumeDiff = 0.0f;  // how far the volume still is from the target
    bool doFade = false;
    FadeState curState = FadeState::None;

    void FadeIn(engine::AudioSource* source, float target, float duration, float initialVolume);
    void FadeOut(float duration);
    // A fade of 0.001 s or less sets the volume at once and completes.
    void InitFade(float target, float duration);
    void Update(float deltaTime);
    void Stop() { doFade = false; }
    FadeState CurrentState() const { return curState; }
    void CallOnComplete() { onFadeComplete.Invoke(curState); }

private:
    void SetSourceVolume(float volume);
};

}  // namespace TBCommon::SoundInternal
