#include "android/TBAccountPhotoSavingHelperAndroidStandIn.h"

#include <utility>

#include "android/AndroidNativeMessenger.h"
#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace android {

TBAccountPhotoSavingHelperAndroidStandIn::TBAccountPhotoSavingHelperAndroidStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBAccountPhotoSavingHelperAndroidStandIn> TBAccountPhotoSavingHelperAndroidStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBAccountPhotoSavingHelperAndroidStandIn>(ClassName);
}

std::filesystem::path TBAccountPhotoSavingHelperAndroidStandIn::GalleryFolder() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / GalleryFolderName;
}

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
        const auto name = std::filesystem::path(Argument<std::string>(args, 1, method)).filename();
        bool success = !std::exchange(_failNext, false) && !name.empty();
        std::string bytes;
        std::string error;
        if (success && !engine::AtomicFile::Read(source, bytes, &error)) success = false;
        const auto target = GalleryFolder() / name;
        if (success && !engine::AtomicFile::Write(target, bytes, &error)) success = false;
        if (success) {
            _savedFiles.push_back(target);
            engine::Debug::Log("TBAccountPhotoSavingHelperAndroid: saved to gallery " + target.string());
        } else {
            engine::Debug::LogWarning("TBAccountPhotoSavingHelperAndroid: could not save " + source +
                                      (error.empty() ? "" : ": " + error));
        }
        Answer(success);
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

void TBAccountPhotoSavingHelperAndroidStandIn::Answer(bool success) {
    if (_holdAnswers) {
        _heldAnswers.push_back(success);
        return;
    }
    if (_callbackObjectName.empty()) {
        engine::Debug::LogWarning(std::string(ClassName) + ": saved before initialisation; no answer is sent");
        return;
    }
    AndroidNativeMessenger::SendMessage(_callbackObjectName, success ? _successMethod : _failureMethod, "");
}

void TBAccountPhotoSavingHelperAndroidStandIn::ReleaseAnswers() {
    _holdAnswers = false;
    for (const bool success : std::exchange(_heldAnswers, {})) Answer(success);
}

}  // namespace android
