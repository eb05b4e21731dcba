#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Permissions {

// The permission module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBPermissionHandler : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBPermissions";
    static constexpr const char* AndroidClassName = "com.tobrik.permissionhelper.PermissionHelper";

    TBPermissionHandler();

    // Opens the system settings page of this app: on Android through the permission bridge, on iOS
    // through the system's settings address; elsewhere there is no such page, and that is logged.
    static void ShowAppSettings();
};

}  // namespace TB::Permissions
