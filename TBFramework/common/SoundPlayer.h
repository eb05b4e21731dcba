#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/common/Sound.h"
#include "TBFramework/common/SoundEventPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}

namespace TBCommon {

class SoundList;

// Plays sounds by name from its ordered sound lists, through pooled audio sources and pooled
// sound events. Every play answers an event id (1, 2, 3, ...) with which the caller can stop,
// mute, fade, query or move the sound; -1 when no list holds the name. A player belongs to the
// music group (playMusic) or to the sound-effects group, each with an app-wide mute switch; all
// players share one relative volume (0..1). Live events are stepped in Update; the events that
// completed in a frame are cleaned up in its LateUpdate (sources and events back to their pools,
// OnSoundComplete). Main thread only.
class SoundPlayer : public engine::Behaviour {
public:
    using SoundCallback = std::function<void(int id)>;

    bool showHelp = false;
    bool playMusic = false;
    int soundEventPoolSize = 10;
    bool autoInitialize = true;

    // Raised for each event when it is cleaned up.
    engine::Event<int> OnSoundComplete;

    ~SoundPlayer() override;

    // A player on `owner`, an object made for it, over the sound lists of those content records
    // (each on a child object, in order), in the music group or the sound-effects group.
    static SoundPlayer* Create(engine::GameObject* owner, const std::vector<std::string>& listPaths, bool playMusic);

    // Once; later calls do nothing. Without lists set, the lists among its children are used.
    virtual void Initialize();
    bool initialized() const { return _initialized; }
    bool mute() const { return _mute; }

    int Play(const std::string& name, SoundCallback onComplete = {}, SoundCallback onSoundStop = {});
    int Play(const std::string& name, engine::Transform* parent, SoundCallback onComplete = {},
             SoundCallback onSoundStop = {});
    int Play(const std::string& name, const engine::Vector3& position);
    int Play(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
             SoundCallback onSoundComplete, SoundCallback onSoundStop);

    // Fade times in seconds; -1 means the sound's default.
    void Stop(int id, float fadeout = -1.0f);
    void Stop(const std::string& name, float fadeout = -1.0f);
    void StopAll();
    void Mute(const std::string& name, float fadeout = -1.0f);
    void Mute(int id, float fadeout = -1.0f);
    void UnMute(const std::string& name, float fadein = -1.0f);
    void UnMute(int id, float fadein = -1.0f);

    bool IsSoundPlaying(int id) const;
    bool IsSoundPlaying(const std::string& name) const;
    bool IsFadingIn(int id) const;
    bool IsFadingOut(int id) const;
    void SetVolume(int id, float volume, bool stopFade);
    float GetVolume(int id) const;        // -1 when not live
    float GetTargetVolume(int id) const;  // -1 when not live
    void SetVolumeForSoundPlayer(float volume, bool stopFade);
    void SetPitch(int id, float pitch);
    void SetNormalizedTime(int id, float t);
    float GetNormalizedTime(int id) const;  // -1 when not live
    float GetClipLength(int id) const;      // 0 when not live or without a clip

    std::optional<Sound> GetSound(const std::string& name);
    const std::vector<SoundList*>& GetSoundList() const { return _soundLists; }
    const std::vector<SoundList*>& SoundLists() const { return _soundLists; }
    void SetSoundLists(std::vector<SoundList*> lists) { _soundLists = std::move(lists); }

    // The app-wide group switches and the shared relative volume.
    static void ToggleMusicMute(bool mute);
    static void ToggleSoundsMute(bool mute);
    static bool SoundsMuted();
    static bool MusicMuted();
    static engine::Event<bool>& onSoundsMute();
    static engine::Event<bool>& onMusicMute();
    static float RelativeVolume();
    static void SetRelativeVolume(float volume);  // clamped to 0..1

    int liveEventCount() const { return static_cast<int>(_curPlayingTraceableSoundIds.size()); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int LiveIndex(int id) const;
    SoundInternal::SoundEvent* Live(int id) const;
    bool IsCompleting(int id) const;
    template <class F>
    void ForEachLiveNamed(const std::string& name, F&& apply);
    void HandleSoundComplete(SoundInternal::SoundEvent* soundEvent);
    void HandleGroupMute(bool mute);
    void Unsubscribe();

    std::vector<SoundList*> _soundLists;
    std::unique_ptr<SoundInternal::SoundEventPool> _soundEventPool;
    std::vector<int> _curPlayingTraceableSoundIds;
    std::vector<std::unique_ptr<SoundInternal::SoundEvent>> _curPlayingTraceableSounds;
    std::vector<int> _soundEventsToStop;
    SoundInternal::SoundEventIDGenerator _eventIDGenerator;
    bool _mute = false;
    bool _initialized = false;
    bool _subscribed = false;
    std::map<int, SoundCallback> _completeCallbackDic;
    std::map<int, SoundCallback> _stopCallbackDic;

    // A content file's player (a mascot's) takes its lists when its owner sets them, not at wake.
    ENGINE_FIELDS(showHelp, playMusic, soundEventPoolSize, autoInitialize)
};

}  // namespace TBCommon
