#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBPermissions/ITBPermissionHelper.h"
#include "TBFramework/TBPermissions/TBPermissionData.h"
#include "engine/core/Event.h"

namespace TB::Permissions {

// The one place that asks for runtime permissions. Callers follow one order: HasPermission;
// else CanRequestPermission and, when true, RequestPermission with both callbacks subscribed;
// else ShowSettingsPopup. On the Android China market a sensitive permission's request shows
// its rationale first; declining it is a denial without asking the system. Answers reach every
// subscriber of the two callbacks, on the main thread (on Android a frame after the answer).
// Main thread only.
class TBPermissionHandler : public Base::ITBBaseModuleProxy {
public:
    using ShowRationaleType = TBPermissionShowRationaleType;

    static constexpr const char* ModuleKey = "TBPermissions";
    static const std::vector<std::string>& AndroidSensitivePermissions();

    TBPermissionHandler();
    ~TBPermissionHandler() override;

    // The handler that initialised; null before.
    static TBPermissionHandler* Instance();

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    bool IsModuleOnScreen() override { return false; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    bool HasPermission(const TBPermissionData& data);
    bool CanRequestPermission(const TBPermissionData& data);
    // Ignored, with no answer, before Initialize, and for a request without permission data.
    void RequestPermission(const TBPermissionRequestData& request);
    bool IsInitialized() const { return _isInitialized; }
    ITBPermissionHelper* PermissionHelper() const { return _permissionHelper.get(); }

    // The text of the permission's settings page with OK and Cancel: OK opens the app's settings
    // page, then answers true; Cancel (or the back key) answers false.
    static void ShowSettingsPopup(const std::string& type, std::function<void(bool)> callback = {},
                                  bool nativePopup = false);
    static void ShowAppSettings();
    static bool ShouldShowRationale(const std::string& type);
    static bool IsSensitivePermission(const std::string& type);
    static bool IsAndroidChinaMarket();

    static engine::Event<std::string>& OnPermissionRequestAuthorized();
    static engine::Event<std::string>& OnPermissionRequestDenied();

    // By type string, on the module that initialised; where the framework has not started it
    // (a scene run on its own, a test) on one started at first use.
    static bool HasPermission(const std::string& type);
    static bool CanRequestPermission(const std::string& type);
    // An IfRequired request with the default rationale.
    static void RequestPermission(const std::string& type);
    // As above, calling `answer` once with the answer for that type; answers about other
    // permissions pass it by.
    static void RequestPermission(const std::string& type, std::function<void(bool granted)> answer);

private:
    static TBPermissionHandler& Current();
    static void ShowRationale(const std::string& text, bool nativePopup, std::function<void(bool)> callback);
    void HandleAuthorized(const std::string& type);
    void HandleDenied(const std::string& type);

    bool _isInitialized = false;
    std::unique_ptr<ITBPermissionHelper> _permissionHelper;
};

}  // namespace TB::Permissions
