/*
 * Simulates asking for permissions, with the granted and the refused kept as sets of bare type
 * names. A request is recorded, then answered either from a scripted result or by a system dialog
 * whose callback ends in Answered. Both ways meet in Answer, which takes the receiver by its
 * handle and calls it from another thread. The sets are updated before the receiver hears of it,
 * so a check made after the answer agrees with it.
 */
#include "android/PermissionHelperStandIn.h"

#include <thread>
#include <utility>

#include "android/AndroidNativeRegistry.h"
#include "android/Backends.h"
#include "android/PermissionReceiver.h"
#include "android/dialogs/NativeDialogs.h"
#include "engine/diagnostics/Debug.h"

namespace android {
namespace {

// Both storage permissions share one question; a type without a wording of its own is named in a
// general one.
std::string SystemQuestion(const std::string& type) {
    if (type == "CAMERA") return "允许应用拍摄照片和录制视频吗？";
    if (type == "RECORD_AUDIO") return "允许应用录制音频吗？";
    if (type == "WRITE_EXTERNAL_STORAGE" || type == "READ_EXTERNAL_STORAGE")
        return "允许应用访问您设备上的照片、媒体内容和文件吗？";
    return "允许应用使用 " + type + " 权限吗？";
}

}  // namespace

PermissionHelperStandIn::PermissionHelperStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<PermissionHelperStandIn> PermissionHelperStandIn::Current() {
    return AndroidNativeRegistry::FindAs<PermissionHelperStandIn>(ClassName);
}

// Strips the prefix, so "android.permission.CAMERA" becomes "CAMERA", the form the sets and the
// scripting methods use. rfind with position 0 matches at the start only. A name without the
// prefix, or the prefix with nothing after it, throws as an illegal argument.
std::string PermissionHelperStandIn::BareType(const std::vector<AndroidValue>& args, const std::string& method) const {
    const auto permission = Argument<std::string>(args, 0, method);
    const std::string prefix = Prefix;
    if (permission.rfind(prefix, 0) != 0 || permission.size() == prefix.size())
        throw AndroidJavaException("java.lang.IllegalArgumentException: " + method + ": not a permission name: " + permission);
    return permission.substr(prefix.size());
}

AndroidValue PermissionHelperStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "showAppSettings") {
        RequireArgumentCount(args, 0, method);
        ++_appSettingsOpened;
        engine::Debug::Log("PermissionHelper: app settings opened");
        return std::monostate{};
    }
    if (method == "hasPermission") {
        RequireArgumentCount(args, 1, method);
        return _held.contains(BareType(args, method));
    }
    if (method == "canRequestPermission") {
        RequireArgumentCount(args, 1, method);
        const auto type = BareType(args, method);
        // A value from SetCanRequest wins for any type; without one, the answer is true until the
        // user has refused this type.
        return _canRequest.value_or(!_refusedForGood.contains(type));
    }
    if (method == "requestPermission") {
        RequireArgumentCount(args, 2, method);
        const auto type = BareType(args, method);
        const int receiver = Argument<int>(args, 1, method);
        _requests.push_back(type);
        // A scripted answer skips the dialog and leaves _refusedForGood alone, so a scripted
        // "Denied" does not change what canRequestPermission says. Only the exact text
        // "Authorized" grants.
        if (_scriptedResult) {
            if (*_scriptedResult == "Authorized") _held.insert(type);
            Answer(receiver, type, *_scriptedResult);
            return std::monostate{};
        }
        engine::Debug::Log("PermissionHelper: the system asks for " + type);
        Backends::Dialogs()->ShowDialog("", SystemQuestion(type), "允许", "拒绝",
                                        [weak = weak_from_this(), receiver, type](const std::string& result) {
                                            const auto self = weak.lock();
                                            if (!self) return;
                                            self->Answered(receiver, type, result == "yes");
                                        });
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

void PermissionHelperStandIn::Answered(int receiver, const std::string& type, bool granted) {
    if (granted) {
        _held.insert(type);
    } else {
        _refusedForGood.insert(type);
    }
    Answer(receiver, type, granted ? "Authorized" : "Denied");
}

// The calling thread blocks in join until the receiver returns, so a receiver must not wait for
// work on that thread, or both would hang.
void PermissionHelperStandIn::Answer(int receiverHandle, const std::string& type, const std::string& result) {
    // Take asserts the main thread, so it runs here and not in the new thread. It also forgets the
    // handle, so a second answer to the same handle finds no receiver and is only logged.
    auto receiver = PermissionReceiver::Take(receiverHandle);
    if (!receiver) {
        engine::Debug::LogError("PermissionHelper: no receiver " + std::to_string(receiverHandle) + " for " + type);
        return;
    }
    // The native side answers from a thread of its own; waiting for it to hand the answer over
    // keeps the frame it arrives in the same from run to run.
    std::jthread([receiver = std::move(receiver), result] { receiver->OnRequestPermissionResult(result); }).join();
}

// Changes the held set alone: an earlier refusal stays recorded, and no receiver is told.
void PermissionHelperStandIn::SetPermissionHeld(const std::string& type, bool held) {
    if (held) {
        _held.insert(type);
    } else {
        _held.erase(type);
    }
}

}  // namespace android
