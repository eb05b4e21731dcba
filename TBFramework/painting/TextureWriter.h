#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "TBFramework/painting/PaintingModificationData.h"
#include "engine/graphics/Texture2D.h"

namespace TB::Painting {

// A texture and its native handle (the engine's texture is its own handle here).
struct TextureInfo {
    std::shared_ptr<engine::Texture2D> Texture;
    const void* TexturePointer = nullptr;
};

// Wraps a texture for painting.
class TextureLoader {
public:
    static TextureInfo LoadNativeTexture(std::shared_ptr<engine::Texture2D> texture) {
        const void* handle = texture.get();
        return {std::move(texture), handle};
    }
};

// Puts a block of bytes into a texture the way a platform does.
class IPlatformTextureWriter {
public:
    virtual ~IPlatformTextureWriter() = default;
    virtual void Write(const TextureInfo& textureInfo, std::span<const std::uint8_t> data, int startX, int startY, int width,
                       int height) = 0;
};

// Sets the block's pixels on the texture and uploads it.
class EditorTextureWriter : public IPlatformTextureWriter {
public:
    void Write(const TextureInfo& textureInfo, std::span<const std::uint8_t> data, int startX, int startY, int width,
               int height) override {
        if (textureInfo.Texture) textureInfo.Texture->SetPixelBlock(startX, startY, width, height, data);
    }
};

// Writes back every block the drawing ids changed, once per frame, and empties the records.
class TextureWriter {
public:
    explicit TextureWriter(TextureInfo textureInfo);

    void Write(std::vector<PaintingModificationData>& modifications, std::span<const std::uint8_t> textureToApply);

private:
    TextureInfo _info;
    std::unique_ptr<IPlatformTextureWriter> _writer;
    int _width;
    int _height;
    // One block's bytes, kept between uploads so a frame's upload allocates nothing once grown.
    std::vector<std::uint8_t> _block;
};

}  // namespace TB::Painting
