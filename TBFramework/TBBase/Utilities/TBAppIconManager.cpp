/*
 * Setting an icon changes nothing and asking for one answers an empty string, so a set name cannot
 * be read back.
 */
#include "TBFramework/TBBase/Utilities/TBAppIconManager.h"

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Base {

void TBAppIconManager::SetAppIcon(const std::string& iconName) { TBLogger::Log(ClassName, "SetAppIcon " + iconName); }

std::string TBAppIconManager::GetAppIcon() {
    TBLogger::Log(ClassName, "GetAppIcon");
    return {};
}

}  // namespace TB::Base
