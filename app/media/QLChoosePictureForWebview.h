#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace TB::QL::Utils {

// Gives a web page of the app a picture: the child picks one from the gallery or takes one with
// the camera, it is reduced to
// at most 1024 pixels on its longer side and sent to the page as a PNG data address, as the
// window event 'AppNotify'. Main thread only.
class QLChoosePictureForWebview {
public:
    static constexpr const char* ClassName = "QLChoosePictureForWebview";
    static constexpr const char* NotifyH5AboutPermissionStatusJSFunc =
        "function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});window.dispatchEvent(event);}";
    static constexpr const char* SendEvent = "notify2H5('image=data:image/png;base64,[base64image]')";
    static constexpr const char* ReplaceKey = "[base64image]";
    static constexpr int MaximumSide = 1024;

    // The child chooses between the gallery ("照片") and the camera ("相机") on an action sheet.
    static void StartChoosePicture();
    static void ChooseFromGallery();
    static void TakeWithCamera();
    // The permission the gallery needs on this platform (none on the desktop).
    static std::string GalleryPermission();
    // Runs the action once the permission is held: asks for it (with its rationale where the
    // market requires one), or shows the settings popup when it may no longer be asked.
    static void WithPermission(const std::string& permission, void (*action)());
    // A picture larger than `maximum` on its longer side, scaled down to fit as PNG; any other
    // picture (or bytes that are none) as it was read.
    static std::vector<uint8_t> Reduce(std::span<const uint8_t> bytes, int maximum = MaximumSide);
    // Hands the Base64 picture to the open page.
    static void SendImageToWebview(const std::string& base64);
    // The picture at `path`, reduced and sent; a blank path (cancelled) sends nothing.
    static void OnPicturePicked(const std::string& path);
};

}  // namespace TB::QL::Utils
