#include "android/TBBaseAndroidUtilitiesStandIn.h"

#include <utility>

#include "android/AndroidManifest.h"
#include "android/AndroidNativeRegistry.h"

namespace android {

TBBaseAndroidUtilitiesStandIn::TBBaseAndroidUtilitiesStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBBaseAndroidUtilitiesStandIn> TBBaseAndroidUtilitiesStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBBaseAndroidUtilitiesStandIn>(ClassName);
}

AndroidValue TBBaseAndroidUtilitiesStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "GetMetaData") {
        RequireArgumentCount(args, 1, method);
        const auto key = Argument<std::string>(args, 0, method);
        if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
        if (auto value = AndroidManifest::GetMetaData(key)) return *value;
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
