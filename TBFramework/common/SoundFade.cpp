/*
 * Moves a source's volume to a target in frame steps. FadeIn and FadeOut record the kind of fade
 * and hand over to InitFade, which either finishes at once or sets the speed that Update then
 * works off.
 */
#include "TBFramework/common/SoundFade.h"

#include <cmath>

#include "TBFramework/common/SoundPlayer.h"

namespace TBCommon::SoundInternal {

const char* ToString(FadeState state) {
    switch (state) {
        case FadeState::None: return "None";
        case FadeState::FadeIn: return "FadeIn";
        case FadeState::FadeOut: return "FadeOut";
    }
    return "None";
}

void SoundFade::SetSourceVolume(float volume) {
    if (auto* source = targetAudioSource.get()) source->SetVolume(volume);
}

void SoundFade::FadeIn(engine::AudioSource* source, float target, float duration, float initialVolume) {
    // Set before InitFade, since a very short fade completes inside it and reports curState.
    curState = FadeState::FadeIn;
    targetAudioSource = source;
    SetSourceVolume(initialVolume);
    InitFade(target, duration);
}

void SoundFade::FadeOut(float duration) {
    curState = FadeState::FadeOut;
    InitFade(0.0f, duration);
}

void SoundFade::InitFade(float target, float duration) {
    if (duration <= 0.001f) {
        doFade = false;
        SetSourceVolume(SoundPlayer::RelativeVolume() * target);
        CallOnComplete();
        return;
    }
    doFade = true;
    targetVolume = target;
    auto* source = targetAudioSource.get();
    volumeDiff = target - (source ? source->volume() : 0.0f);
    // From volume 0 to 0.8 in 2 s gives a speed of 0.4; after 0.5 s volumeDiff is 0.6 and Update
    // writes 0.2 times the relative volume.
    fadeSpeed = std::fabs(volumeDiff / duration);
}

void SoundFade::Update(float deltaTime) {
    if (!doFade) return;
    const float step = deltaTime * fadeSpeed;
    volumeDiff = volumeDiff > 0.0f ? std::max(0.0f, volumeDiff - step) : std::min(0.0f, volumeDiff + step);
    if (std::fabs(volumeDiff) > 0.001f) {
        SetSourceVolume((targetVolume - volumeDiff) * SoundPlayer::RelativeVolume());
        return;
    }
    volumeDiff = 0.0f;
    SetSourceVolume(targetVolume * SoundPlayer::RelativeVolume());
    // Cleared before the callback, so a handler that begins a new fade keeps it running.
    doFade = false;
    CallOnComplete();
}

}  // namespace TBCommon::SoundInternal
