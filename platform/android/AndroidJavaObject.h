#pragma once

#include <string>
#include <vector>

#include "android/AndroidValue.h"

namespace android {

// An instance of a native Android class, made by its stand-in's NewObject; its calls go to the
// stand-in's Call with the instance id. Throws as AndroidJavaClass does. Main thread only.
class AndroidJavaObject {
public:
    template <class... Args>
    explicit AndroidJavaObject(std::string className, const Args&... args)
        : AndroidJavaObject(std::move(className), ToAndroidValues(args...), ConstructTag{}) {}

    const std::string& className() const { return _className; }
    int instanceId() const { return _instanceId; }

    // Without R the answer is dropped.
    template <class R = void, class... Args>
    R Call(const std::string& method, const Args&... args) const {
        const AndroidValue answer = CallValue(method, ToAndroidValues(args...));
        return FromAndroidAnswer<R>(answer, _className + "." + method);
    }

    AndroidValue CallValue(const std::string& method, const std::vector<AndroidValue>& args) const;

private:
    struct ConstructTag {};
    AndroidJavaObject(std::string className, const std::vector<AndroidValue>& args, ConstructTag);

    std::string _className;
    int _instanceId = 0;
};

}  // namespace android
