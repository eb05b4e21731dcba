#pragma once

#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"
#include "TBFramework/TBGameSettings/TBCoreGameSettingType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::GameSettings {

class TBGameSettingsOverlay;
struct TBGameSettingsMutiOptionConfig;

// The game-settings module: the device-wide sound-effects and music switches, kept in the
// preferences (GameSettingsDataManager) and told to the framework through TBGameSettingsProxy,
// and their screen (TBGameSettingsOverlay), which a "TBGameSettings" entry of the parents'
// center opens: the center steps into the background (the framework's screen arbitration) and
// comes back when the screen closes. It reports initialised and launched as soon as it is
// asked. Main thread only.
class TBGameSettings : public Base::TBBaseImmediateModuleProxy, public Base::ServiceImplementer::IServiceImplementer {
public:
    static constexpr const char* ModuleKey = "TBGameSettings";
    static constexpr const char* ButtonContentName = "TBGameSettingsButtonContent";

    TBGameSettings();
    ~TBGameSettings() override;

    // The module the module system made; none before it initialises.
    static TBGameSettings* Instance();
    static void RegisterTemplates();

    engine::Event<TBCoreGameSettingType, bool> OnCoreSettingToggled;
    // Host code's entries, as the user works them.
    engine::Event<std::string, int> OnCustomMultiOptionToggleToggled;
    engine::Event<std::string, bool> OnCustomSettingToggled;
    engine::Event<std::string> OnCustomButtonTapped;

    void Initialize() override;
    // Lists the center's entry (once the center is loaded), then reports launched.
    void Launch() override;
    bool IsModuleOnScreen() override;
    bool IsModuleInTheBackground() override { return isInBackground; }
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;

    std::string ServiceName() const override { return ModuleKey; }
    int ServiceOrder() const override { return 20; }

    bool SFXEnabled() const { return sfxEnabled; }
    bool MusicEnabled() const { return musicEnabled; }
    // The screen while the entry is listed; null otherwise.
    TBGameSettingsOverlay* Overlay() const;

    // Loads the screen when needed and shows it.
    void OpenSettingsPage();
    // Host code's own entries on the screen (a plain button, an on/off switch, a multiple
    // choice), each loading the screen when needed; ignored until the module has initialised.
    // They last until the parents' center unloads.
    void AddCustomSettingButton(const std::string& id, const std::string& title, const std::string& pathInResources);
    void AddCustomToggleableSettingButton(const std::string& id, const std::string& title, bool toggleState, const std::string& pathInResources);
    void AddCustomMultiOptionSettingToggle(const TBGameSettingsMutiOptionConfig& config);
    void SetCustomToggleButtonState(const std::string& id, bool targetState);
    void SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex);
    // A switch the user flipped (what the screen's buttons do): stored and saved, announced,
    // and told to the framework.
    void ToggleCoreSetting(TBCoreGameSettingType type, bool enabled);

private:
    void OnSettingShouldEnable(Base::TBGameSettingsProxySetting setting) { SendCoreSettingToggledEvent(setting, true); }
    void OnSettingShouldDisable(Base::TBGameSettingsProxySetting setting) { SendCoreSettingToggledEvent(setting, false); }
    // A switch forced for a while by other code: enabling brings back the user's stored choice,
    // and nothing is saved.
    void SendCoreSettingToggledEvent(Base::TBGameSettingsProxySetting setting, bool shouldEnable);
    void Announce(TBCoreGameSettingType type, bool enabled);

    void TryLoadGameSettingsService();
    void UnloadService();
    void LoadUI();
    void UnloadSettingsPage();
    void ToggleUI(bool enabled);
    void HandleOnOpenModuleButtonTapped();
    void HandleOnModuleScreenGrantedEvent(const std::string& key);
    void HandleOnModuleScreenDeniedEvent(const std::string& key);
    void GameSettingsOverlayOnCloseButtonTapped();

    bool isInitialized = false;
    bool sfxEnabled = true;
    bool musicEnabled = true;
    bool _subscribed = false;
    bool isInBackground = false;
    bool gameSettingsServiceLoaded = false;
    engine::Ref<TBGameSettingsOverlay> gameSettingsOverlay;
};

}  // namespace TB::GameSettings
