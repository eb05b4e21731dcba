/*
 * Combines the coverage bytes of several masks into one, by capped sum or by product. Both ways
 * first call Reset to size and clear this mask, then walk the sources row by row, shifting each
 * row pointer by the distance between the two rects' left edges.
 */
#include "engine/render/CoverageMask.h"

#include <algorithm>

namespace engine::render {

std::uint8_t CoverageMask::At(int x, int y) const {
    if (x < _rect.x0 || x >= _rect.x1 || y < _rect.y0 || y >= _rect.y1) return 0;
    return Row(y)[x - _rect.x0];
}

void CoverageMask::Reset(const PixelRect& rect) {
    // An empty rect may have its edges reversed, and a negative side would become a huge size_t
    // below.
    _rect = rect.empty() ? PixelRect{} : rect;
    const std::size_t size = static_cast<std::size_t>(_rect.x1 - _rect.x0) * static_cast<std::size_t>(_rect.y1 - _rect.y0);
    _bytes.assign(size, 0);
}

void CoverageMask::SetUnion(std::span<const CoverageMask* const> masks) {
    PixelRect bounds;
    for (const CoverageMask* mask : masks) {
        if (mask->empty()) continue;
        bounds = bounds.empty() ? mask->rect()
                                : PixelRect{std::min(bounds.x0, mask->rect().x0), std::min(bounds.y0, mask->rect().y0),
                                            std::max(bounds.x1, mask->rect().x1), std::max(bounds.y1, mask->rect().y1)};
    }
    // This clears the mask before the sources' bytes are read, so it must not be among them
    // itself.
    Reset(bounds);
    for (const CoverageMask* mask : masks) {
        const PixelRect& r = mask->rect();
        if (r.empty()) continue;
        for (int y = r.y0; y < r.y1; ++y) {
            const std::uint8_t* from = mask->Row(y);
            std::uint8_t* to = Row(y) + (r.x0 - _rect.x0);
            for (int i = 0; i < r.x1 - r.x0; ++i) to[i] = static_cast<std::uint8_t>(std::min(255, to[i] + from[i]));
        }
    }
}

void CoverageMask::SetIntersection(const CoverageMask& a, const CoverageMask& b) {
    Reset(a.rect().Intersect(b.rect()));
    for (int y = _rect.y0; y < _rect.y1; ++y) {
        const std::uint8_t* ra = a.Row(y) + (_rect.x0 - a.rect().x0);
        const std::uint8_t* rb = b.Row(y) + (_rect.x0 - b.rect().x0);
        std::uint8_t* to = Row(y);
        for (int i = 0; i < _rect.x1 - _rect.x0; ++i) {
            // Rounded division by 255 using shifts: 255 * 255 + 128 is 65153, which comes out as
            // 255, so full cover stays full.
            const unsigned product = static_cast<unsigned>(ra[i]) * rb[i] + 128u;
            to[i] = static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        }
    }
}

}  // namespace engine::render
