/*
 * Creates a scene's sound player from the three shared lists followed by the scene's own, which
 * may be none.
 */
#include "app/shell/SceneSounds.h"

#include "TBFramework/common/GeneralSoundPlayer.h"

namespace TB::QL::Core {

Common::GeneralSoundPlayer* SceneSounds::Place(const std::string& sceneName, const std::vector<std::string>& sceneLists) {
    std::vector<std::string> lists{UISoundsList, VoicesList, EnergyStarList};
    lists.insert(lists.end(), sceneLists.begin(), sceneLists.end());
    return Common::GeneralSoundPlayer::Create(sceneName + "SoundPlayer", lists);
}

}  // namespace TB::QL::Core
