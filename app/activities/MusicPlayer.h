#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Core {

// The app-wide background music: one track at a time by name, from a player of the music group
// (so the child's music switch mutes it). Made on first use from the template "Utils/MusicPlayer"
// and kept across scene loads, so a track goes on from one scene into the next. Main thread only.
class MusicPlayer : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Utils/MusicPlayer";
    static constexpr const char* MusicListPath = "Sounds/Lists/Music";

    TBCommon::SoundPlayer* soundPlayer = nullptr;

    // Made on first use; null (with an error logged) when the template is missing.
    static MusicPlayer* Instance();
    // The object template: a music-group player with the shipped music list.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    // A track already playing goes on; otherwise the track started before stops (with its fade)
    // and this one plays. A name no list holds plays nothing.
    static void PlayMusic(const std::string& musicName);
    // Stops every track; the last one started is still remembered.
    static void StopMusic();
    // Volume 1 or 0 for what plays, without stopping it.
    static void ToggleMusic(bool on);

    // The event id of the track last started (-1 when its name was unknown).
    std::optional<int> currentSoundID;

protected:
    void OnDestroy() override;

private:
    void Initialize();
};

}  // namespace TB::QL::Core
