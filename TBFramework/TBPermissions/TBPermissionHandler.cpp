#include "TBFramework/TBPermissions/TBPermissionHandler.h"

#include <exception>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"

namespace TB::Permissions {

TBPermissionHandler::TBPermissionHandler() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBPermissionHandler::ShowAppSettings() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        engine::Application::OpenURL("app-settings:");
        return;
    }
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        Base::TBLogger::LogWarning("TBPermissionHandler", "No app settings page on this platform.");
        return;
    }
    try {
        android::AndroidJavaClass(AndroidClassName).CallStatic("showAppSettings");
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError("TBPermissionHandler", std::string("showAppSettings failed: ") + exception.what());
    }
}

}  // namespace TB::Permissions
