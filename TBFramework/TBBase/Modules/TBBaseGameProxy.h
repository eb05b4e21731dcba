#pragma once

#include <string>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"

namespace TB::Base {

// Base of the app-side module proxies: they report both completion events at once and never
// move to the screen or the background on request.
class TBBaseGameProxy : public ITBBaseModuleProxy {
public:
    virtual std::string ModuleKey() const = 0;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() final { return ModuleKey(); }
    bool IsModuleOnScreen() override { return isModuleOnScreen; }
    bool IsModuleInTheBackground() override { return isModuleInBackground; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    void SetProxyOnScreen();
    void SetProxyOffScreen();

protected:
    bool isModuleOnScreen = false;
    bool isModuleInBackground = false;
};

}  // namespace TB::Base
