#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine::render {

// How much of each pixel of a rect a mask covers, 0 (none) to 255 (all), rows from the bottom;
// nothing outside the rect. A mask's shape drawn into a layer leaves one (Rasterizer::
// ReadLayerCoverage); a layer is then blended through it. Keeps its bytes' room between uses.
class CoverageMask {
public:
    const PixelRect& rect() const { return _rect; }
    bool empty() const { return _rect.empty(); }
    // Row y (within the rect) from the rect's left.
    const std::uint8_t* Row(int y) const {
        return _bytes.data() + static_cast<std::size_t>(y - _rect.y0) * static_cast<std::size_t>(_rect.x1 - _rect.x0);
    }
    std::uint8_t* Row(int y) {
        return _bytes.data() + static_cast<std::size_t>(y - _rect.y0) * static_cast<std::size_t>(_rect.x1 - _rect.x0);
    }
    // 0 outside the rect.
    std::uint8_t At(int x, int y) const;

    // Nothing covered over `rect` (an empty rect: nothing at all).
    void Reset(const PixelRect& rect);
    // Where any of the masks covers, their covers added (at most all): masks that meet along an
    // edge cover its pixels fully, as one shape would.
    void SetUnion(std::span<const CoverageMask* const> masks);
    // Where both cover, the product of their covers (neither of them this mask).
    void SetIntersection(const CoverageMask& a, const CoverageMask& b);

private:
    PixelRect _rect;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace engine::render
