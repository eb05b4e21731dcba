#pragma once

#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBGameSettings/TBCoreGameSettingType.h"
#include "engine/core/Event.h"

namespace TB::GameSettings {

// The game-settings module: the device-wide sound-effects and music switches, kept in the
// preferences (GameSettingsDataManager) and told to the framework through TBGameSettingsProxy.
// It reports initialised and launched as soon as it is asked. Main thread only.
class TBGameSettings : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBGameSettings";

    TBGameSettings();
    ~TBGameSettings() override;

    // The module the module system made; none before it initialises.
    static TBGameSettings* Instance();

    engine::Event<TBCoreGameSettingType, bool> OnCoreSettingToggled;

    void Initialize() override;

    bool SFXEnabled() const { return sfxEnabled; }
    bool MusicEnabled() const { return musicEnabled; }

    // A switch the user flipped (what the settings screen's buttons do): stored and saved,
    // announced, and told to the framework.
    void ToggleCoreSetting(TBCoreGameSettingType type, bool enabled);

private:
    void OnSettingShouldEnable(Base::TBGameSettingsProxySetting setting) { SendCoreSettingToggledEvent(setting, true); }
    void OnSettingShouldDisable(Base::TBGameSettingsProxySetting setting) { SendCoreSettingToggledEvent(setting, false); }
    // A switch forced for a while by other code: enabling brings back the user's stored choice,
    // and nothing is saved.
    void SendCoreSettingToggledEvent(Base::TBGameSettingsProxySetting setting, bool shouldEnable);
    void Announce(TBCoreGameSettingType type, bool enabled);

    bool sfxEnabled = true;
    bool musicEnabled = true;
    bool _subscribed = false;
};

}  // namespace TB::GameSettings
