#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/core/AreaLink.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace TBCommon {
class SoundInfo;
}

namespace TB::QL::Core {

// What the sound hub asks of the lesson flow above it: the two lesson mascots' own voices.
struct ActivitySoundLinks {
    static inline AreaLink<void()> StopLessonAnimalSounds{"lesson", [] {}};
    static inline AreaLink<void(bool)> ToggleLessonAnimalsCanPlay{"lesson", [](bool) {}};
};

// The scene's hub of activity sounds: activities, behaviours and cut scenes play a voice or an
// effect by name without knowing which object's sound list holds it. The first hub initialised
// in a scene is the registered one; a later hub only lends it its player. The registered hub
// indexes every sound of its players' lists by name and offers a name to its players in order.
// A static switch silences activity sounds while a skip runs. Main thread only.
class ActivitySoundManager : public engine::Behaviour {
public:
    // The hub's own player (set on the template).
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;

    static ActivitySoundManager* Instance();
    static bool CanPlay();

    // Raised by every PlaySound that passed the checks, before a player plays it; a listener that
    // plays the sound itself calls TakeSound, and then no player of the hub plays it.
    static engine::Event<const std::string&>& OnSoundPlay();
    static engine::Event<>& OnStopAllSounds();

    // Registers this hub when none is, adds its player and, for the registered hub, gathers the
    // collectors' sounds, indexes the sounds and opens the can-play switch.
    void Initialize();

    static void AddSoundPlayer(TBCommon::SoundPlayer* player);
    static void RemoveSoundPlayer(TBCommon::SoundPlayer* player);
    static void PlaySound(const std::string& sound, engine::Transform* parent = nullptr);
    static void StopSound(const std::string& sound);
    static void MuteSound(const std::string& sound);
    // From an OnSoundPlay listener: the sound being raised is played by the listener, not the hub.
    static void TakeSound();
    static void StopAll();
    static bool GetAudioClip(const std::string& sound, std::shared_ptr<engine::AudioClip>& clip);
    static void ToggleCanPlay(bool enable);

    // The indexed sounds, by name (the registered hub's; empty without one).
    const std::map<std::string, std::shared_ptr<TBCommon::SoundInfo>>& SoundsDictionary() const {
        return _soundsDictionary;
    }

protected:
    void OnDestroy() override;

private:
    void RebuildDictionary();
    void GatherCollectorSounds();

    std::map<std::string, std::shared_ptr<TBCommon::SoundInfo>> _soundsDictionary;
    std::vector<engine::Ref<TBCommon::SoundPlayer>> _soundPlayerList;
    std::optional<std::vector<std::shared_ptr<TBCommon::SoundInfo>>> _collectorsSounds;

    ENGINE_FIELDS(soundPlayer)
};

}  // namespace TB::QL::Core
