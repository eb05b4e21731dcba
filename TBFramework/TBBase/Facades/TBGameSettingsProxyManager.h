#pragma once

#include <memory>

#include "TBFramework/TBBase/Facades/ITBGameSettingsProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the game-settings module: the game's sound switches. Without the module every
// switch reads as off and OnSettingChanged never fires. Main thread only.
class TBGameSettingsProxyManager {
public:
    static constexpr const char* ClassName = "TBGameSettingsProxyManager";

    engine::Event<TBGameSettingsProxySetting, bool> OnSettingChanged;  // setting, on

    static TBGameSettingsProxyManager& Instance();

    // Keeps the first implementation; any further one is logged as an error and disposed.
    void Initialize();
    bool HasProxy() const { return _proxy != nullptr; }

    bool GetSettingState(TBGameSettingsProxySetting setting);

private:
    void HandleOnSettingChanged(TBGameSettingsProxySetting setting, bool state) { OnSettingChanged.Invoke(setting, state); }

    std::unique_ptr<ITBGameSettingsProxy> _proxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base
