#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.permissionhelper.PermissionHelper:
//   static void showAppSettings()                      opens the system settings page of this app
//   static boolean hasPermission(String type)          whether the app holds the runtime permission
//   static boolean canRequestPermission(String type)   whether the system would still ask the user
//   static boolean requestPermission(String type)      asks the user; answers whether it was granted
// Counts the settings pages it was asked to open. Holds no permission at first; a request is
// granted unless a test scripts a refusal.
class PermissionHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.permissionhelper.PermissionHelper";

    PermissionHelperStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<PermissionHelperStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    int AppSettingsOpened() const { return _appSettingsOpened; }

    // Scripting.
    void SetPermissionHeld(const std::string& type, bool held);
    void SetCanRequest(bool canRequest) { _canRequest = canRequest; }
    void SetGrantOnRequest(bool grant) { _grantOnRequest = grant; }
    // The types asked for, in call order.
    const std::vector<std::string>& Requests() const { return _requests; }

private:
    int _appSettingsOpened = 0;
    std::set<std::string> _held;
    bool _canRequest = true;
    bool _grantOnRequest = true;
    std::vector<std::string> _requests;
};

}  // namespace android
