#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"
#include "android/NativeCallbackReceivers.h"

namespace android {

// com.tobrik.tbmycenter.utilities.applauncher.TBMyCenterUtils_AppLauncherHelperAndroid: opens
// another installed app by its package name.
//   new TBMyCenterUtils_AppLauncherHelperAndroid()
//   void Initialize(String callbackObjectName, String successMethod, String failureMethod)
//   void LaunchApp(String packageName)
// A package among the installed ones "opens" (it is recorded and logged) and the success method
// answers; any other package gets the failure method. Installed: "com.tencent.mm" unless a test
// says otherwise. A launch before Initialize answers nobody; each native object answers where it was told to.
class TBMyCenterAppLauncherHelperAndroidStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbmycenter.utilities.applauncher.TBMyCenterUtils_AppLauncherHelperAndroid";

    TBMyCenterAppLauncherHelperAndroidStandIn();
    // The stand-in in use; null when another was installed.
    static std::shared_ptr<TBMyCenterAppLauncherHelperAndroidStandIn> Current();

    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override;

    void SetInstalled(std::set<std::string> packages) { _installed = std::move(packages); }
    // The packages opened, in order.
    const std::vector<std::string>& Launched() const { return _launched; }

private:
    NativeCallbackReceivers _receivers;
    std::set<std::string> _installed = {"com.tencent.mm"};
    std::vector<std::string> _launched;
};

}  // namespace android
