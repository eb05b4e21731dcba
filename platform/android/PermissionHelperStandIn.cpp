#include "android/PermissionHelperStandIn.h"

#include "android/AndroidNativeRegistry.h"
#include "engine/diagnostics/Debug.h"

namespace android {

PermissionHelperStandIn::PermissionHelperStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<PermissionHelperStandIn> PermissionHelperStandIn::Current() {
    return AndroidNativeRegistry::FindAs<PermissionHelperStandIn>(ClassName);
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
        return _held.contains(Argument<std::string>(args, 0, method));
    }
    if (method == "canRequestPermission") {
        RequireArgumentCount(args, 1, method);
        Argument<std::string>(args, 0, method);
        return _canRequest;
    }
    if (method == "requestPermission") {
        RequireArgumentCount(args, 1, method);
        const auto type = Argument<std::string>(args, 0, method);
        _requests.push_back(type);
        if (_grantOnRequest) _held.insert(type);
        return _grantOnRequest;
    }
    ThrowNoSuchMethod(method);
}

void PermissionHelperStandIn::SetPermissionHeld(const std::string& type, bool held) {
    if (held) {
        _held.insert(type);
    } else {
        _held.erase(type);
    }
}

}  // namespace android
