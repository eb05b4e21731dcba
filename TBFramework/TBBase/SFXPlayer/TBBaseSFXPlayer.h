#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
}

namespace TB::Base::SFXPlayer {

// The framework's one-voice effect player: a hidden object kept across scene loads with a
// single audio source, used by the parental-guidance prompts. It follows the game's
// sound-effects switch (through the game-settings facade; without a game-settings module effects
// count as off). A new effect cuts the one playing. The object is active only while an effect
// plays. Main thread only.
class TBBaseSFXPlayer : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBBaseSFXPlayer";
    static constexpr int EmptySoundID = -1;

    // The effect's id, when it ends by itself (not when it is stopped or cut).
    engine::Event<int> OnSFXPlaybackComplete;

    static TBBaseSFXPlayer* Instance();

    // A random id (0..2147483646), or -1 without a clip or while effects are off and not ignored.
    int PlaySFX(std::shared_ptr<engine::AudioClip> clip, bool ignoreGameSFXState);
    // The clip folder/<language name><suffix> of the current language ("English" for every
    // English variant); -1 when there is none.
    int PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, const std::string& suffix, bool ignoreGameSFXState);
    int PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, bool ignoreGameSFXState) {
        return PlayLocalizedSFX(sfxResourcesFolderPath, "", ignoreGameSFXState);
    }
    // Stops the effect only while it plays and the id is its id.
    void StopSFX(int id);

    int CurrentSoundID() const { return _currentSoundID; }
    void SetCurrentSoundID(int id) { _currentSoundID = id; }
    bool CanPlaySFX() const { return _canPlaySFX; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void HandleOnSettingChanged(TBGameSettingsProxySetting setting, bool state);
    void StopCurrent();
    void Reset();

    engine::AudioSource* _audioSource = nullptr;
    bool _canPlaySFX = false;
    int _currentSoundID = EmptySoundID;
};

}  // namespace TB::Base::SFXPlayer
