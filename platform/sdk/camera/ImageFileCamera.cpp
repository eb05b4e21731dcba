/*
 * Serves still pictures as if they were live camera feeds. Open finds the device, picks a
 * resolution, and hands the feed its own picture: the one set by ShowFile or ShowPicture, or else
 * generated colour bars. From then on the feed depends on the engine clock and no longer on the
 * camera object. Frames are not pushed: a feed works out whether one is due when
 * didUpdateThisFrame is called, so a caller has to poll it.
 */
#include "sdk/camera/ImageFileCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "sdk/Backends.h"

namespace sdk::camera {
namespace {

constexpr const char* LogPrefix = "Camera: ";

// Eight vertical bars of equal width, the same in every row. The bar index is x * 8 / width: at
// width 640, x = 79 gives 0, x = 80 gives 1 and x = 639 gives 7, so the index stays inside the
// table.
engine::Texture2D ColourBars(int width, int height) {
    static constexpr engine::Color32 bars[] = {{255, 255, 255, 255}, {255, 255, 0, 255}, {0, 255, 255, 255},
                                               {0, 255, 0, 255},     {255, 0, 255, 255}, {255, 0, 0, 255},
                                               {0, 0, 255, 255},     {0, 0, 0, 255}};
    engine::Texture2D picture(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)] =
                bars[static_cast<size_t>(x) * std::size(bars) / static_cast<size_t>(picture.width())];
    picture.SetPixels32(pixels);
    return picture;
}

// The listed resolution nearest the request by pixel count; the request itself when none is listed.
CameraResolution Nearest(const CameraDevice& device, int width, int height, int fps) {
    CameraResolution best{width, height, fps};
    // -1 means nothing has been compared yet, so the first listed resolution is always taken.
    long long bestDistance = -1;
    for (const auto& resolution : device.availableResolutions) {
        // Shape plays no part, just the area: a request of 1000x700 (700000 pixels) is 392800 away
        // from 640x480 and 221600 from 1280x720, so the latter wins. The products are made in long
        // long so that large sides do not overflow int.
        const long long distance = std::llabs(static_cast<long long>(resolution.width) * resolution.height -
                                              static_cast<long long>(width) * height);
        // On a tie the resolution listed earlier stays.
        if (bestDistance >= 0 && distance >= bestDistance) continue;
        bestDistance = distance;
        best = resolution;
    }
    // The requested rate counts only when the chosen resolution has none of its own.
    if (best.refreshRate <= 0) best.refreshRate = fps;
    return best;
}

class ImageFileCameraFeed : public CameraFeed {
public:
    // The rate is held to 1..240, so a request of 0 still gives one frame per second.
    ImageFileCameraFeed(std::string deviceName, engine::Texture2D picture, int fps)
        : _deviceName(std::move(deviceName)), _frame(std::move(picture)), _fps(std::clamp(fps, 1, 240)) {}

    const std::string& deviceName() const override { return _deviceName; }
    void Play() override {
        // Playing again while already playing must not restart the clock; after Pause or Stop it
        // does start afresh, with the delivery count back at 0.
        if (_playing) return;
        _playing = true;
        _playedAt = engine::Time::realtimeSinceStartupAsDouble();
        _playedInFrame = engine::Time::frameCount();
        _delivered = 0;
    }
    void Pause() override { _playing = false; }
    void Stop() override { _playing = false; }
    bool isPlaying() const override { return _playing; }
    bool didUpdateThisFrame() override {
        const int frame = engine::Time::frameCount();
        // The answer is worked out once per engine frame and remembered, so several callers in the
        // same frame all see the update, not just the first.
        if (frame == _checkedFrame) return _updated;
        _checkedFrame = frame;
        _updated = false;
        // Nothing arrives in the engine frame in which Play was called, even if time has passed.
        if (!_playing || frame <= _playedInFrame) return false;
        // The number of frames that should have arrived by now, counting one at time zero. At 30
        // fps, 0.05 s after Play gives floor(1.5) + 1 = 2.
        const auto due = static_cast<long long>(
                             std::floor((engine::Time::realtimeSinceStartupAsDouble() - _playedAt) * _fps)) + 1;
        if (due <= _delivered) return false;
        // Jumps to the due count instead of adding one, so after a long engine frame the missed
        // frames merge into a single update.
        _delivered = due;
        _frame.Apply();
        _updated = true;
        return true;
    }
    int width() const override { return _frame.width(); }
    int height() const override { return _frame.height(); }
    int videoRotationAngle() const override { return 0; }
    bool videoVerticallyMirrored() const override { return false; }
    const engine::Texture2D& frame() const override { return _frame; }

private:
    std::string _deviceName;
    engine::Texture2D _frame;
    int _fps;
    bool _playing = false;
    double _playedAt = 0.0;
    int _playedInFrame = 0;
    long long _delivered = 0;
    // -1 stands for no frame checked yet.
    int _checkedFrame = -1;
    bool _updated = false;
};

}  // namespace

ImageFileCamera::ImageFileCamera()
    : _devices{{DefaultDeviceName, false, CameraKind::WideAngle, {{640, 480, 30}, {1280, 720, 30}, {1920, 1080, 30}}}} {}

std::shared_ptr<ImageFileCamera> ImageFileCamera::Current() {
    // The cast yields null when the installed backend is of another type.
    return std::dynamic_pointer_cast<ImageFileCamera>(Backends::Camera());
}

std::unique_ptr<CameraFeed> ImageFileCamera::Open(const std::string& deviceName, int requestedWidth,
                                                  int requestedHeight, int requestedFps) {
    // An empty name takes the first device; with an empty list that is end(), which the check
    // below also catches.
    const auto device = deviceName.empty() ? _devices.begin()
                                           : std::find_if(_devices.begin(), _devices.end(),
                                                          [&deviceName](const CameraDevice& known) { return known.name == deviceName; });
    if (device == _devices.end()) {
        engine::Debug::LogError(std::string(LogPrefix) + (deviceName.empty() ? std::string("there is no camera")
                                                                              : "there is no camera named \"" + deviceName + "\""));
        return nullptr;
    }
    // The request is bounded because it becomes the picture's size when the device lists no
    // resolutions.
    const auto resolution = Nearest(*device, std::clamp(requestedWidth, 1, engine::Texture2D::MaxSide),
                                    std::clamp(requestedHeight, 1, engine::Texture2D::MaxSide), requestedFps);
    // A picture that was set keeps its own size, whatever was asked for; the resolution then
    // supplies only the frame rate.
    auto picture = _picture ? *_picture : ColourBars(resolution.width, resolution.height);
    return std::make_unique<ImageFileCameraFeed>(device->name, std::move(picture), resolution.refreshRate);
}

bool ImageFileCamera::ShowFile(const std::filesystem::path& file) {
    std::string bytes;
    std::string error;
    // Decoded into a local first, so that a failure on either path leaves the current picture in
    // place.
    engine::Texture2D picture;
    if (!engine::AtomicFile::Read(file, bytes, &error)) {
        engine::Debug::LogError(std::string(LogPrefix) + "cannot show " + file.string() + ": " + error);
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!picture.LoadImage(std::span<const std::uint8_t>(data, bytes.size()))) {
        engine::Debug::LogError(std::string(LogPrefix) + "cannot show " + file.string() + ": not a PNG or JPEG picture");
        return false;
    }
    picture.SetName(file.filename().string());
    _picture = std::move(picture);
    return true;
}

}  // namespace sdk::camera
