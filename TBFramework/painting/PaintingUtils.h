#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace TB::Painting {

// Byte and buffer helpers of the painter, and the handles drawers paint under.
class Utils {
public:
    // Handles count up from just above the lowest int, so they never meet touch finger ids.
    static int GetPaintingHandle();
    // An uncompressed RGBA copy named "<name>_Copy".
    static std::shared_ptr<engine::Texture2D> CopyTexture(const engine::Texture2D& oriTexture);
    static std::uint8_t ClampByte(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
    // Rounded to the nearest byte, ties to even.
    static std::uint8_t ClampByte(float value);
    static std::vector<engine::Color32> BytesToColor(std::span<const std::uint8_t> bytes);
    // The width × height block at (posX, posY) of a buffer fullTexWidth pixels wide, packed; the
    // block must lie inside the buffer.
    static std::vector<std::uint8_t> GetSubBytes(std::span<const std::uint8_t> fullTexture, int posX, int posY, int width,
                                                 int height, int fullTexWidth);
};

}  // namespace TB::Painting
