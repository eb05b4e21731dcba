/*
 * Answers its one static method by looking the package name up in a scripted set, which starts
 * empty, so an app counts as installed only after SetInstalled has named it.
 */
#include "android/CP3AndroidHelperStandIn.h"

namespace android {

CP3AndroidHelperStandIn::CP3AndroidHelperStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue CP3AndroidHelperStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "IsAppInstalled") {
        RequireArgumentCount(args, 1, method);
        return _installed.contains(Argument<std::string>(args, 0, method));
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
