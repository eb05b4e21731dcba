#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"
#include "android/AndroidValue.h"

namespace android {

// A native Android class reached by name; its static calls go to the stand-in registered under
// that name, resolved at each call so a replaced stand-in takes over at once.
// Every constructor and call throws AndroidJavaException when the app is not running on Android
// ("AndroidJavaClass is only available on Android") or no such class exists
// ("java.lang.ClassNotFoundException: <class>"), and passes on what the native side throws.
// Main thread only.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className);

    const std::string& className() const { return _className; }

    // Without R the answer is dropped: `CallStatic("setBoolean", key, true)`.
    template <class R = void, class... Args>
    R CallStatic(const std::string& method, const Args&... args) const {
        const AndroidValue answer = CallStaticValue(method, ToAndroidValues(args...));
        return FromAndroidAnswer<R>(answer, _className + "." + method);
    }

    // The call with prepared arguments, answering the native value as it is.
    AndroidValue CallStaticValue(const std::string& method, const std::vector<AndroidValue>& args) const;

    // The stand-in of `className`; throws as the constructor does. Shared with AndroidJavaObject.
    static std::shared_ptr<AndroidNativeClass> Resolve(const std::string& className);

    // The class where the constructor would succeed; otherwise nothing, with the constructor's
    // message in `why`. For callers that only ask whether the class is there: off Android every
    // start would otherwise pay for a thrown exception.
    static std::optional<AndroidJavaClass> Find(const std::string& className, std::string* why = nullptr);

private:
    struct Resolved {};
    AndroidJavaClass(std::string className, Resolved) : _className(std::move(className)) {}

    std::string _className;
};

}  // namespace android
