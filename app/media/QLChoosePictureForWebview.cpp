#include "app/media/QLChoosePictureForWebview.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "android/Backends.h"
#include "android/gallery/Gallery.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/Base64.h"

namespace TB::QL::Utils {
namespace {

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Log) {
    QLLogger::Log(QLChoosePictureForWebview::ClassName, text, type);
}

// Halves the picture (2 × 2 averages) while it stays at least twice the target, then samples it
// bilinearly: a smooth reduction for any ratio, as a trilinear draw gives.
engine::Texture2D ScaleDown(const engine::Texture2D& source, int width, int height) {
    int w = source.width(), h = source.height();
    std::vector<engine::Color32> pixels = source.GetPixels32();
    while (w >= 2 * width && h >= 2 * height) {
        const int hw = w / 2, hh = h / 2;
        std::vector<engine::Color32> half(static_cast<size_t>(hw) * hh);
        for (int y = 0; y < hh; ++y) {
            for (int x = 0; x < hw; ++x) {
                const auto& a = pixels[static_cast<size_t>(2 * y) * w + 2 * x];
                const auto& b = pixels[static_cast<size_t>(2 * y) * w + 2 * x + 1];
                const auto& c = pixels[static_cast<size_t>(2 * y + 1) * w + 2 * x];
                const auto& d = pixels[static_cast<size_t>(2 * y + 1) * w + 2 * x + 1];
                auto mean = [](int p, int q, int r, int s) { return static_cast<uint8_t>((p + q + r + s + 2) / 4); };
                half[static_cast<size_t>(y) * hw + x] =
                    engine::Color32(mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a));
            }
        }
        pixels = std::move(half);
        w = hw;
        h = hh;
    }
    std::vector<engine::Color32> out(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const double fy = std::clamp((y + 0.5) * h / height - 0.5, 0.0, h - 1.0);
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, h - 1);
        const double ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            const double fx = std::clamp((x + 0.5) * w / width - 0.5, 0.0, w - 1.0);
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, w - 1);
            const double tx = fx - x0;
            const auto& p00 = pixels[static_cast<size_t>(y0) * w + x0];
            const auto& p10 = pixels[static_cast<size_t>(y0) * w + x1];
            const auto& p01 = pixels[static_cast<size_t>(y1) * w + x0];
            const auto& p11 = pixels[static_cast<size_t>(y1) * w + x1];
            auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
                return static_cast<uint8_t>(std::lround((a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty));
            };
            out[static_cast<size_t>(y) * width + x] = engine::Color32(mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                                                                      mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a));
        }
    }
    engine::Texture2D target(width, height, source.format());
    target.SetPixels32(out);
    return target;
}

}  // namespace

void QLChoosePictureForWebview::StartChoosePicture() {
    NativeUtilities::ActionSheet::TBNativeActionSheet::ShowActionSheet("", "", "取消", {"照片", "相机"}, [](int index) {
        if (index == 0) WithPermission(GalleryPermission(), &ChooseFromGallery);
        else if (index == 1) WithPermission(Permissions::TBPermissionType::Camera, &TakeWithCamera);
    });
}

std::string QLChoosePictureForWebview::GalleryPermission() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return Permissions::TBPermissionType::AndroidReadExternalStorage;
        case engine::RuntimePlatform::IPhonePlayer: return Permissions::TBPermissionType::IOSPhotoLibrary;
        default: return {};  // nothing to ask
    }
}

void QLChoosePictureForWebview::WithPermission(const std::string& permission, void (*action)()) {
    using Permissions::TBPermissionHandler;
    if (permission.empty() || TBPermissionHandler::HasPermission(permission)) {
        action();
        return;
    }
    if (!TBPermissionHandler::CanRequestPermission(permission)) {
        TBPermissionHandler::ShowSettingsPopup(permission, {}, true);
        return;
    }
    // A denial ends the attempt; a grant tries the action again.
    TBPermissionHandler::RequestPermission(permission, [permission, action](bool granted) {
        if (granted) WithPermission(permission, action);
    });
}

void QLChoosePictureForWebview::ChooseFromGallery() {
    auto gallery = android::Backends::Gallery();
    if (!gallery) {
        Log("there is no gallery to choose a picture from", QLLogger::Type::Error);
        return;
    }
    gallery->PickImage("", "image/*", [](const std::string& path) { OnPicturePicked(path); });
}

void QLChoosePictureForWebview::TakeWithCamera() {
    auto gallery = android::Backends::Gallery();
    if (!gallery) {
        Log("there is no camera to take a picture with", QLLogger::Type::Error);
        return;
    }
    gallery->TakePhoto(MaximumSide, [](const std::string& path) { OnPicturePicked(path); });
}

void QLChoosePictureForWebview::OnPicturePicked(const std::string& path) {
    if (path.empty()) return;
    Log("selected path: " + path);
    std::string bytes;
    std::string error;
    if (!engine::FileReader::Read(path, bytes, &error)) {
        Log("cannot read the picture: " + error, QLLogger::Type::Error);
        return;
    }
    const auto reduced = Reduce({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    SendImageToWebview(engine::Base64::Encode(std::span<const uint8_t>(reduced)));
}

std::vector<uint8_t> QLChoosePictureForWebview::Reduce(std::span<const uint8_t> bytes, int maximum) {
    std::vector<uint8_t> original(bytes.begin(), bytes.end());
    engine::Texture2D picture;
    if (!picture.LoadImage(bytes)) return original;
    const double ratio = static_cast<double>(maximum) / std::max(picture.width(), picture.height());
    if (ratio >= 1.0) return original;
    const int width = std::max(1, static_cast<int>(picture.width() * ratio));
    const int height = std::max(1, static_cast<int>(picture.height() * ratio));
    return ScaleDown(picture, width, height).EncodeToPNG();
}

void QLChoosePictureForWebview::SendImageToWebview(const std::string& base64) {
    std::string call = SendEvent;
    call.replace(call.find(ReplaceKey), std::string(ReplaceKey).size(), base64);
    using Base::WebView::TBBaseWebView;
    TBBaseWebView::AddJavaScript(NotifyH5AboutPermissionStatusJSFunc, [call](Base::WebView::TBBaseWebViewJavaScriptPayload) {
        TBBaseWebView::EvaluateJavaScript(call, [](Base::WebView::TBBaseWebViewJavaScriptPayload result) {
            Log("SendImageToWebview, " + result.Identifier + " " + result.ResultCode + " " + result.Data);
        });
    });
}

}  // namespace TB::QL::Utils
