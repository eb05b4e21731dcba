#pragma once

#include <memory>
#include <string>

#include "android/AndroidNativeClass.h"

namespace android {

// The stand-ins for native Android classes, by class name. The default stand-ins of the app's
// native library are registered on first use, and again on first use after Clear, so each test
// starts with fresh ones. Thread-safe.
class AndroidNativeRegistry {
public:
    // Replaces any stand-in of that name; a null stand-in removes the class.
    static void Register(const std::string& className, std::shared_ptr<AndroidNativeClass> nativeClass);
    // Null when no stand-in has that name.
    static std::shared_ptr<AndroidNativeClass> Find(const std::string& className);
    // The stand-in as its own type, for tests that script it; null when missing or of another type.
    template <class T>
    static std::shared_ptr<T> FindAs(const std::string& className) {
        return std::dynamic_pointer_cast<T>(Find(className));
    }
    // Forgets every stand-in. Registered with StaticState.
    static void Clear();
};

}  // namespace android
