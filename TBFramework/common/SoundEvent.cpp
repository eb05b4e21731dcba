/*
 * Runs one playing sound from start to completion on an audio source. Start sets the source up and
 * begins the fade, and Update, called each frame, runs the start delay, the fade and the following
 * of the attach point. The event completes when the clip runs out, when a fade-out begun by Stop
 * finishes, or through End; these paths let go of the attach point and report through
 * CallOnComplete.
 */
#include "TBFramework/common/SoundEvent.h"

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace TBCommon::SoundInternal {

SoundEvent::SoundEvent() = default;

void SoundEvent::Start(int id, Sound played, engine::Transform* parent, engine::Vector3 at, bool mute) {
    eventID = id;
    sound = std::move(played);
    name = sound.soundInfo ? sound.soundInfo->name : std::string();
    attachPoint = parent;
    hasAttachPoint = parent != nullptr;
    position = at;
    // Both the info and the source must be set, as they are used from here on without a check.
    auto& info = *sound.soundInfo;
    targetVolume = info.GetVolume();
    auto* source = sound.audioSource.get();
    source->transform()->SetPosition(position);
    source->SetClip(info.GetAudioClip());
    source->SetVolume(targetVolume);
    source->SetLoop(info.looping);
    if (info.randomPitch) source->SetPitch(info.GetRandomPitch());
    source->SetMute(mute);
    isDelaying = false;
    if (info.delayAtStart <= 0.0f) {
        source->Play();
    } else {
        isDelaying = true;
        startTime = engine::Time::realtimeSinceStartup();
    }
    // Update does not advance the fade while a delay runs, so the fade-in time counts from the end
    // of the delay.
    fade.FadeIn(source, source->volume(), info.fading ? info.fadeInTime : 0.0f, 0.0f);
}

void SoundEvent::Update() {
    auto* source = sound.audioSource.get();
    if (isDelaying) {
        if (engine::Time::realtimeSinceStartup() - startTime >= sound.soundInfo->delayAtStart) {
            isDelaying = false;
            if (source) source->Play();
        }
        return;
    }
    // The delay branch must come first, since a source that has not started is not playing either
    // and would count as finished here.
    if (source && !source->loop() && !source->isPlaying()) {
        fade.Stop();
        attachPoint.reset();
        hasAttachPoint = false;
        CallOnComplete();
        return;
    }
    fade.Update(engine::Time::deltaTime());
    if (hasAttachPoint && source) {
        // Once the attach point is destroyed the sound stays where it last was.
        if (auto* point = attachPoint.get()) source->transform()->SetPosition(point->position());
    }
}

void SoundEvent::End() {
    attachPoint.reset();
    hasAttachPoint = false;
    CallOnComplete();
}

void SoundEvent::HandleFadeComplete(FadeState state) {
    fade.onFadeComplete.Remove(engine::Bind(this, &SoundEvent::HandleFadeComplete));
    if (state == FadeState::FadeOut) End();
}

void SoundEvent::Stop(float fadeout) {
    // Removing first keeps a second Stop from hooking the handler up twice, and hooking it up
    // before FadeOut lets it hear a fade that completes within the call.
    fade.onFadeComplete.Remove(engine::Bind(this, &SoundEvent::HandleFadeComplete));
    fade.onFadeComplete.Add(engine::Bind(this, &SoundEvent::HandleFadeComplete));
    const auto& info = *sound.soundInfo;
    fade.FadeOut(fadeout == -1.0f ? (info.fading ? info.fadeOutTime : 0.0f) : fadeout);
}

// No handler is hooked up here, so a completed mute does not by itself end the event.
void SoundEvent::Mute(float fadeout) { fade.FadeOut(fadeout == -1.0f ? 0.0f : fadeout); }

void SoundEvent::UnMute(float fadein) {
    auto* source = sound.audioSource.get();
    // Starts from the present volume, so undoing a half-finished Mute causes no jump; the goal is
    // the volume chosen in Start.
    fade.FadeIn(source, targetVolume, fadein == -1.0f ? 0.0f : fadein, source ? source->volume() : 0.0f);
}

void SoundEvent::ToggleMute(bool mute) {
    if (auto* source = sound.audioSource.get()) source->SetMute(mute);
}

void SoundEvent::SetVolume(float volume, bool stopFade) {
    if (!stopFade) return;
    fade.Stop();
    if (fade.CurrentState() == FadeState::FadeOut) {
        // A fade-out ended early (a stop or a mute): the event ends as a completed fade-out.
        HandleFadeComplete(FadeState::FadeOut);
    }
    if (auto* source = sound.audioSource.get()) source->SetVolume(SoundPlayer::RelativeVolume() * volume);
}

// -1 tells a source that is gone from a silent one, which gives 0.
float SoundEvent::GetVolume() const { return sound.audioSource ? sound.audioSource->volume() : -1.0f; }

void SoundEvent::SetPitch(float pitch) {
    if (auto* source = sound.audioSource.get()) source->SetPitch(pitch);
}

void SoundEvent::SetPosition(engine::Vector3 at) {
    position = at;
    if (auto* source = sound.audioSource.get()) source->transform()->SetPosition(at);
}

void SoundEvent::SetNormalizedTime(float t) {
    auto* source = sound.audioSource.get();
    // The argument is a fraction of the clip: 0.25 of an 8 second clip is 2 seconds.
    if (source && source->clip()) source->SetTime(source->clip()->length() * t);
}

float SoundEvent::GetNormalizedTime() const {
    auto* source = sound.audioSource.get();
    if (!source || !source->clip() || source->clip()->length() <= 0.0f) return 0.0f;
    return source->time() / source->clip()->length();
}

}  // namespace TBCommon::SoundInternal
