#pragma once

#include <string>

#include "TBFramework/common/Sound.h"
#include "TBFramework/common/SoundFade.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace TBCommon::SoundInternal {

// One playing sound of a SoundPlayer, pooled and reused: it starts the source (at once or after
// the sound's delay in real time), fades it, follows an attach point and reports its end
// through onComplete. Main thread only.
class SoundEvent {
public:
    engine::Event<SoundEvent*> onComplete;

    SoundEvent();
    SoundEvent(const SoundEvent&) = delete;
    SoundEvent& operator=(const SoundEvent&) = delete;

    void Start(int id, Sound sound, engine::Transform* parent, engine::Vector3 position, bool mute);
    // The per-frame step.
    void Update();
    void Stop(float fadeout);
    void Mute(float fadeout);
    void UnMute(float fadein);
    void ToggleMute(bool mute);
    void SetVolume(float volume, bool stopFade);
    float GetVolume() const;
    void SetPitch(float pitch);
    void SetPosition(engine::Vector3 position);
    void SetNormalizedTime(float t);
    float GetNormalizedTime() const;
    bool IsFadingIn() const { return fade.CurrentState() == FadeState::FadeIn; }
    bool IsFadingOut() const { return fade.CurrentState() == FadeState::FadeOut; }
    void CallOnComplete() { onComplete.Invoke(this); }

    const std::string& Name() const { return name; }
    int EventID() const { return eventID; }
    Sound& GetSound() { return sound; }
    float TargetVolume() const { return targetVolume; }

private:
    void HandleFadeComplete(FadeState state);
    void End();

    std::string name;
    int eventID = -1;
    engine::Ref<engine::Transform> attachPoint;
    bool hasAttachPoint = false;
    engine::Vector3 position;
    Sound sound;
    SoundFade fade;
    bool isDelaying = false;
    float startTime = 0.0f;
    float targetVolume = 1.0f;
};

}  // namespace TBCommon::SoundInternal
