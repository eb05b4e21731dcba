/*
 * Puts permission questions to the Android side through static Java calls and brings the answers
 * back as OnAuthorized and OnDenied. A request wraps its callback in a proxy that is registered
 * for the Java side. When the answer arrives, the proxy posts it through a channel to the main
 * thread, where the callback runs once. The helper then parses the status name, strips the prefix
 * from the permission and raises the matching event. The dispatcher object supplies the channel,
 * so it has to exist before a proxy is made.
 */
#include "TBFramework/TBPermissions/TBPermissionHelperAndroid.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/GameObject.h"
#include "engine/threading/MainThreadRunner.h"

namespace TB::Permissions {
namespace {

// No failure of the native side crosses the module: it reads as a refusal.
bool AskNative(const std::string& method, const std::string& permission) {
    try {
        return android::AndroidJavaClass(TBPermissionHelperAndroid::AndroidJavaClassName).CallStatic<bool>(method, permission);
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(TBPermissionHelperAndroid::Error_Tag, method + " failed: " + exception.what());
        return false;
    }
}

// The counterpart of AskNative for calls without a result: a failure is logged and the caller
// carries on.
template <class... Args>
void TellNative(const std::string& method, const Args&... args) {
    try {
        android::AndroidJavaClass(TBPermissionHelperAndroid::AndroidJavaClassName).CallStatic(method, args...);
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(TBPermissionHelperAndroid::Error_Tag, method + " failed: " + exception.what());
    }
}

// Turns the full system name back into the bare type that the events carry, so the prefix followed
// by "CAMERA" gives "CAMERA". Each occurrence is removed, not just a leading one.
std::string StripPrefix(std::string permission) {
    const std::string prefix = TBPermissionHelperAndroid::AndroidPermissionPrefix;
    for (size_t at = permission.find(prefix); at != std::string::npos; at = permission.find(prefix))
        permission.erase(at, prefix.size());
    return permission;
}

}  // namespace

void TBPermissionDispatcherAndroid::Channel::ExecuteOnMainThread(std::function<void()> action) const {
    // An empty action, or a channel without a runner, drops the work silently.
    if (!action || !_runner) return;
    _runner->Post([action = std::move(action)] { action(); });
}

TBPermissionDispatcherAndroid::TBPermissionDispatcherAndroid() : _runner(engine::MainThreadRunner::Current()) {}

TBPermissionDispatcherAndroid* TBPermissionDispatcherAndroid::Instance() {
    // An existing dispatcher is reused and a new object is made only when none is found, so
    // repeated calls share one.
    if (auto* found = engine::GameObject::FindObjectOfType<TBPermissionDispatcherAndroid>(true)) return found;
    auto* go = engine::GameObject::Create(ObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<TBPermissionDispatcherAndroid>();
}

TBPermissionCallBackAndroid::TBPermissionCallBackAndroid(std::string fullName, PermissionResult callBack,
                                                         TBPermissionDispatcherAndroid::Channel channel)
    : permission(std::move(fullName)), _callBack(std::move(callBack)), _channel(std::move(channel)) {}

void TBPermissionCallBackAndroid::OnRequestPermissionResult(const std::string& answer) {
    // The answer travels in the posted work: nothing of the proxy is written off the main thread.
    _channel.ExecuteOnMainThread([self = shared_from_this(), answer] { self->ExecuteCallBack(answer); });
}

void TBPermissionCallBackAndroid::ExecuteCallBack(const std::string& answer) {
    if (!_callBack) return;
    result = answer;
    // The callback is moved out and the member cleared before the call, so a further answer, even
    // one that comes during the call, finds it empty and is dropped.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    callBack(permission, result);
}

TBPermissionHelperAndroid::TBPermissionHelperAndroid()
    : androidPermissions{TBPermissionType::Camera, TBPermissionType::Microphone, TBPermissionType::AndroidWriteExternalStorage,
                         TBPermissionType::AndroidReadExternalStorage} {
    // Called for its effect alone: the dispatcher exists from here on, and the returned pointer is
    // not needed.
    TBPermissionDispatcherAndroid::Instance();
}

// The gate in front of HasPermission and RequestPermission: a type outside androidPermissions,
// such as "PhotoLibrary", is logged and never reaches the native side through them.
bool TBPermissionHelperAndroid::Serves(const std::string& type) const {
    if (std::find(androidPermissions.begin(), androidPermissions.end(), type) != androidPermissions.end()) return true;
    Base::TBLogger::LogError(Error_Tag, Error_NotHavePermission);
    return false;
}

void TBPermissionHelperAndroid::ShowAppSettings() { TellNative(AndroidShowAppSettingsMethod); }

bool TBPermissionHelperAndroid::HasPermission(const TBPermissionData& data) {
    if (!Serves(data.permissionType)) return false;
    return AskNative(AndroidHasPermissionMethod, AndroidPermissionPrefix + data.permissionType);
}

bool TBPermissionHelperAndroid::CanRequestPermission(const TBPermissionData& data) {
    return AskNative(AndroidCanRequestPermissionMethod, AndroidPermissionPrefix + data.permissionType);
}

void TBPermissionHelperAndroid::RequestPermission(const TBPermissionData& data) {
    if (!Serves(data.permissionType)) return;
    const std::string fullName = AndroidPermissionPrefix + data.permissionType;
    // The dispatcher is made here, on the main thread, before any answer can come.
    auto proxy = std::make_shared<TBPermissionCallBackAndroid>(
        fullName,
        [this, alive = std::weak_ptr<bool>(_alive)](const std::string& permission, const std::string& result) {
            // The lock fails once `_alive` has been released; the late answer is then dropped
            // without touching `this`.
            if (alive.lock()) RequestPermissionCallBack(permission, result);
        },
        TBPermissionDispatcherAndroid::Instance()->channel());
    TellNative(AndroidRequestPermissionMethod, fullName, android::PermissionReceiver::Register(proxy));
}

void TBPermissionHelperAndroid::RequestPermissionCallBack(const std::string& permission, const std::string& result) {
    const auto status = TBPermissionConverter::ConvertStringToPermissionStatusEnum(result);
    if (!status) {
        Base::TBLogger::LogError(Error_Tag, "Unknown permission status \"" + result + "\" for " + permission);
        return;
    }
    const std::string type = StripPrefix(permission);
    // "Authorized" and "Denied" each raise their event with the bare type. NotDetermined,
    // Restricted and Provisional parse as known statuses but raise neither.
    if (*status == TBPermissionStatus::Authorized) OnAuthorized.Invoke(type);
    if (*status == TBPermissionStatus::Denied) OnDenied.Invoke(type);
}

}  // namespace TB::Permissions
