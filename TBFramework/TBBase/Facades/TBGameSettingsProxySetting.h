#pragma once

namespace TB::Base {

// The game's sound switches.
enum class TBGameSettingsProxySetting {
    SFX = 0,
    Music = 1,
};

inline const char* ToString(TBGameSettingsProxySetting setting) {
    switch (setting) {
        case TBGameSettingsProxySetting::SFX: return "SFX";
        case TBGameSettingsProxySetting::Music: return "Music";
    }
    return "Unknown";
}

}  // namespace TB::Base
