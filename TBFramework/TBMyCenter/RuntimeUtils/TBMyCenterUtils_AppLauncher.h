#pragma once

#include <optional>
#include <string>

#include "android/AndroidJavaObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::NativeUtilities {
class TBNativeCallbackHandler;
}

namespace TB::MyCenter::RuntimeUtils::AppLauncher {

// Opens another installed app by its identifier (an Android package name) through the center
// library's native launcher, which answers on a callback object of the launcher's own. Only
// Android has the launcher; in the editor a launch reports success at once, elsewhere nothing
// happens. Owned by its user. Main thread only.
class TBMyCenterUtils_AppLauncher {
public:
    static constexpr const char* CLASS_NAME = "TBMyCenterUtils_AppLauncher";
    static constexpr const char* AndroidClassName =
        "com.tobrik.tbmycenter.utilities.applauncher.TBMyCenterUtils_AppLauncherHelperAndroid";
    static constexpr const char* CallbackTypeName = "TBMyCenterUtils_GenericNativeCallbackHandler";
    static constexpr const char* OnLaunchAppSuccessCallbackMethodName = "HandleOnSuccess";
    static constexpr const char* OnLaunchAppFailedCallbackMethodName = "HandleOnFailed";

    engine::Event<> OnLaunchAppSuccess;
    engine::Event<> OnLaunchAppFailed;

    TBMyCenterUtils_AppLauncher();
    ~TBMyCenterUtils_AppLauncher();
    TBMyCenterUtils_AppLauncher(const TBMyCenterUtils_AppLauncher&) = delete;
    TBMyCenterUtils_AppLauncher& operator=(const TBMyCenterUtils_AppLauncher&) = delete;

    void LaunchApp(const std::string& appIdentifier);
    // The callback object's name; empty without the native launcher.
    std::string CallbackObjectName() const;

private:
    void HandleSuccess(std::string message);
    void HandleFailed(std::string message);

    std::optional<android::AndroidJavaObject> _appLauncher;
    engine::Ref<NativeUtilities::TBNativeCallbackHandler> _callbackHandler;
};

}  // namespace TB::MyCenter::RuntimeUtils::AppLauncher
