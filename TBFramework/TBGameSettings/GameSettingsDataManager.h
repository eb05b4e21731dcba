#pragma once

#include <string>

namespace TB::GameSettings {

// The two switches in the preference store: "TBGameSettings_SFX" and "TBGameSettings_Music", 1 on
// and 0 off. A switch never set reads as on. Main thread only.
class GameSettingsDataManager {
public:
    static constexpr const char* KeyPrefix = "TBGameSettings_";

    static bool GetToggleState(const std::string& key);
    // Writes the switch and saves the preference store at once.
    static void SaveToggleState(const std::string& key, bool enabled);
};

}  // namespace TB::GameSettings
