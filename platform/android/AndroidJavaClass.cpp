#include "android/AndroidJavaClass.h"

#include <utility>

#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"

namespace android {

AndroidJavaClass::AndroidJavaClass(std::string className) : _className(std::move(className)) {
    Resolve(_className);
}

AndroidValue AndroidJavaClass::CallStaticValue(const std::string& method, const std::vector<AndroidValue>& args) const {
    return Resolve(_className)->CallStatic(method, args);
}

std::shared_ptr<AndroidNativeClass> AndroidJavaClass::Resolve(const std::string& className) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        throw AndroidJavaException("AndroidJavaClass is only available on Android");
    }
    auto nativeClass = AndroidNativeRegistry::Find(className);
    if (!nativeClass) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    return nativeClass;
}

}  // namespace android
