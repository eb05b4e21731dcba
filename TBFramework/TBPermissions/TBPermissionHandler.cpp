#include "TBFramework/TBPermissions/TBPermissionHandler.h"

#include <exception>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::Permissions {
namespace {

constexpr const char* LogTag = "TBPermissionHandler";

struct PermissionEvents {
    engine::Event<std::string> authorized;
    engine::Event<std::string> denied;
};

PermissionEvents& Events() {
    static PermissionEvents events;
    static const engine::StaticStateReset reset("TB::Permissions::TBPermissionHandler", [] { events = {}; });
    return events;
}

bool AskNative(const char* method, const std::string& type) {
    try {
        return android::AndroidJavaClass(TBPermissionHandler::AndroidClassName).CallStatic<bool>(method, type);
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(LogTag, std::string(method) + " failed: " + exception.what());
        return false;
    }
}

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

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
        Base::TBLogger::LogError(LogTag, std::string("showAppSettings failed: ") + exception.what());
    }
}

bool TBPermissionHandler::HasPermission(const std::string& type) { return !OnAndroid() || AskNative("hasPermission", type); }

bool TBPermissionHandler::CanRequestPermission(const std::string& type) {
    return OnAndroid() && AskNative("canRequestPermission", type);
}

void TBPermissionHandler::RequestPermission(const std::string& type) {
    const bool granted = !OnAndroid() || AskNative("requestPermission", type);
    Base::TBLogger::Log(LogTag, (granted ? "Permission authorized: " : "Permission denied: ") + type);
    (granted ? Events().authorized : Events().denied).Invoke(type);
}

engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestAuthorized() { return Events().authorized; }
engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestDenied() { return Events().denied; }

}  // namespace TB::Permissions
