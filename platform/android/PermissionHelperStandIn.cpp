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
    ThrowNoSuchMethod(method);
}

}  // namespace android
