#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "engine/core/Event.h"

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

    // Runtime permissions by their Android type ("WRITE_EXTERNAL_STORAGE"). Only Android asks:
    // elsewhere every permission counts as held. A request's answer comes through the two events,
    // with the type, to every subscriber (main thread).
    static bool HasPermission(const std::string& type);
    static bool CanRequestPermission(const std::string& type);
    static void RequestPermission(const std::string& type);
    // Requests the permission and calls `answer` once, with the answer for that type; answers
    // about other permissions (another screen's question) pass it by.
    static void RequestPermission(const std::string& type, std::function<void(bool granted)> answer);
    // Asks the user to open the app settings for a permission that can no longer be requested;
    // the callback hears whether the user chose the settings page (which then opens).
    static void ShowSettingsPopup(const std::string& type, std::function<void(bool openSettings)> callback,
                                  bool nativePopup = false);
    static engine::Event<std::string>& OnPermissionRequestAuthorized();
    static engine::Event<std::string>& OnPermissionRequestDenied();
};

}  // namespace TB::Permissions
