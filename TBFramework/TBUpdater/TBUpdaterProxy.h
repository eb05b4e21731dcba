#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Updater {

// The updater module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBUpdaterProxy : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBUpdater";

    TBUpdaterProxy();
};

}  // namespace TB::Updater
