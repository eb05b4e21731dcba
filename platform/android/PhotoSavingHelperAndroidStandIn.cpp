/*
 * Copies pictures through the gallery backend and reports each outcome to the object that the
 * helper instance named. Initialize stores the callback names under the instance's id, and
 * SaveImage looks them up for its completion callback.
 */
#include "android/PhotoSavingHelperAndroidStandIn.h"

#include "android/Backends.h"
#include "android/gallery/Gallery.h"
#include "engine/diagnostics/Debug.h"

namespace android {

PhotoSavingHelperAndroidStandIn::PhotoSavingHelperAndroidStandIn(const char* className) : AndroidNativeClass(className) {}

AndroidValue PhotoSavingHelperAndroidStandIn::Call(int instanceId, const std::string& method,
                                                           const std::vector<AndroidValue>& args) {
    if (method == "Initialize") {
        RequireArgumentCount(args, 3, method);
        // A second Initialize of the same instance replaces its earlier names.
        _receivers.Remember(instanceId, {Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method),
                                         Argument<std::string>(args, 2, method)});
        return std::monostate{};
    }
    if (method == "SaveImage") {
        RequireArgumentCount(args, 2, method);
        const auto source = Argument<std::string>(args, 0, method);
        const auto fileName = Argument<std::string>(args, 1, method);
        Backends::Gallery()->SaveImage(
            source, fileName,
            [receiver = _receivers.Of(instanceId), name = className()](bool saved) {
                if (!NativeCallbackReceivers::Answer(receiver, saved, "")) {
                    engine::Debug::LogWarning(name + ": saved before initialisation; no answer is sent");
                }
            });
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
