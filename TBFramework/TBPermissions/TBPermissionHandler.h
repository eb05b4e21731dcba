#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Permissions {

// The permission module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBPermissionHandler : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBPermissions";

    TBPermissionHandler();
};

}  // namespace TB::Permissions
