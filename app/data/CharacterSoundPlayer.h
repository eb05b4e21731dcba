#pragma once

#include <memory>
#include <string>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TBCommon {
class SoundList;
class SoundPlayer;
}  // namespace TBCommon

namespace TB::QL {

class Character;

// Plays character and word voices: one per process, made from the object template
// "CharacterSoundPlayer" and kept across scene loads. Its sound list grows by one description
// per distinct voice played, until UnloadAllSounds. Main thread only.
class CharacterSoundPlayer : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "CharacterSoundPlayer";
    static inline const std::string PinYinFolder = "CharacterAssets/PinYin/";

    TBCommon::SoundPlayer* soundPlayer = nullptr;

    // Made on first use; null (with an error logged) when the template is missing.
    static CharacterSoundPlayer* Instance();
    // The object template: a player with a child sound list.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    void Initialize();

    // Adds the description to the list unless it is there, and plays it; the event id, or -1.
    static int PlaySound(const std::shared_ptr<TBCommon::SoundInfo>& info);
    // Plays the syllable's sound "CharacterAssets/PinYin/QL_Tex_Char_" + its stored form; -1
    // (logged) when there is none.
    static int PlayPinYinSound(const std::string& standardPinYin);
    static bool IsSoundPlaying(const Character& character);
    // Seconds of the clip a play (by its handle) is playing; 0 when it is over.
    static float GetClipLength(int handle);
    static void StopAllSounds();
    static void UnloadAllSounds();

    // A sound description from the built-in resources, shared while anyone holds it.
    static std::shared_ptr<TBCommon::SoundInfo> LoadSoundDescription(const std::string& path);

protected:
    void OnDestroy() override;

private:
    TBCommon::SoundList* _playerSoundList = nullptr;
};

}  // namespace TB::QL
