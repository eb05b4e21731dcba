#pragma once

#include <cstdint>

namespace engine::render {

// The rasteriser's inner loops on premultiplied RGBA pixels (R in the low byte), each in a plain
// form and, on x86-64 machines that have them, SSE4.1 and AVX2 forms chosen once at run time;
// every form gives the same pixels. x / 255 is rounded the same way throughout.
class PixelKernels {
public:
    // destination = source + destination × (1 − source alpha).
    static void BlendRow(std::uint32_t* destination, const std::uint32_t* source, int count);
    // The colour scaled by each coverage byte, blended over the row; pixels of no coverage are
    // left alone.
    static void BlendMaskRow(std::uint32_t* destination, const std::uint8_t* coverage, std::uint32_t color, int count);
    // Each pixel times a premultiplied colour, per channel; `destination` may be `source`.
    static void TintRow(std::uint32_t* destination, const std::uint32_t* source, std::uint32_t tint, int count);
    // destination = color + destination × (1 − color alpha), for a colour neither opaque nor clear.
    static void BlendSolidRow(std::uint32_t* destination, std::uint32_t color, int count);
    // Which form runs here: "avx2", "sse4.1" or "plain".
    static const char* form();
    // Forces a form (tests compare them); "" goes back to the best the machine has. False for a
    // form the machine lacks.
    static bool Use(const char* form);
};

}  // namespace engine::render
