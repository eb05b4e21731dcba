#include "android/TBAccountPhotoSavingHelperAndroidStandIn.h"

#include "android/AndroidNativeMessenger.h"
#include "android/Backends.h"
#include "android/gallery/Gallery.h"
#include "engine/diagnostics/Debug.h"

namespace android {

TBAccountPhotoSavingHelperAndroidStandIn::TBAccountPhotoSavingHelperAndroidStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue TBAccountPhotoSavingHelperAndroidStandIn::Call(int /*instanceId*/, const std::string& method,
                                                           const std::vector<AndroidValue>& args) {
    if (method == "Initialize") {
        RequireArgumentCount(args, 3, method);
        _callbackObjectName = Argument<std::string>(args, 0, method);
        _successMethod = Argument<std::string>(args, 1, method);
        _failureMethod = Argument<std::string>(args, 2, method);
        return std::monostate{};
    }
    if (method == "SaveImage") {
        RequireArgumentCount(args, 2, method);
        const auto source = Argument<std::string>(args, 0, method);
        const auto fileName = Argument<std::string>(args, 1, method);
        Backends::Gallery()->SaveImage(
            source, fileName,
            [receiver = _callbackObjectName, success = _successMethod, failure = _failureMethod](bool saved) {
                if (receiver.empty()) {
                    engine::Debug::LogWarning(std::string(ClassName) + ": saved before initialisation; no answer is sent");
                    return;
                }
                AndroidNativeMessenger::SendMessage(receiver, saved ? success : failure, "");
            });
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
