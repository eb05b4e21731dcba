#include "android/TBBaseAndroidSettingsStandIn.h"

#include <utility>

#include "android/AndroidNativeRegistry.h"
#include "android/Backends.h"
#include "android/settings/NativeSettings.h"

namespace android {

TBBaseAndroidSettingsStandIn::TBBaseAndroidSettingsStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBBaseAndroidSettingsStandIn> TBBaseAndroidSettingsStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBBaseAndroidSettingsStandIn>(ClassName);
}

AndroidValue TBBaseAndroidSettingsStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "getBoolean") {
        RequireArgumentCount(args, 2, method);
        const auto key = Argument<std::string>(args, 0, method);
        const bool defaultValue = Argument<bool>(args, 1, method);
        if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
        return Backends::Settings()->GetBoolean(key, defaultValue);
    }
    if (method == "setBoolean") {
        RequireArgumentCount(args, 2, method);
        const auto key = Argument<std::string>(args, 0, method);
        const bool value = Argument<bool>(args, 1, method);
        if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
        Backends::Settings()->SetBoolean(key, value);
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
