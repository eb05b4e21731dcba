#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Vector2.h"
#include "sdk/camera/Camera.h"
#include "sdk/qrcode/QRCodeDecoder.h"

namespace engine {
class RectTransform;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace TB::QL::Cards {

// How the preview target follows the frame's aspect: Expand grows one side until the target
// covers its first rectangle, Shrink shrinks one until it fits inside it.
enum class ResizeMode { Expand = 0, Shrink = 1 };

// The camera a scanner asks for: no name lets the backend choose by facing alone.
struct CameraRequest {
    std::string deviceName;
    int width = 1280;
    int height = 720;
};

// The camera as a stream of decoded QR texts. The camera (after its permission) shows on a
// target; each new frame is handed, as a grey copy, through a one-item slot to a worker thread
// that decodes it (cropped to the clip area, mirrored for the front camera) and puts its texts in
// a one-item result slot. The per-frame step raises the events on the main thread: the texts, a
// timeout after `scanTimeout` seconds of handed-over frames without a code, and a restart when
// frames go to the worker again after the `restartDelay` pause that follows each recognition.
// Everything but the worker runs on the main thread; the worker is joined before the buffers it
// uses are freed.
class QRCodeScanBase : public engine::Behaviour {
public:
    static constexpr int MaxResolutionHeight = 1080;
    static constexpr int RequestedFps = 30;
    static constexpr const char* LogHeader = "QRCodeScanHelper";
    static constexpr const char* CameraPermission = "CAMERA";

    engine::Event<> OnRendererInitialized;
    engine::Event<> OnScanRestart;
    engine::Event<std::vector<std::string>> OnDecodeSuccess;
    engine::Event<> OnScanTimeout;

    // Once; the camera starts when its permission is granted.
    void Initialize(float restartDelay, float scanTimeout, ResizeMode resizeMode, bool useFront);
    void ToggleCameraType(bool useFront);
    void ToggleScanEnable(bool on);
    void ToggleCameraEnable(bool on);
    // Fractions of the frame as it is shown, from its bottom-left corner, clamped to 0..1; the
    // crop is on unless they cover the whole frame.
    void SetupClipPercent(float xMin, float yMin, float xMax, float yMax);
    bool IsFrontFacing() const;
    void ResetTimeoutCounter();
    void ClearThreadParameters();

    // The largest wide-angle camera of that facing above 1280 × 720 pixels, at its largest
    // resolution above that which is at most MaxResolutionHeight tall; else 1280 × 720, unnamed.
    static CameraRequest GetDeviceInfo(const std::vector<sdk::camera::CameraDevice>& devices, bool useFront);

    bool IsInitialized() const { return _initialized; }
    bool IsCameraPlaying() const { return _feed && _feed->isPlaying(); }
    const std::shared_ptr<engine::Texture2D>& PreviewTexture() const { return _texture; }

protected:
    // Remembers the target's first size.
    virtual void DoInitializeLogic() {}
    virtual void SetRendererTexture(const std::shared_ptr<engine::Texture2D>& texture) { (void)texture; }
    virtual void ResizeRenderer(ResizeMode mode, int textureWidth, int textureHeight) {
        (void)mode, (void)textureWidth, (void)textureHeight;
    }
    // The fitted size of a w × h target for a tw × th frame.
    static void Fit(ResizeMode mode, float& w, float& h, int textureWidth, int textureHeight);

    void Update() override;
    void OnDestroy() override;

private:
    void RequestPermission(std::function<void(bool)> callback);
    void BaseInitialize(bool useFront);
    void StartCamera(bool useFront);
    void OnWebCamInitialized();
    void OnWebCamDisposed();
    void StartDecodeThread();
    // Joins the worker; afterwards nothing but the main thread touches the slots or buffers.
    void StopDecodeThread();
    void DecodeLoop(std::stop_token token);
    void PrintLog(const std::string& text, bool error = false) const;

    float _restartDelay = 3.0f;
    float _scanTimeout = 0.0f;
    ResizeMode _resizeMode = ResizeMode::Expand;
    bool _enableScan = false;
    // None before the first recognition (a clock that starts at 0 must not pause the start).
    std::optional<double> _lastSuccessTime;
    // Real time of the camera's previous frame: the timeout counts camera time, whatever the
    // engine's frame rate.
    double _lastFrameTime = 0.0;
    bool _enableScanRestartTrigger = false;
    bool _enableTimeoutTrigger = false;
    float _timeoutCounter = 0.0f;
    bool _initialized = false;
    bool _awaitingFirstFrame = false;
    bool _frontFacing = false;

    std::unique_ptr<sdk::camera::CameraFeed> _feed;
    std::shared_ptr<engine::Texture2D> _texture;

    // Shared with the worker, all under _mutex: the frame slot with its mirror flag, the result
    // slot, the clip area and whether a decoder is there.
    mutable std::mutex _mutex;
    std::condition_variable_any _wake;
    std::optional<sdk::qrcode::GrayImage> _webCamMat;
    bool _isMirrorMat = false;
    std::optional<std::vector<std::string>> _decodeResult;
    bool _enableClip = false;
    float _clipXMin = 0.0f, _clipYMin = 0.0f, _clipXMax = 1.0f, _clipYMax = 1.0f;
    bool _decoderReady = false;

    // The worker's own: only it touches the mirror buffer while it runs.
    sdk::qrcode::GrayImage _flippedMat;
    std::jthread _worker;
};

// The scanner of the scanning screen: the camera shows on a raw image, which is fitted to the
// frame's aspect from the size it had when the scanner was set up.
class QRCodeScannerForImage : public QRCodeScanBase {
public:
    static constexpr const char* LiveTextureName = "QRCodeUI/LiveCamera";

    engine::ui::RawImage* _targetImage = nullptr;

protected:
    void DoInitializeLogic() override;
    void SetRendererTexture(const std::shared_ptr<engine::Texture2D>& texture) override;
    void ResizeRenderer(ResizeMode mode, int textureWidth, int textureHeight) override;

private:
    engine::RectTransform* _targetRectTransform = nullptr;
    engine::Vector2 _originRect;
};

}  // namespace TB::QL::Cards
