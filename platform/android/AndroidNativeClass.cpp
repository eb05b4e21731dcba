#include "android/AndroidNativeClass.h"

#include <utility>

namespace android {

AndroidNativeClass::AndroidNativeClass(std::string className) : _className(std::move(className)) {}

AndroidNativeClass::~AndroidNativeClass() = default;

AndroidValue AndroidNativeClass::CallStatic(const std::string& method, const std::vector<AndroidValue>&) {
    ThrowNoSuchMethod(method);
}

int AndroidNativeClass::NewObject(const std::vector<AndroidValue>&) { return _nextInstanceId++; }

AndroidValue AndroidNativeClass::Call(int, const std::string& method, const std::vector<AndroidValue>&) {
    ThrowNoSuchMethod(method);
}

void AndroidNativeClass::ThrowNoSuchMethod(const std::string& method) const {
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + _className + "." + method);
}

void AndroidNativeClass::RequireArgumentCount(const std::vector<AndroidValue>& args, size_t count,
                                              const std::string& method) const {
    // Too many arguments fail like too few, with the error of an unknown method.
    if (args.size() != count) ThrowNoSuchMethod(method);
}

}  // namespace android
