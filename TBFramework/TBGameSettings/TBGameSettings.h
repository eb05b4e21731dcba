#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::GameSettings {

// The game-settings module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBGameSettings : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBGameSettings";

    TBGameSettings();
};

}  // namespace TB::GameSettings
