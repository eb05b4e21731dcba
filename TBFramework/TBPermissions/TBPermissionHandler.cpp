#include "TBFramework/TBPermissions/TBPermissionHandler.h"

#include <exception>
#include <memory>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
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

void TBPermissionHandler::RequestPermission(const std::string& type, std::function<void(bool)> answer) {
    struct Handlers {
        engine::Event<std::string>::Handler granted;
        engine::Event<std::string>::Handler denied;
    };
    auto handlers = std::make_shared<Handlers>();
    // The handlers hold their own record; dropping the record's copies once answered ends that
    // cycle (the running handler lives on in the event's snapshot until it returns).
    const auto unsubscribe = [handlers] {
        OnPermissionRequestAuthorized().Remove(handlers->granted);
        OnPermissionRequestDenied().Remove(handlers->denied);
        handlers->granted = {};
        handlers->denied = {};
    };
    const auto handler = [type, unsubscribe, answer](bool granted) {
        return engine::Event<std::string>::Handler([type, unsubscribe, answer, granted](const std::string& answered) {
            if (answered != type) return;
            unsubscribe();
            if (answer) answer(granted);
        });
    };
    handlers->granted = handler(true);
    handlers->denied = handler(false);
    OnPermissionRequestAuthorized().Add(handlers->granted);
    OnPermissionRequestDenied().Add(handlers->denied);
    RequestPermission(type);
}

void TBPermissionHandler::ShowSettingsPopup(const std::string& type, std::function<void(bool)> callback, bool) {
    const std::string name = type == "CAMERA" ? "相机" : type == "WRITE_EXTERNAL_STORAGE" ? "存储" : type;
    Base::GenericPopup::TBGenericPopupConfiguration configuration("需要" + name + "权限才能使用此功能，请在设置中开启。", "去设置", "取消",
                                                                  Base::GenericPopup::HeaderIcons::None, "", false, false);
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(configuration, [callback = std::move(callback)](bool openSettings) {
        if (openSettings) ShowAppSettings();
        if (callback) callback(openSettings);
    });
}

engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestAuthorized() { return Events().authorized; }
engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestDenied() { return Events().denied; }

}  // namespace TB::Permissions
