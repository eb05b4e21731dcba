#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "sdk/camera/Camera.h"

namespace sdk::camera {

// Cameras without a lens: every frame a camera gives is one picture, read from an image file
// (PNG or JPEG) or, until one is set, colour bars at the resolution nearest the one asked for.
// While a feed plays, a new frame arrives at its frame rate of the real-time clock (in tests,
// with the steps), the first one in the engine frame after Play. One back camera, "Simulated
// Camera", unless a test or the runner sets others.
class ImageFileCamera : public Camera {
public:
    static constexpr const char* DefaultDeviceName = "Simulated Camera";

    ImageFileCamera();

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<ImageFileCamera> Current();

    std::vector<CameraDevice> devices() override { return _devices; }
    std::unique_ptr<CameraFeed> Open(const std::string& deviceName, int requestedWidth, int requestedHeight,
                                     int requestedFps) override;

    // Scripting.
    void SetDevices(std::vector<CameraDevice> devices) { _devices = std::move(devices); }
    // What the cameras opened from now on see. False, with the reason logged, for a file that is
    // no readable picture (the picture stays as it was).
    bool ShowFile(const std::filesystem::path& file);
    void ShowPicture(const engine::Texture2D& picture) { _picture = picture; }

private:
    std::vector<CameraDevice> _devices;
    std::optional<engine::Texture2D> _picture;
};

}  // namespace sdk::camera
