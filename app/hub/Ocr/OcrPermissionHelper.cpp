/*
 * Sends both permission questions through Ask, which tries the cheapest answer first: a permission
 * already held, then the settings popup when the system can no longer ask, then the system's
 * request.
 */
#include "app/hub/Ocr/OcrPermissionHelper.h"

#include <utility>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"

namespace TB::QL::MainHub::Ocr {

void OcrPermissionHelper::AskForCameraPermission(std::function<void(bool)> callback) { Ask(CameraPermission, std::move(callback)); }

void OcrPermissionHelper::AskForPhotoLibraryPermission(std::function<void(bool)> callback) {
    Ask(PhotoLibraryPermission, std::move(callback));
}

void OcrPermissionHelper::Ask(const std::string& permission, std::function<void(bool)> callback) {
    using Permissions::TBPermissionHandler;
    if (TBPermissionHandler::HasPermission(permission)) {
        // Answers before Ask returns, so a caller must have its state ready before it asks.
        if (callback) callback(true);
        return;
    }
    if (!TBPermissionHandler::CanRequestPermission(permission)) {
        TBPermissionHandler::ShowSettingsPopup(permission, [callback](bool) {
            if (callback) callback(false);
        });
        return;
    }
    TBPermissionHandler::RequestPermission(permission, std::move(callback));
}

}  // namespace TB::QL::MainHub::Ocr
