#pragma once

#include <string>
#include <vector>

#include "android/AndroidValue.h"

namespace android {

// Base of the C++ stand-ins for native Android classes, registered by class name with
// AndroidNativeRegistry. A stand-in overrides the calls it knows; everything else answers as the
// native side does for a method it lacks, by throwing java.lang.NoSuchMethodError.
// Called on the main thread.
class AndroidNativeClass {
public:
    explicit AndroidNativeClass(std::string className);
    virtual ~AndroidNativeClass();
    AndroidNativeClass(const AndroidNativeClass&) = delete;
    AndroidNativeClass& operator=(const AndroidNativeClass&) = delete;

    // The Java class name, "com.tobrik.tbbase.TBBaseAndroidSettings".
    const std::string& className() const { return _className; }

    // A static method of the class.
    virtual AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args);

    // A new instance; answers its id, which Call receives. By default every construction
    // succeeds with the next id (from 1).
    virtual int NewObject(const std::vector<AndroidValue>& args);
    // A method of the instance `instanceId`.
    virtual AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args);

protected:
    [[noreturn]] void ThrowNoSuchMethod(const std::string& method) const;

    // Argument `index` as T. Native methods are found by their signature, so a missing or
    // mistyped argument is a NoSuchMethodError too.
    template <class T>
    T Argument(const std::vector<AndroidValue>& args, size_t index, const std::string& method) const {
        T out{};
        if (index >= args.size() || !TryGetAndroidValue(args[index], out)) ThrowNoSuchMethod(method);
        return out;
    }
    // Throws NoSuchMethodError unless there are exactly `count` arguments.
    void RequireArgumentCount(const std::vector<AndroidValue>& args, size_t count, const std::string& method) const;

private:
    std::string _className;
    int _nextInstanceId = 1;
};

}  // namespace android
