/*
 * Stores a picture as premultiplied pixels, row after row, and converts colours at its edges:
 * Clear premultiplies on the way in, GetPixel undoes it on the way out. The single-colour
 * conversions end in PremultiplyRow, so one formula serves them all. The active target is a plain
 * pointer that owns nothing.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

RenderTexture* activeTexture = nullptr;

const StaticStateReset reset("engine::RenderTexture", [] { activeTexture = nullptr; });

}  // namespace

RenderTexture::RenderTexture(int width, int height) { Resize(width, height); }

RenderTexture::~RenderTexture() {
    // Keeps active from pointing at a destroyed texture; another texture's place is left alone.
    if (activeTexture == this) activeTexture = nullptr;
}

void RenderTexture::Resize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    // Widened before multiplying, so a large picture does not overflow int.
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
}

void RenderTexture::Clear(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), Premultiply(color)); }

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return Unpremultiply(_pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)]);
}

RenderTexture* RenderTexture::active() { return activeTexture; }

void RenderTexture::SetActive(RenderTexture* texture) { activeTexture = texture; }

Color32 RenderTexture::Unpremultiply(std::uint32_t pixel) {
    const unsigned a = pixel >> 24;
    // Full transparency keeps no colour, and dividing by it is impossible.
    if (a == 0) return {};
    // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives 16384 / 128 = 128. The min caps a
    // channel that exceeds its alpha.
    auto channel = [a](unsigned v) { return static_cast<std::uint8_t>(std::min(255u, (v * 255u + a / 2) / a)); };
    return {channel(pixel & 0xFF), channel((pixel >> 8) & 0xFF), channel((pixel >> 16) & 0xFF), static_cast<std::uint8_t>(a)};
}

std::uint32_t RenderTexture::Premultiply(const Color& color) { return Premultiply(Color32(color)); }

std::uint32_t RenderTexture::Premultiply(Color32 c) {
    std::uint32_t premultiplied = 0;
    PremultiplyRow(&c, &premultiplied, 1);
    return premultiplied;
}

void RenderTexture::PremultiplyRow(const Color32* straight, std::uint32_t* premultiplied, std::size_t count) {
    static_assert(sizeof(Color32) == 4);
    // (v × a + 127) / 255 without a division: exact for every v and a, and v itself at a = 255.
    const auto one = [](std::uint32_t pixel) {
        const std::uint32_t a = pixel >> 24;
        const auto scale = [a](std::uint32_t v) {
            // For v = 200 and a = 128, t is 25728; adding t >> 8, which is 100, gives 25828, and
            // the last shift gives 100.
            const std::uint32_t t = v * a + 128u;
            return (t + (t >> 8)) >> 8;
        };
        return scale(pixel & 0xFFu) | (scale((pixel >> 8) & 0xFFu) << 8) | (scale((pixel >> 16) & 0xFFu) << 16) | (a << 24);
    };
    // Most pictures are opaque in long runs: a run of opaque pixels is copied as it is.
    constexpr std::size_t Run = 16;
    std::size_t i = 0;
    for (; i + Run <= count; i += Run) {
        std::uint32_t run[Run];
        // Copied out with memcpy so that the colours can be handled as whole integers without
        // breaking the aliasing rules.
        std::memcpy(run, straight + i, sizeof run);
        // The AND keeps a top byte of 255 only if each of the 16 alphas is 255.
        std::uint32_t all = 0xFFFFFFFFu;
        for (std::uint32_t pixel : run) all &= pixel;
        if ((all >> 24) == 255u) {
            std::memcpy(premultiplied + i, run, sizeof run);
            continue;
        }
        for (std::size_t j = 0; j < Run; ++j) premultiplied[i + j] = (run[j] >> 24) == 255u ? run[j] : one(run[j]);
    }
    // The fewer than 16 pixels left over: a count of 35 makes two runs and leaves 3. Premultiply's
    // single pixel comes straight here.
    for (; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, straight + i, 4);
        premultiplied[i] = one(pixel);
    }
}

}  // namespace engine
