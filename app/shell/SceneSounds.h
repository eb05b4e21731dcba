#pragma once

#include <string>
#include <vector>

namespace TB::QL::Common {
class GeneralSoundPlayer;
}

namespace TB::QL::Core {

// The sounds a scene's content places: a GeneralSoundPlayer over the shell's shared sound lists
// (the buttons, the voice lines, the stars) and the scene's own, so whatever plays a sound by name
// while the scene is in finds it. Main thread only.
class SceneSounds {
public:
    static constexpr const char* UISoundsList = "Sounds/Lists/UISounds";
    static constexpr const char* VoicesList = "Sounds/Lists/Voices";
    static constexpr const char* EnergyStarList = "Sounds/Lists/EnergyStarSounds";
    static constexpr const char* StartSceneList = "Sounds/Lists/StartSceneSounds";
    // The cards edition's interface sounds (its hub's sound table and the start scene's way in).
    static constexpr const char* CardsList = "Sounds/Lists/CardsSounds";

    // "<scene>SoundPlayer", a root object of the scene being built, with the shared lists and
    // then `sceneLists`.
    static Common::GeneralSoundPlayer* Place(const std::string& sceneName, const std::vector<std::string>& sceneLists = {});
};

}  // namespace TB::QL::Core
