#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A picture a camera draws into, held premultiplied (R, G, B, A from the lowest byte of each
// pixel), row 0 at the bottom. `active` is the target Texture2D::ReadPixels reads. Main thread
// only.
class RenderTexture {
public:
    // Sizes below 1 become 1; the pixels start transparent black.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t* pixels() { return _pixels.data(); }
    const std::uint32_t* pixels() const { return _pixels.data(); }
    // Changes the size; the pixels start over transparent black.
    void Resize(int width, int height);
    // Every pixel this colour.
    void Clear(const Color& color);
    // One pixel as a straight colour; (0, 0) is the bottom-left. Outside: transparent black.
    Color32 GetPixel(int x, int y) const;

    static RenderTexture* active();
    // None: no target (the screen).
    static void SetActive(RenderTexture* texture);

    // A premultiplied pixel back to a straight colour, and a straight colour premultiplied.
    static Color32 Unpremultiply(std::uint32_t pixel);
    static std::uint32_t Premultiply(const Color& color);
    static std::uint32_t Premultiply(Color32 color);
    // `count` straight colours premultiplied into `premultiplied`, each as Premultiply gives it.
    // Opaque pixels, all of a camera's or a video's frame, are copied as they are.
    static void PremultiplyRow(const Color32* straight, std::uint32_t* premultiplied, std::size_t count);

private:
    int _width = 1;
    int _height = 1;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace engine
