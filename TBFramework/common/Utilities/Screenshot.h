#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Camera;
}

// Pictures of what a camera sees: it renders the camera into an off-screen render target of
// the asked size, reads the pixels back and encodes them as PNG. Overlay canvases are not part
// of a camera's picture. Without a camera (no main camera) the answer is empty and an error is
// logged. Main thread only.
class Screenshot {
public:
    // The main camera at screen size, 24-bit colour.
    static std::vector<std::uint8_t> Capture();
    static std::vector<std::uint8_t> Capture(engine::Camera* camera);
    // The main camera when `camera` is none.
    static std::vector<std::uint8_t> Capture(int width, int height, engine::Camera* camera, engine::TextureFormat format);
    // Writes Capture() to persistent data folder + "/" + imageName + ".png" (an existing file of
    // that name is replaced) and answers that path; empty when nothing could be captured or
    // written, or the name would leave the folder.
    static std::string CaptureAndSaveToDisk(const std::string& imageName);
    // A 32-bit texture of Capture().
    static std::shared_ptr<engine::Texture2D> CaptureAndGetTexture();
    // Decodes PNG or JPEG bytes; none (error logged) when they are no picture.
    static std::shared_ptr<engine::Texture2D> ByteArrayToTexture(const std::vector<std::uint8_t>& bytes,
                                                                 engine::TextureFormat format, bool mipmaps);
    // A sprite over the whole decoded picture, pivot in the middle, registered under a name of
    // its own so images can show it; a sprite of no size and no name when the bytes are no
    // picture.
    static engine::ui::Sprite ConvertBytesToSprite(const std::vector<std::uint8_t>& bytes);
};
