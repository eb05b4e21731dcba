#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/camera/CameraFeed.h"

namespace sdk::camera {

// Values match the engine the app was written for.
enum class CameraKind { WideAngle = 1, Telephoto = 2, ColorAndDepth = 3, UltraWideAngle = 4 };

struct CameraResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // frames per second
};

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
    CameraKind kind = CameraKind::WideAngle;
    std::vector<CameraResolution> availableResolutions;
};

// The device's cameras, as the app's camera pages and scanners use them: each is listed with
// its facing, kind and resolutions, and opened into a feed of frames. The backend is chosen in
// sdk::Backends. Main thread only.
class Camera {
public:
    virtual ~Camera() = default;

    // In the system's order.
    virtual std::vector<CameraDevice> devices() = 0;
    // The named camera (empty: the first) asked for a size and frame rate it comes as close to as
    // it can; the feed starts paused. Null, with the reason logged, when there is no such camera.
    virtual std::unique_ptr<CameraFeed> Open(const std::string& deviceName, int requestedWidth, int requestedHeight,
                                             int requestedFps) = 0;
};

}  // namespace sdk::camera
