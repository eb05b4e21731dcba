#pragma once

#include <string>

namespace engine {
class Texture2D;
}

namespace sdk::camera {

// One opened camera: while it plays, new frames arrive at its frame rate into its texture.
// Main thread only.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    virtual const std::string& deviceName() const = 0;
    virtual void Play() = 0;
    // Keeps the last frame.
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    // A new frame arrived in this engine frame.
    virtual bool didUpdateThisFrame() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Degrees clockwise the picture must turn to stand upright.
    virtual int videoRotationAngle() const = 0;
    virtual bool videoVerticallyMirrored() const = 0;
    // The latest frame, RGBA32 with row 0 at the bottom.
    virtual const engine::Texture2D& frame() const = 0;
};

}  // namespace sdk::camera
