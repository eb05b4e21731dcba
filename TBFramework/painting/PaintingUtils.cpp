/*
 * Hands out stroke handles and does the small conversions between textures, bytes and colours.
 * Pixels are four bytes each, in red, green, blue, alpha order, and buffers are stored row after
 * row. The handle counter is the only state; the other functions work on their arguments alone.
 */
#include "TBFramework/painting/PaintingUtils.h"

#include <cmath>
#include <cstring>

#include "engine/core/StaticState.h"

namespace TB::Painting {

namespace {
// The last handle given; process-wide, as the drawers' lock table is.
int handle = INT32_MIN;
// After this callback runs, numbering starts over and earlier handle values are given out again.
const engine::StaticStateReset handleReset("TB::Painting::Utils", [] { handle = INT32_MIN; });
}  // namespace

// Increments before returning, so the first handle is INT32_MIN + 1.
int Utils::GetPaintingHandle() { return ++handle; }

std::shared_ptr<engine::Texture2D> Utils::CopyTexture(const engine::Texture2D& oriTexture) {
    auto copy = std::make_shared<engine::Texture2D>(oriTexture.width(), oriTexture.height(), engine::TextureFormat::RGBA32);
    copy->SetName(oriTexture.name() + "_Copy");
    copy->SetPixels32(oriTexture.GetPixels32());
    copy->Apply();
    return copy;
}

std::uint8_t Utils::ClampByte(float value) {
    // The range is checked before the cast, since converting an out-of-range float to a byte is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (value < 0.0f) return 0;
    if (value > 255.0f) return 255;
    return static_cast<std::uint8_t>(std::nearbyint(value));
}

std::vector<engine::Color32> Utils::BytesToColor(std::span<const std::uint8_t> bytes) {
    // Bytes beyond the last whole pixel are ignored: 10 bytes give 2 colours.
    std::vector<engine::Color32> colors(bytes.size() / 4);
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = {bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]};
    return colors;
}

std::vector<std::uint8_t> Utils::GetSubBytes(std::span<const std::uint8_t> fullTexture, int posX, int posY, int width,
                                             int height, int fullTexWidth) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const size_t row = static_cast<size_t>(width) * 4;
    // Copies one row at a time because the source rows are fullTexWidth apart. With fullTexWidth 8
    // and the block at (2, 3), the first row starts at byte (3 × 8 + 2) × 4 = 104.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * row,
                    fullTexture.data() +
                        (static_cast<size_t>(posY + y) * static_cast<size_t>(fullTexWidth) + static_cast<size_t>(posX)) * 4,
                    row);
    return out;
}

}  // namespace TB::Painting
