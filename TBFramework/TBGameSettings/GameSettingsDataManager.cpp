/*
 * Keeps on/off switches in the preference store as integers under a prefixed key, where a stored 1
 * alone reads as on.
 */
#include "TBFramework/TBGameSettings/GameSettingsDataManager.h"

#include "engine/io/PlayerPrefs.h"

namespace TB::GameSettings {

bool GameSettingsDataManager::GetToggleState(const std::string& key) { return engine::PlayerPrefs::GetInt(KeyPrefix + key, 1) == 1; }

void GameSettingsDataManager::SaveToggleState(const std::string& key, bool enabled) {
    engine::PlayerPrefs::SetInt(KeyPrefix + key, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
}

}  // namespace TB::GameSettings
