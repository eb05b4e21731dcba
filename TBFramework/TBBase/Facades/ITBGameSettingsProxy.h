#pragma once

#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The game-settings module, implemented by its proxy; reached through
// TBGameSettingsProxyManager. It needs no start of its own. Main thread only.
class ITBGameSettingsProxy {
public:
    virtual ~ITBGameSettingsProxy() = default;

    // A sound switch changed; true means on.
    virtual engine::Event<TBGameSettingsProxySetting, bool>& OnSettingChanged() = 0;
    // Releases an instance the facade does not use.
    virtual void Dispose() = 0;
    virtual bool GetSettingState(TBGameSettingsProxySetting setting) = 0;
};

}  // namespace TB::Base
