#include "android/TBMyCenterAppLauncherHelperAndroidStandIn.h"

#include "android/AndroidNativeRegistry.h"
#include "engine/diagnostics/Debug.h"

namespace android {

TBMyCenterAppLauncherHelperAndroidStandIn::TBMyCenterAppLauncherHelperAndroidStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBMyCenterAppLauncherHelperAndroidStandIn> TBMyCenterAppLauncherHelperAndroidStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBMyCenterAppLauncherHelperAndroidStandIn>(ClassName);
}

AndroidValue TBMyCenterAppLauncherHelperAndroidStandIn::Call(int instanceId, const std::string& method,
                                                             const std::vector<AndroidValue>& args) {
    if (method == "Initialize") {
        RequireArgumentCount(args, 3, method);
        _receivers.Remember(instanceId, {Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method),
                                         Argument<std::string>(args, 2, method)});
        return std::monostate{};
    }
    if (method == "LaunchApp") {
        RequireArgumentCount(args, 1, method);
        const auto package = Argument<std::string>(args, 0, method);
        const bool installed = _installed.contains(package);
        if (installed) {
            _launched.push_back(package);
            engine::Debug::Log(std::string("TBMyCenterUtils_AppLauncherHelperAndroid: opened ") + package);
        }
        NativeCallbackReceivers::Answer(_receivers.Of(instanceId), installed, installed ? "" : "not installed");
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
