#pragma once

#include <string>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"

namespace TB::Base {

// A framework module whose initialisation and launch complete at once: it reports each on the
// bus with its key and never covers the screen.
class TBBaseImmediateModuleProxy : public ITBBaseModuleProxy {
public:
    explicit TBBaseImmediateModuleProxy(std::string moduleKey) : _moduleKey(std::move(moduleKey)) {}

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return _moduleKey; }
    bool IsModuleOnScreen() override { return false; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

private:
    std::string _moduleKey;
};

}  // namespace TB::Base
