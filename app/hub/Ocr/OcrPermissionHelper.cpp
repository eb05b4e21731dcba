#include "app/hub/Ocr/OcrPermissionHelper.h"

#include <utility>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "engine/core/Event.h"

namespace TB::QL::MainHub::Ocr {

void OcrPermissionHelper::AskForCameraPermission(std::function<void(bool)> callback) { Ask(CameraPermission, std::move(callback)); }

void OcrPermissionHelper::AskForPhotoLibraryPermission(std::function<void(bool)> callback) {
    Ask(PhotoLibraryPermission, std::move(callback));
}

void OcrPermissionHelper::Ask(const std::string& permission, std::function<void(bool)> callback) {
    using Permissions::TBPermissionHandler;
    if (TBPermissionHandler::HasPermission(permission)) {
        if (callback) callback(true);
        return;
    }
    if (!TBPermissionHandler::CanRequestPermission(permission)) {
        TBPermissionHandler::ShowSettingsPopup(permission, [callback](bool) {
            if (callback) callback(false);
        });
        return;
    }
    struct Handlers {
        engine::Event<std::string>::Handler granted;
        engine::Event<std::string>::Handler denied;
    };
    auto handlers = std::make_shared<Handlers>();
    // The handlers hold their own record; dropping the record's copies once answered ends that
    // cycle (the running handler lives on in the event's snapshot until it returns).
    const auto unsubscribe = [handlers] {
        TBPermissionHandler::OnPermissionRequestAuthorized().Remove(handlers->granted);
        TBPermissionHandler::OnPermissionRequestDenied().Remove(handlers->denied);
        handlers->granted = {};
        handlers->denied = {};
    };
    // An answer about another permission (another screen's question) is not this one's.
    const auto answer = [permission, unsubscribe, callback](bool granted) {
        return engine::Event<std::string>::Handler([permission, unsubscribe, callback, granted](std::string type) {
            if (type != permission) return;
            unsubscribe();
            if (callback) callback(granted);
        });
    };
    handlers->granted = answer(true);
    handlers->denied = answer(false);
    TBPermissionHandler::OnPermissionRequestAuthorized().Add(handlers->granted);
    TBPermissionHandler::OnPermissionRequestDenied().Add(handlers->denied);
    TBPermissionHandler::RequestPermission(permission);
}

}  // namespace TB::QL::MainHub::Ocr
