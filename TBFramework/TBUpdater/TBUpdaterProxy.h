#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Updater {

// The updater module's proxy for the framework: Initialize makes the module's hidden object
// once, and both completions are reported as soon as they are asked for.
class TBUpdaterProxy : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBUpdater";

    TBUpdaterProxy();
    void Initialize() override;
};

}  // namespace TB::Updater
