/*
 * Shows the camera's picture and decodes QR codes from it on a worker thread. Initialize stores
 * the settings and asks for the camera permission; once granted, the camera is opened, and its
 * first new frame creates the preview texture and starts the worker. While scanning is on and not
 * pausing after a success, Update takes the worker's last result, raises the events and hands over
 * a grey copy of each new frame. Frame, result, mirror flag and clip area are shared under one
 * mutex.
 */
#include "app/cards/QRCodeScanBase.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "app/core/QLLogger.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "sdk/Backends.h"

namespace TB::QL::Cards {
namespace {

constexpr auto IdleWait = std::chrono::milliseconds(50);
// A resolution has to beat these 921,600 pixels to be picked; 1280 x 720 itself does not.
constexpr long long BasePixels = 1280LL * 720LL;

long long Pixels(const sdk::camera::CameraResolution& resolution) {
    return static_cast<long long>(resolution.width) * resolution.height;
}

}  // namespace

void QRCodeScanBase::PrintLog(const std::string& text, bool error) const {
    QLLogger::Log(LogHeader, text, error ? QLLogger::Type::Error : QLLogger::Type::Log);
}

void QRCodeScanBase::Initialize(float restartDelay, float scanTimeout, ResizeMode resizeMode, bool useFront) {
    _restartDelay = restartDelay;
    _scanTimeout = scanTimeout;
    _resizeMode = resizeMode;
    _enableScanRestartTrigger = true;
    // The timeout has to be stored before this call, which reads it to decide whether the timeout
    // is armed. The camera itself waits for the permission callback.
    ResetTimeoutCounter();
    RequestPermission([this, useFront](bool granted) {
        if (granted) BaseInitialize(useFront);
    });
}

void QRCodeScanBase::RequestPermission(std::function<void(bool)> callback) {
    using Permissions::TBPermissionHandler;
    if (TBPermissionHandler::HasPermission(CameraPermission)) {
        callback(true);
    } else if (TBPermissionHandler::CanRequestPermission(CameraPermission)) {
        TBPermissionHandler::RequestPermission(CameraPermission, std::move(callback));
    } else {
        // Asking is no longer possible: whatever the child picks in the popup, no camera now.
        TBPermissionHandler::ShowSettingsPopup(CameraPermission, [callback = std::move(callback)](bool) { callback(false); });
    }
}

void QRCodeScanBase::BaseInitialize(bool useFront) {
    if (_initialized) return;
    DoInitializeLogic();
    {
        // The decoder needs no model files; it is there from now on.
        std::lock_guard lock(_mutex);
        _decoderReady = true;
    }
    StartCamera(useFront);
    _enableScan = true;
    _initialized = true;
}

// The first pass picks the wide-angle camera on the wanted side with the largest resolution,
// whatever its height; the second picks that camera's largest resolution within
// MaxResolutionHeight. A camera with 4000 x 3000 thus wins over one with 1920 x 1080 even if 3000
// is too high to request. On a tie the earlier camera stays.
CameraRequest QRCodeScanBase::GetDeviceInfo(const std::vector<sdk::camera::CameraDevice>& devices, bool useFront) {
    CameraRequest request;
    const sdk::camera::CameraDevice* chosen = nullptr;
    long long best = BasePixels;
    for (const auto& device : devices) {
        if (device.isFrontFacing != useFront || device.kind != sdk::camera::CameraKind::WideAngle) continue;
        for (const auto& resolution : device.availableResolutions) {
            if (Pixels(resolution) > best) {
                best = Pixels(resolution);
                chosen = &device;
            }
        }
    }
    if (chosen) {
        request.deviceName = chosen->name;
        long long current = BasePixels;
        for (const auto& resolution : chosen->availableResolutions) {
            if (Pixels(resolution) > current && resolution.height <= MaxResolutionHeight) {
                current = Pixels(resolution);
                request.width = resolution.width;
                request.height = resolution.height;
            }
        }
    }
    return request;
}

void QRCodeScanBase::StartCamera(bool useFront) {
    const auto camera = sdk::Backends::Camera();
    if (!camera) {
        PrintLog("webcam error occurred, error code: no camera", true);
        return;
    }
    const auto devices = camera->devices();
    const CameraRequest request = GetDeviceInfo(devices, useFront);
    PrintLog(engine::Format("use device {0}, resolution: {1} * {2}", request.deviceName.empty() ? "NULL" : request.deviceName,
                            request.width, request.height));
    std::string name = request.deviceName;
    if (name.empty()) {
        // Without a chosen device, the first camera of that facing.
        for (const auto& device : devices)
            if (device.isFrontFacing == useFront) {
                name = device.name;
                break;
            }
    }
    // The old feed goes first: this joins the worker and lets go of the camera before another one
    // is opened.
    if (_feed) OnWebCamDisposed();
    _feed = camera->Open(name, request.width, request.height, RequestedFps);
    if (!_feed) {
        PrintLog("webcam error occurred, error code: the camera did not open", true);
        return;
    }
    // The facing is looked up by the name of the device that opened, since the request may have
    // named none. A device not in the list counts as a back camera.
    _frontFacing = false;
    for (const auto& device : devices)
        if (device.name == _feed->deviceName()) _frontFacing = device.isFrontFacing;
    _awaitingFirstFrame = true;
    _feed->Play();
    _lastFrameTime = engine::Time::realtimeSinceStartupAsDouble();
}

bool QRCodeScanBase::IsFrontFacing() const { return _feed && _frontFacing; }

void QRCodeScanBase::OnWebCamInitialized() {
    _awaitingFirstFrame = false;
    PrintLog("webcam initialized");
    const auto& frame = _feed->frame();
    _texture = std::make_shared<engine::Texture2D>(frame);
    SetRendererTexture(_texture);
    ResizeRenderer(_resizeMode, frame.width(), frame.height());
    OnRendererInitialized.Invoke();
    // The worker is joined before the shared values are cleared, otherwise it could store a result
    // of an older frame after the clearing.
    StopDecodeThread();
    ClearThreadParameters();
    StartDecodeThread();
}

void QRCodeScanBase::OnWebCamDisposed() {
    PrintLog("webcam disposed");
    StopDecodeThread();
    ClearThreadParameters();
    _texture.reset();
    // The worker has been joined: the mirror buffer is no one's now.
    _flippedMat = {};
    _feed.reset();
}

void QRCodeScanBase::StartDecodeThread() {
    _worker = std::jthread([this](std::stop_token token) { DecodeLoop(std::move(token)); });
}

// Waits for the worker to end, so a call during a decode blocks until that frame is done. Does
// nothing when no worker runs.
void QRCodeScanBase::StopDecodeThread() {
    if (!_worker.joinable()) return;
    _worker.request_stop();
    _wake.notify_all();
    _worker.join();
}

// Holds the lock except while decoding, so a slow frame does not keep the main thread waiting. An
// idle wait ends on a stop request, on a new frame or after 50 ms.
void QRCodeScanBase::DecodeLoop(std::stop_token token) {
    engine::Debug::Log("decode thread started");
    std::unique_lock lock(_mutex);
    while (!token.stop_requested()) {
        if (!_decoderReady) {
            engine::Debug::Log("decoder hasn't initialized");
            _wake.wait_for(lock, token, IdleWait, [] { return false; });
            continue;
        }
        // The newest frame with its clip area and mirror flag, all read under the lock.
        std::optional<sdk::qrcode::GrayImage> frame = std::exchange(_webCamMat, std::nullopt);
        if (!frame) {
            _wake.wait_for(lock, token, IdleWait, [this] { return _webCamMat.has_value(); });
            continue;
        }
        const bool mirror = _isMirrorMat;
        const bool clip = _enableClip;
        const float xMin = _clipXMin, yMin = _clipYMin, xMax = _clipXMax, yMax = _clipYMax;
        lock.unlock();

        std::optional<std::vector<std::string>> result;
        try {
            const sdk::qrcode::GrayImage* region = &*frame;
            sdk::qrcode::GrayImage cropped;
            // For a frame of 640 x 480 and a clip area from (0.25, 0.5) to (0.75, 1.0), the
            // columns are 160 to 480 and the rows 0 to 240, the upper half.
            if (clip) {
                std::string error;
                const int rows = frame->height;
                const int cols = frame->width;
                // The clip area is measured from the bottom as shown; the grey frame's rows run top down.
                if (!frame->Crop(static_cast<int>(xMin * static_cast<float>(cols)), static_cast<int>((1.0f - yMax) * static_cast<float>(rows)),
                                 static_cast<int>(xMax * static_cast<float>(cols)), static_cast<int>((1.0f - yMin) * static_cast<float>(rows)),
                                 cropped, &error))
                    throw std::runtime_error(error);
                region = &cropped;
            }
            if (mirror) {
                region->MirrorInto(_flippedMat);
                region = &_flippedMat;
            }
            result = sdk::qrcode::QRCodeDecoder::DetectAndDecode(*region);
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("QRCodeScanHelper: a frame was not decoded: ") + e.what());
        }

        lock.lock();
        if (!token.stop_requested()) _decodeResult = std::move(result);
    }
    engine::Debug::Log("decode thread canceled");
}

void QRCodeScanBase::Update() {
    if (!_feed || !_feed->isPlaying()) return;
    const bool newFrame = _feed->didUpdateThisFrame();
    if (newFrame && _awaitingFirstFrame) OnWebCamInitialized();
    if (!_enableScan || !newFrame) return;

    const auto& frame = _feed->frame();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // The time is renewed on each new frame while scanning is on, also during the pause after a
    // success, so that pause is not added to the timeout.
    const double sincePreviousFrame = now - std::exchange(_lastFrameTime, now);
    // After a success at 10.0 with a delay of 3 s, later frames up to 13.0 only refresh the
    // preview. The first frame past that raises OnScanRestart once.
    if (!_lastSuccessTime || now - *_lastSuccessTime > _restartDelay) {
        if (_enableScanRestartTrigger) {
            _enableScanRestartTrigger = false;
            OnScanRestart.Invoke();
        }
        std::optional<std::vector<std::string>> result;
        {
            std::lock_guard lock(_mutex);
            // Taken out under the lock but reported after its release, since a handler may call
            // ToggleScanEnable, which locks the same mutex.
            result = std::exchange(_decodeResult, std::nullopt);
        }
        if (result && !result->empty()) {
            _lastSuccessTime = now;
            _enableScanRestartTrigger = true;
            ResetTimeoutCounter();
            OnDecodeSuccess.Invoke(*result);
        }
        // A copy of its own: the camera side may reuse its frame while the worker decodes.
        auto grey = sdk::qrcode::GrayImage::FromTexture(frame);
        {
            std::lock_guard lock(_mutex);
            // Replaces a frame the worker has not fetched yet, so a slow decoder skips frames
            // instead of falling behind.
            _webCamMat = std::move(grey);
            _isMirrorMat = IsFrontFacing();
        }
        _wake.notify_all();
        if (_enableTimeoutTrigger) {
            _timeoutCounter += static_cast<float>(sincePreviousFrame);
            if (_timeoutCounter > _scanTimeout) {
                // Disarmed before the event, so a handler that arms the timeout again is not
                // overruled; without a reset it is reported once.
                _enableTimeoutTrigger = false;
                OnScanTimeout.Invoke();
            }
        }
    }
    if (_texture) _texture->SetPixels32(frame.GetPixels32());
}

void QRCodeScanBase::ToggleCameraType(bool useFront) {
    if (_feed && IsFrontFacing() != useFront) {
        ResetTimeoutCounter();
        ClearThreadParameters();
        StartCamera(useFront);
    }
    PrintLog(std::string("camera type toggle to ") + (useFront ? "front" : "back"));
}

void QRCodeScanBase::ToggleScanEnable(bool on) {
    if (on) {
        _enableScanRestartTrigger = true;
        ResetTimeoutCounter();
        ClearThreadParameters();
        // Keeps the time spent switched off out of the timeout. A pause after a success is not cut
        // short, as _lastSuccessTime stays.
        _lastFrameTime = engine::Time::realtimeSinceStartupAsDouble();
    }
    _enableScan = on;
    PrintLog(std::string("qrcode scan toggle to ") + (on ? "True" : "False"));
}

void QRCodeScanBase::ToggleCameraEnable(bool on) {
    if (on) {
        _enableScanRestartTrigger = true;
        ResetTimeoutCounter();
        ClearThreadParameters();
        if (_feed) _feed->Play();
        _lastFrameTime = engine::Time::realtimeSinceStartupAsDouble();
    } else if (_feed) {
        // The feed and the worker are kept. Update returns early while the feed isn't playing, and
        // switching on has only to play it again.
        _feed->Stop();
    }
    PrintLog(std::string("camera toggle to ") + (on ? "True" : "False"));
}

void QRCodeScanBase::SetupClipPercent(float xMin, float yMin, float xMax, float yMax) {
    xMin = std::clamp(xMin, 0.0f, 1.0f);
    yMin = std::clamp(yMin, 0.0f, 1.0f);
    xMax = std::clamp(xMax, 0.0f, 1.0f);
    yMax = std::clamp(yMax, 0.0f, 1.0f);
    {
        // The four edges and the flag change under one lock, so the worker cannot crop with a
        // half-updated area. The full area from (0, 0) to (1, 1) turns clipping off.
        std::lock_guard lock(_mutex);
        _clipXMin = xMin;
        _clipYMin = yMin;
        _clipXMax = xMax;
        _clipYMax = yMax;
        _enableClip = xMin > 0.0f || yMin > 0.0f || xMax < 1.0f || yMax < 1.0f;
    }
    PrintLog(engine::Format("clip area set to ({0}, {1}), ({2}, {3})", xMin, yMin, xMax, yMax));
}

void QRCodeScanBase::ResetTimeoutCounter() {
    _timeoutCounter = 0.0f;
    // A timeout of zero or less is not armed at all.
    _enableTimeoutTrigger = _scanTimeout > 0.0f;
}

void QRCodeScanBase::ClearThreadParameters() {
    std::lock_guard lock(_mutex);
    _webCamMat.reset();
    _isMirrorMat = false;
    _decodeResult.reset();
}

// Gives the box the texture's proportions by changing one side: Expand enlarges it to cover the
// old box, otherwise it shrinks to fit inside. A 400 x 300 box with a 1280 x 720 texture becomes
// about 533.3 x 300 or 400 x 225. If a size is zero or less the box stays as it was.
void QRCodeScanBase::Fit(ResizeMode mode, float& w, float& h, int textureWidth, int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0 || w <= 0.0f || h <= 0.0f) return;
    const float tw = static_cast<float>(textureWidth);
    const float th = static_cast<float>(textureHeight);
    if (w / h > tw / th) {
        if (mode == ResizeMode::Expand) h = w * th / tw;
        else w = h * tw / th;
    } else {
        if (mode == ResizeMode::Expand) w = h * tw / th;
        else h = w * th / tw;
    }
}

void QRCodeScanBase::OnDestroy() {
    // The worker uses the mirror buffer and the shared values, so it is joined before anything is
    // released.
    StopDecodeThread();
    _texture.reset();
    _flippedMat = {};
    _feed.reset();
}

}  // namespace TB::QL::Cards
