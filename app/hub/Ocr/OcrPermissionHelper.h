#pragma once

#include <functional>
#include <memory>
#include <string>

namespace TB::QL::MainHub::Ocr {

// One permission question of the recognition screen: granted at once when held, else asked
// (the answer counts only for the permission asked), else the settings popup, after which it
// counts as refused.
class OcrPermissionHelper {
public:
    static constexpr const char* CameraPermission = "CAMERA";
    static constexpr const char* PhotoLibraryPermission = "WRITE_EXTERNAL_STORAGE";

    static void AskForCameraPermission(std::function<void(bool granted)> callback);
    static void AskForPhotoLibraryPermission(std::function<void(bool granted)> callback);

private:
    static void Ask(const std::string& permission, std::function<void(bool)> callback);
};

}  // namespace TB::QL::MainHub::Ocr
