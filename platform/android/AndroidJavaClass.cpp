#include "android/AndroidJavaClass.h"

#include <utility>

#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"

namespace android {

AndroidJavaClass::AndroidJavaClass(std::string className) : _className(std::move(className)) {
    // The result is dropped: the call only makes an unknown name fail at construction. It reads
    // the member because the parameter has been moved from.
    Resolve(_className);
}

AndroidValue AndroidJavaClass::CallStaticValue(const std::string& method, const std::vector<AndroidValue>& args) const {
    return Resolve(_className)->CallStatic(method, args);
}

namespace {

// The stand-in, or null with the reason.
std::shared_ptr<AndroidNativeClass> Lookup(const std::string& className, std::string& why) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        why = "AndroidJavaClass is only available on Android";
        return nullptr;
    }
    auto nativeClass = AndroidNativeRegistry::Find(className);
    if (!nativeClass) why = "java.lang.ClassNotFoundException: " + className;
    return nativeClass;
}

}  // namespace

std::shared_ptr<AndroidNativeClass> AndroidJavaClass::Resolve(const std::string& className) {
    std::string why;
    auto nativeClass = Lookup(className, why);
    if (!nativeClass) throw AndroidJavaException(why);
    return nativeClass;
}

std::optional<AndroidJavaClass> AndroidJavaClass::Find(const std::string& className, std::string* why) {
    std::string reason;
    if (!Lookup(className, reason)) {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    }
    // The tagged constructor skips Resolve, as the lookup has just succeeded.
    return AndroidJavaClass(className, Resolved{});
}

}  // namespace android
