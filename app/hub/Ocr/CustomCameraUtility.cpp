/*
 * Opens the device camera, copies its frames into a named texture drawn on the quad, and turns the
 * render camera's view into JPEG bytes. StartCamera has to come first: it stores the render camera
 * that TakePicture later uses and opens the feed that Update polls. Pausing and stopping keep the
 * feed object, so a later StartCamera resumes it without opening a device again. OnDestroy
 * releases the feed.
 */
#include "app/hub/Ocr/CustomCameraUtility.h"

#include <algorithm>
#include <utility>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "TBFramework/common/Layout/RenderQuadScaler.h"
#include "app/hub/Ocr/OcrPermissionHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLDeviceHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/RenderSystem.h"
#include "sdk/Backends.h"
#include "sdk/camera/Camera.h"
#include "sdk/camera/CameraFeed.h"

namespace TB::QL::MainHub::Ocr {

void CustomCameraUtility::Awake() {
    // A scaler that is already wired is kept; otherwise the quad's own is used, and one is added
    // only if it has none.
    if (quad && !quadScaler) {
        quadScaler = quad->GetComponent<TBCommon::RenderQuadScaler>();
        if (!quadScaler) quadScaler = quad->AddComponent<TBCommon::RenderQuadScaler>();
    }
}

engine::Renderer* CustomCameraUtility::QuadRenderer() const { return quad ? quad->GetComponent<engine::Renderer>() : nullptr; }

void CustomCameraUtility::StartCamera(float rightBorderX, engine::Camera* renderCamera, std::function<void(bool)> callback) {
    // Stored before any check, so a resume can also switch to another render camera.
    _renderCamera = renderCamera;
    // A feed that is already open skips the permission and device checks. The quad keeps its
    // earlier fit, as the border is applied only when a feed is opened.
    if (_feed) {
        _feed->Play();
        if (callback) callback(true);
        return;
    }
    // This only checks the permission and never asks for it; the caller has to have requested it
    // beforehand.
    if (!Permissions::TBPermissionHandler::HasPermission(OcrPermissionHelper::CameraPermission)) {
        engine::Debug::LogError("CustomCameraUtility: open camera failed, user denied camera permission request");
        if (callback) callback(false);
        return;
    }
    auto camera = sdk::Backends::Camera();
    const auto devices = camera ? camera->devices() : std::vector<sdk::camera::CameraDevice>{};
    if (devices.empty()) {
        engine::Debug::LogError("CustomCameraUtility: open camera failed, no supported device found");
        if (callback) callback(false);
        return;
    }
    // The first device not facing front wins. With front, back, back the second is opened; with
    // front cameras alone, the first. The list is known to be non-empty here.
    const auto back = std::find_if(devices.begin(), devices.end(), [](const auto& device) { return !device.isFrontFacing; });
    const std::string name = (back != devices.end() ? *back : devices.front()).name;
    const int side = GameManager::Device().IsLowMemoryDevice() ? 512 : 2048;
    _feed = camera->Open(name, side, side, 30);
    if (!_feed) {
        if (callback) callback(false);
        return;
    }
    if (quadScaler) quadScaler->ResetQuad(rightBorderX);
    _feed->Play();
    if (callback) callback(true);
}

void CustomCameraUtility::PauseCamera() {
    if (_feed) _feed->Pause();
}

// The feed is stopped but not released, so IsInitialized stays true.
void CustomCameraUtility::StopCamera() {
    if (_feed) _feed->Stop();
}

void CustomCameraUtility::Update() {
    // Nothing is copied while the feed is paused or has no new frame, so the quad keeps the last
    // picture.
    if (!_feed || !_feed->isPlaying() || !_feed->didUpdateThisFrame()) return;
    const engine::Texture2D& frame = _feed->frame();
    // The first frame, or one of a new size, gets a fresh texture and refits the quad. The fit
    // uses the frame's real size, which may differ from the size asked for, and its vertical
    // mirroring.
    if (!_live || _live->width() != frame.width() || _live->height() != frame.height()) {
        _live = std::make_shared<engine::Texture2D>(frame);
        engine::TextureCache::Register(LiveTextureName, _live);
        if (quadScaler) quadScaler->ScaleToFill(static_cast<float>(frame.width()), static_cast<float>(frame.height()),
                                                _feed->videoVerticallyMirrored());
    } else {
        *_live = frame;
        engine::TextureCache::Register(LiveTextureName, _live);
    }
    ShowTexture(LiveTextureName);
}

void CustomCameraUtility::ShowTexture(const std::string& textureName) {
    if (auto* renderer = QuadRenderer())
        if (auto* material = renderer->material()) material->SetMainTexture(textureName);
}

void CustomCameraUtility::ToggleQuadVisual(bool visible) {
    if (auto* renderer = QuadRenderer())
        if (auto* material = renderer->material())
            material->SetColor(visible ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

// The feed is paused first, so the picture on the quad stays still until the capture on the next
// frame. With `restart` false it remains paused until StartCamera is called.
void CustomCameraUtility::TakePicture(float rightBorderX, bool restart, std::function<void(std::vector<uint8_t>)> callback) {
    if (!_feed) {
        if (callback) callback({});
        return;
    }
    _feed->Pause();
    StartCoroutine(TakePictureRoutine(rightBorderX, restart, std::move(callback)));
}

engine::Routine CustomCameraUtility::TakePictureRoutine(float rightBorderX, bool restart,
                                                        std::function<void(std::vector<uint8_t>)> callback) {
    co_await engine::NextFrame();
    std::vector<uint8_t> bytes = CaptureLeftOf(_renderCamera.get(), rightBorderX);
    // The callback runs before the feed resumes. The feed is checked again afterwards, since it
    // may be gone by then.
    if (callback) callback(std::move(bytes));
    if (restart && _feed) _feed->Play();
}

std::vector<uint8_t> CustomCameraUtility::CaptureLeftOf(engine::Camera* camera, float rightBorderX) {
    if (!camera) return {};
    if (!engine::render::RenderSystem::installed()) engine::render::RenderSystem::Install(true);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float borderX = camera->WorldToScreenPoint(engine::Vector3(rightBorderX, 0.0f, 0.0f)).x;
    // Keeps the width between one column and the full screen. On a 1920 pixel wide screen a border
    // at 1300.7 gives 1300 columns, one at -20 gives 1 and one at 2500 gives 1920.
    const int columns = std::clamp(static_cast<int>(borderX), 1, width);
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    // The camera's target and enabled state are saved and put back, so the capture leaves its
    // normal drawing as it was.
    const auto previous = camera->targetTexture();
    camera->SetTargetTexture(target);
    // The picture camera stays off between pictures, so that it costs nothing each frame.
    const bool wasEnabled = camera->enabled();
    camera->SetEnabled(true);
    camera->Render();
    camera->SetEnabled(wasEnabled);
    engine::Texture2D read(columns, height, engine::TextureFormat::RGB24);
    // ReadPixels reads from the active render texture, so the target has to be active during the
    // read. The rectangle starts at column 0, which leaves out everything right of the border.
    engine::RenderTexture::SetActive(target.get());
    read.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(columns), static_cast<float>(height)), 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    camera->SetTargetTexture(previous);
    return read.EncodeToJPG(JpegQuality);
}

void CustomCameraUtility::OnDestroy() {
    if (_feed) _feed->Stop();
    _feed.reset();
    // The texture name is removed only if a frame was ever registered under it.
    if (_live) engine::TextureCache::Remove(LiveTextureName);
}

}  // namespace TB::QL::MainHub::Ocr
