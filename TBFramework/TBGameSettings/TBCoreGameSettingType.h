#pragma once

#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"

namespace TB::GameSettings {

// The module's two device-wide switches; the value names are their preference key suffixes.
enum class TBCoreGameSettingType {
    SFX = 0,
    Music = 1,
};

inline const char* ToString(TBCoreGameSettingType type) {
    return type == TBCoreGameSettingType::SFX ? "SFX" : "Music";
}

inline Base::TBGameSettingsProxySetting ToProxySetting(TBCoreGameSettingType type) {
    return type == TBCoreGameSettingType::SFX ? Base::TBGameSettingsProxySetting::SFX : Base::TBGameSettingsProxySetting::Music;
}

// A proxy setting is SFX when it is 0 and Music otherwise.
inline TBCoreGameSettingType FromProxySetting(Base::TBGameSettingsProxySetting setting) {
    return static_cast<int>(setting) == 0 ? TBCoreGameSettingType::SFX : TBCoreGameSettingType::Music;
}

}  // namespace TB::GameSettings
