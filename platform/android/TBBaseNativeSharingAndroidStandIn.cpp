#include "android/TBBaseNativeSharingAndroidStandIn.h"

#include <utility>

#include "android/AndroidNativeMessenger.h"
#include "android/AndroidNativeRegistry.h"
#include "engine/diagnostics/Debug.h"

namespace android {

TBBaseNativeSharingAndroidStandIn::TBBaseNativeSharingAndroidStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBBaseNativeSharingAndroidStandIn> TBBaseNativeSharingAndroidStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBBaseNativeSharingAndroidStandIn>(ClassName);
}

AndroidValue TBBaseNativeSharingAndroidStandIn::CallStatic(const std::string& method,
                                                           const std::vector<AndroidValue>& args) {
    if (method == InitializeMethod) {
        RequireArgumentCount(args, 3, method);
        _receiverObjectName = Argument<std::string>(args, 0, method);
        _completeMethod = Argument<std::string>(args, 1, method);
        _failMethod = Argument<std::string>(args, 2, method);
        _initialized = true;
        return std::monostate{};
    }
    if (method == ShareMethod) {
        RequireArgumentCount(args, 1, method);
        _sharedTexts.push_back(Argument<std::string>(args, 0, method));
        Answer();
        return std::monostate{};
    }
    if (method == ShareFilesMethod) {
        std::vector<std::string> paths;
        for (size_t i = 0; i < args.size(); ++i) paths.push_back(Argument<std::string>(args, i, method));
        _sharedFiles.push_back(std::move(paths));
        Answer();
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

void TBBaseNativeSharingAndroidStandIn::Answer() {
    auto failure = std::exchange(_failNext, {});
    if (!_initialized) {
        engine::Debug::LogWarning(std::string(ClassName) + ": shared before initialisation; no answer is sent");
        return;
    }
    if (failure) {
        AndroidNativeMessenger::SendMessage(_receiverObjectName, _failMethod, *failure);
    } else {
        AndroidNativeMessenger::SendMessage(_receiverObjectName, _completeMethod, CompleteMessage);
    }
}

}  // namespace android
