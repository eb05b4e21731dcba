#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class RenderTexture;

// Pixel formats by the values the app's code passes; the engine keeps every texture as RGBA32
// in memory and a format says what its files carry (RGB24: no alpha).
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// An RGBA32 picture in memory, row 0 at the bottom (as the engine's screen and render targets
// are). Pixels are straight (not premultiplied) colours, as files hold them; the renderer draws
// from a premultiplied copy made on first use after each change. Main thread only, but for a
// texture that another thread makes and keeps to itself (a picture drawn and encoded on a worker):
// a texture touches no engine state of its own.
class Texture2D {
public:
    Texture2D() = default;
    // Transparent black; sizes below 1 become 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }

    // Outside the picture: clamped to its edge.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    // Refused (false, error logged) unless it holds width × height pixels.
    bool SetPixels32(std::span<const Color32> pixels);
    // Resizes to width × height, transparent black.
    void Reinitialize(int width, int height);
    // Marks the pixels changed (SetPixel and SetPixels32 already do).
    void Apply() { ++_version; }

    // The pixels as raw bytes, R, G, B, A per pixel, row 0 first.
    std::span<const std::uint8_t> GetRawTextureData() const;
    // Writes a width × height block of packed RGBA bytes at (x, y) and marks only that block
    // changed, so the renderer's copy is remade for the block alone: how a painter uploads what
    // a frame changed. Refused (false, error logged) unless the block lies inside the picture and
    // `bytes` holds exactly its pixels.
    bool SetPixelBlock(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    // Reads the active render target's pixels in `source` (pixels from its bottom-left) into
    // this texture at (destX, destY); parts outside either are skipped. Without an active
    // target nothing is read and an error is logged.
    void ReadPixels(const Rect& source, int destX, int destY);

    // Decodes a PNG or JPEG into this texture, replacing its size and pixels. Bad or oversized
    // data: false, an error logged, the texture unchanged.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // LoadImage without the log line: the error goes to `error`, for a decode on a worker whose
    // failure is reported, if at all, by whoever takes the picture.
    bool DecodeImage(std::span<const std::uint8_t> bytes, std::string* error);
    // PNG bytes of the picture; without alpha (24-bit) for an RGB24 texture.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // JPEG bytes of the picture at a quality from 1 to 100 (clamped); JPEG keeps no alpha.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // The pixels premultiplied by alpha, packed R, G, B, A from the lowest byte; remade on first
    // use after a change.
    const std::vector<std::uint32_t>& premultiplied() const;
    std::uint64_t version() const { return _version; }

    // Pictures larger than this on either side are refused by LoadImage.
    static constexpr int MaxSide = 4096;

private:
    // The pixels top row first, as image files store them, with 3 (RGB) or 4 (RGBA) bytes each.
    std::vector<std::uint8_t> FileRows(int channels) const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    std::vector<Color32> _pixels;
    std::uint64_t _version = 1;

    mutable std::uint64_t _premultipliedVersion = 0;
    mutable std::vector<std::uint32_t> _premultiplied;
};

}  // namespace engine
