#pragma once

#include "TBFramework/TBBase/Facades/ITBGameSettingsProxy.h"

namespace TB::GameSettings {

// What the framework reads of the game-settings module: the sound-effects and music switches,
// taken from the preferences when it is made and told of every change by the module. The
// framework's facade (TBGameSettingsProxyManager) makes one at start. Main thread only.
class TBGameSettingsProxy : public Base::ITBGameSettingsProxy {
public:
    TBGameSettingsProxy();
    ~TBGameSettingsProxy() override;

    // The live proxy; none before one is made or after Dispose.
    static TBGameSettingsProxy* Instance();

    engine::Event<Base::TBGameSettingsProxySetting, bool>& OnSettingChanged() override { return _onSettingChanged; }
    void Dispose() override;
    bool GetSettingState(Base::TBGameSettingsProxySetting setting) override;

    // Stores the switch, then tells the framework.
    void DoOnSettingChanged(Base::TBGameSettingsProxySetting setting, bool state);

private:
    engine::Event<Base::TBGameSettingsProxySetting, bool> _onSettingChanged;
    bool sfxEnabled = true;
    bool musicEnabled = true;
};

}  // namespace TB::GameSettings
