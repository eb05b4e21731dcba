#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.permissionhelper.PermissionHelper:
//   static void showAppSettings()   opens the system settings page of this app
// Counts the settings pages it was asked to open.
class PermissionHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.permissionhelper.PermissionHelper";

    PermissionHelperStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<PermissionHelperStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    int AppSettingsOpened() const { return _appSettingsOpened; }

private:
    int _appSettingsOpened = 0;
};

}  // namespace android
