#include "android/AndroidJavaObject.h"

#include <utility>

#include "android/AndroidJavaClass.h"

namespace android {

AndroidJavaObject::AndroidJavaObject(std::string className, const std::vector<AndroidValue>& args, ConstructTag)
    : _className(std::move(className)) {
    _instanceId = AndroidJavaClass::Resolve(_className)->NewObject(args);
}

AndroidValue AndroidJavaObject::CallValue(const std::string& method, const std::vector<AndroidValue>& args) const {
    return AndroidJavaClass::Resolve(_className)->Call(_instanceId, method, args);
}

}  // namespace android
