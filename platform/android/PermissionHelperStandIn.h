#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.permissionhelper.PermissionHelper, called with full permission names
// ("android.permission.CAMERA"):
//   static void showAppSettings()                          opens the system settings page of this app
//   static boolean hasPermission(String permission)        whether the app holds the permission
//   static boolean canRequestPermission(String permission) whether the system would still ask the user
//   static void requestPermission(String permission, PermissionReceiver receiver)
//       asks the user and answers the receiver once, from a thread of its own, with "Authorized"
//       or "Denied" (the receiver crosses as its handle, android::PermissionReceiver).
// The system's question is a native dialog (android::Backends::Dialogs: the runner's
// --dialog-answer answers it): "yes" grants; anything else refuses for good, as "don't ask again"
// does, so canRequestPermission answers false for it from then on. A test may script the
// answer instead. Holds no permission at first.
class PermissionHelperStandIn : public AndroidNativeClass, public std::enable_shared_from_this<PermissionHelperStandIn> {
public:
    static constexpr const char* ClassName = "com.tobrik.permissionhelper.PermissionHelper";
    static constexpr const char* Prefix = "android.permission.";

    PermissionHelperStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<PermissionHelperStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    int AppSettingsOpened() const { return _appSettingsOpened; }

    // Scripting, by the bare type ("CAMERA").
    void SetPermissionHeld(const std::string& type, bool held);
    // Overrides canRequestPermission for every type.
    void SetCanRequest(bool canRequest) { _canRequest = canRequest; }
    // Later requests answer at once, without the system dialog.
    void SetGrantOnRequest(bool grant) { _scriptedResult = grant ? "Authorized" : "Denied"; }
    // Later requests answer this text ("NotDetermined", or one that names no status).
    void SetRequestResult(std::string result) { _scriptedResult = std::move(result); }
    // The bare types asked for, in call order.
    const std::vector<std::string>& Requests() const { return _requests; }

private:
    std::string BareType(const std::vector<AndroidValue>& args, const std::string& method) const;
    void Answered(int receiver, const std::string& type, bool granted);
    void Answer(int receiverHandle, const std::string& type, const std::string& result);

    int _appSettingsOpened = 0;
    std::set<std::string> _held;
    std::set<std::string> _refusedForGood;
    std::optional<bool> _canRequest;
    std::optional<std::string> _scriptedResult;
    std::vector<std::string> _requests;
};

}  // namespace android
