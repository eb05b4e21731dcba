#include "TBFramework/TBPermissions/TBPermissionHandler.h"

namespace TB::Permissions {

TBPermissionHandler::TBPermissionHandler() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Permissions
