/*
 * Paints rectangles, images, triangles and smooth-edged fills into a caller's buffer of
 * premultiplied pixels. SetTarget comes first, as it sizes the row buffers that the drawing
 * methods share. A drawing call cuts its box to the clip, reports it through Touch, and then
 * either appends an operation to the recording or paints the box in the parts ForEachPart hands
 * out. An open layer swaps the pixel pointer for a buffer of its own, which EndLayer blends back.
 * Recordings are compared byte by byte to find the boxes that differ between two drawings.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/CoverageMask.h"
#include "engine/render/PixelKernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// A row of a fill: the running sum of `count` cells (after `sum`) as coverage bytes, the cells
// back to zero; returns the sum after them. Four cells at a time where SSE2 is (every x86-64),
// so the same cells give the same bytes on every such machine.
float CoverRow(float* cells, std::uint8_t* cover, int count, float sum) {
    int x = 0;
#if defined(__SSE2__)
    // The constants of the cover formula: the magnitude is held to 1, scaled to 255, and half is
    // added so that truncation rounds.
    const __m128 one = _mm_set1_ps(1.0f), full = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    // Clears the sign bit, the vector form of fabs. The sign of the sum tells only which way round
    // the edges run.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    __m128 carry = _mm_set1_ps(sum);
    for (; x + 4 <= count; x += 4) {
        __m128 v = _mm_loadu_ps(cells + x);
        // Cells must be zero again once read, since later fills add into the same buffer without
        // clearing it.
        _mm_storeu_ps(cells + x, _mm_setzero_ps());
        // Two shifted additions make a running sum. Cells a, b, c, d become a, a+b, b+c, c+d by
        // moving one lane, then a, a+b, a+b+c, a+b+c+d by moving two.
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 4)));
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 8)));
        v = _mm_add_ps(v, carry);
        // The last lane is the total so far; spread over all lanes, it starts the next four cells.
        carry = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128 k = _mm_add_ps(_mm_mul_ps(_mm_min_ps(_mm_and_ps(v, magnitude), one), full), half);
        // Narrows the four values from 32 to 16 to 8 bits, which leaves the four cover bytes in
        // the low 32 bits.
        const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(k), _mm_setzero_si128());
        const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        std::memcpy(cover + x, &bytes, 4);
    }
    sum = _mm_cvtss_f32(carry);
#endif
    // The remaining cells, or the whole row without SSE2, by the same formula: a sum of −0.5 gives
    // 0.5 × 255 + 0.5 = 128.
    for (; x < count; ++x) {
        sum += cells[x];
        cells[x] = 0.0f;
        const float k = std::fabs(sum);
        cover[x] = static_cast<std::uint8_t>(static_cast<int>((k < 1.0f ? k : 1.0f) * 255.0f + 0.5f));
    }
    return sum;
}

// x / 255 rounded, for x up to 255 × 255, in 16-bit arithmetic so the loops vectorise.
inline std::uint16_t Div255(std::uint16_t x) {
    const std::uint16_t rounded = static_cast<std::uint16_t>(x + 128u);
    return static_cast<std::uint16_t>((rounded + (rounded >> 8)) >> 8);
}

// The first pixel whose centre lies at or right of `edge`.
inline int FirstCovered(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// The colour at a coverage of 0 to 255. All four channels shrink together, so a premultiplied
// colour stays so.
inline std::uint32_t Scale(std::uint32_t color, unsigned coverage) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<std::uint16_t>(((color >> shift) & 0xFFu) * coverage);
        out |= static_cast<std::uint32_t>(Div255(channel)) << shift;
    }
    return out;
}

inline std::uint32_t Pack(float r, float g, float b, float a) {
    // Planes evaluated at pixel centres can stray a little beyond the vertex values, so the
    // channel is clamped before rounding. At the top, 255.5 truncates to 255.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    const std::uint32_t alpha = byte(a);
    // Premultiplied: no channel exceeds alpha.
    return std::min(byte(r), alpha) | (std::min(byte(g), alpha) << 8) | (std::min(byte(b), alpha) << 16) | (alpha << 24);
}

}  // namespace

PixelShade PixelShade::From(const float matrix[9], const float offsets[3]) {
    PixelShade shade;
    // Fixed point with 16 fraction bits, so 1.0 is stored as 65536. The clamp to ±256 keeps the
    // product at 2^24 or below, well inside 32 bits.
    for (int i = 0; i < 9; ++i) shade.m[i] = static_cast<std::int32_t>(std::lround(std::clamp(matrix[i], -256.0f, 256.0f) * 65536.0f));
    for (int i = 0; i < 3; ++i) shade.offset[i] = static_cast<std::int32_t>(std::lround(std::clamp(offsets[i], -256.0f, 256.0f) * 65536.0f));
    return shade;
}

std::uint32_t PixelShade::Apply(std::uint32_t p) const {
    const std::int64_t r = p & 0xFFu, g = (p >> 8) & 0xFFu, b = (p >> 16) & 0xFFu, a = p >> 24;
    auto channel = [&](int row) {
        // The offset is multiplied by alpha because the channels already are, so it fades with the
        // pixel. Adding 32768 rounds the shift: a factor of 1.0 on 100 gives (6553600 + 32768) >>
        // 16 = 100.
        const std::int64_t v = (m[row * 3] * r + m[row * 3 + 1] * g + m[row * 3 + 2] * b + offset[row] * a + 32768) >> 16;
        // Holding the result to 0..a keeps the pixel premultiplied, which the blend kernels depend
        // on; alpha itself passes through unchanged.
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, a));
    };
    return channel(0) | (channel(1) << 8) | (channel(2) << 16) | (static_cast<std::uint32_t>(a) << 24);
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    // Rectangles that do not meet give an end before its start, so callers test empty() before
    // using the result.
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

void Rasterizer::SetTarget(std::uint32_t* pixels, int width, int height) {
    // Must precede the new size: discarding clears the layer's rows using the old width and puts
    // back the old pixel pointer.
    if (_layerOpen) DiscardLayer();
    _pixels = pixels;
    _width = std::max(0, width);
    _height = std::max(0, height);
    _scissors.clear();
    // The row buffers only grow, so going back to a smaller target does not allocate. Drawing
    // spans are clipped to the width, which is why one row's worth is enough.
    if (_row.size() < static_cast<size_t>(_width)) {
        _row.resize(static_cast<size_t>(_width));
        _columns.resize(static_cast<size_t>(_width));
        _mask.resize(static_cast<size_t>(_width) + 2);
    }
    // Uses the width and height just stored, so the previous target's clip does not carry over.
    ResetClip();
}

// Cutting the clip to the target here lets the drawing methods index pixels without further bounds
// checks.
void Rasterizer::SetClip(const PixelRect& clip) { _clip = clip.Intersect({0, 0, _width, _height}); }

void Rasterizer::ResetClip() { _clip = {0, 0, _width, _height}; }

namespace {

// floor(f) held to 0..last, as std::clamp(static_cast<int>(std::floor(f)), 0, last) gives, NaN
// and out-of-range values included, with no call into libm.
inline int TexelIndex(float f, int last) {
    // Written as a negated comparison so that NaN lands here too, with negative values and those
    // below one.
    if (!(f >= 1.0f)) return 0;
    // Comparing before converting keeps huge values out of the cast to int, which would be
    // undefined for them. With a single texel, last is 0 and the result is 0.
    return f < static_cast<float>(last) ? static_cast<int>(f) : last;
}

}  // namespace

// A pixel times a tint, channel by channel, with the rounding the row kernels use.
std::uint32_t Rasterizer::Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<std::uint16_t>(((a >> shift) & 0xFFu) * ((b >> shift) & 0xFFu));
        out |= static_cast<std::uint32_t>(Div255(channel)) << shift;
    }
    return out;
}

void Rasterizer::BlendRow(std::uint32_t* __restrict destination, const std::uint32_t* __restrict source, int count) {
    PixelKernels::BlendRow(destination, source, count);
}

void Rasterizer::BlendSolidRow(std::uint32_t* destination, std::uint32_t color, int count) {
    const std::uint32_t alpha = color >> 24;
    if (alpha == 255) {
        // An opaque colour hides what is below it, so the row is filled without reading it.
        std::fill(destination, destination + count, color);
        return;
    }
    if (color == 0) return;
    PixelKernels::BlendSolidRow(destination, color, count);
}

void Rasterizer::Clear(std::uint32_t color) {
    if (!_pixels) return;
    // Reported before the recording branch, so an open layer's extent grows in both modes.
    Touch(_clip);
    if (_recording) {
        BeginOp(1);
        Put(color);
        EndOp(_clip);
        // Marks an operation after which nothing earlier shows inside its box. Inside a layer that
        // does not hold, since the layer is blended over the target later.
        _recording->ops.back().hides = !_layerOpen;
        return;
    }
    ForEachPart(_clip, [&](const PixelRect& part) {
        for (int y = part.y0; y < part.y1; ++y) {
            std::uint32_t* row = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width);
            // Overwrites instead of blending, so clearing to zero really erases.
            std::fill(row + part.x0, row + part.x1, color);
        }
    });
}

void Rasterizer::FillRect(float x0, float y0, float x1, float y1, std::uint32_t color) {
    if (!_pixels || color == 0) return;
    // Corners may come in either order.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // A pixel belongs to the rectangle when its centre does, with the start included and the end
    // excluded. From 2.5 to 4.5 covers pixels 2 and 3, so a neighbour starting at 4.5 begins at
    // pixel 4 with no gap or overlap.
    const PixelRect area = PixelRect{FirstCovered(x0), FirstCovered(y0), FirstCovered(x1), FirstCovered(y1)}.Intersect(_clip);
    if (area.empty()) return;
    Touch(area);
    if (_recording) {
        BeginOp(2);
        // The exact corners are recorded, not the rounded box, so a shift of less than a pixel
        // counts as a change.
        const float corners[4] = {x0, y0, x1, y1};
        Put(corners);
        Put(color);
        EndOp(area);
        // A translucent rectangle still shows what lies below, so only an opaque one may hide it.
        _recording->ops.back().hides = !_layerOpen && (color >> 24) == 255;
        return;
    }
    ForEachPart(area, [&](const PixelRect& part) {
        for (int y = part.y0; y < part.y1; ++y)
            BlendSolidRow(_pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + part.x0, color, part.x1 - part.x0);
    });
}

void Rasterizer::DrawImage(const ImageSource& source, float x0, float y0, float x1, float y1, float u0, float v0,
                           float u1, float v1, std::uint32_t tint) {
    if (!_pixels || !source || tint == 0) return;
    if (x1 < x0) {
        std::swap(x0, x1);
        // The texture coordinates swap with the corners, so a picture given right to left stays
        // mirrored.
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    // Also keeps the divisions for du and dv below from dividing by zero.
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    const bool white = tint == 0xFFFFFFFFu;
    const PixelRect full = PixelRect{FirstCovered(x0), FirstCovered(y0), FirstCovered(x1), FirstCovered(y1)}.Intersect(_clip);
    if (full.empty()) return;
    Touch(full);
    if (_recording) {
        BeginOp(3);
        // The recording stores a description of the source, not its pixels; see PutSource.
        PutSource(&source);
        const float place[8] = {x0, y0, x1, y1, u0, v0, u1, v1};
        Put(place);
        Put(tint);
        EndOp(full);
        return;
    }
    ForEachPart(full, [&](const PixelRect& area) {
    const int count = area.x1 - area.x0;
    // The whole source on whole pixels, one to one (a glyph, a picture at its size): rows are
    // read where they are, no sampling worked out.
    if (u0 == 0.0f && v0 == 0.0f && u1 == 1.0f && v1 == 1.0f && x1 - x0 == static_cast<float>(source.width) &&
        y1 - y0 == static_cast<float>(source.height) && x0 == std::floor(x0) && y0 == std::floor(y0) && (white || source.coverage) &&
        !_shadeOn) {
        // Skips source columns cut off on the left: a picture placed at 10 with the area starting
        // at 14 begins at its column 4. No clamping is needed, as the area lies within a
        // destination of the source's own size.
        const int sx = area.x0 - static_cast<int>(x0);
        for (int y = area.y0; y < area.y1; ++y) {
            const size_t sy = static_cast<size_t>(y - static_cast<int>(y0));
            std::uint32_t* target = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + area.x0;
            // Coverage sources can be tinted directly here, since the tint is the colour being
            // masked. A tinted colour picture needs a row buffer, so it takes the longer path.
            if (source.rgba) BlendRow(target, source.rgba + sy * static_cast<size_t>(source.stride) + static_cast<size_t>(sx), count);
            else PixelKernels::BlendMaskRow(target, source.coverage + sy * static_cast<size_t>(source.stride) + static_cast<size_t>(sx), tint, count);
        }
        return;
    }
    // Change of texture coordinate for each target pixel; negative for a mirrored picture.
    const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    // Which source column each target column samples: the same for every row.
    int* columns = _columns.data();
    for (int i = 0; i < count; ++i) {
        // Sampled at the pixel's centre. With four columns stretched over eight pixels, pixel 3
        // gives u = 3.5 / 8 = 0.4375, and 0.4375 × 4 = 1.75 picks column 1.
        const float u = u0 + (static_cast<float>(area.x0 + i) + 0.5f - x0) * du;
        // Coordinates outside the picture repeat its edge column.
        columns[i] = std::clamp(static_cast<int>(std::floor(u * w)), 0, source.width - 1);
    }
    std::uint32_t* row = _row.data();
    // One source pixel per target pixel: rows are read in place, not gathered.
    const bool contiguous = columns[count - 1] - columns[0] == count - 1;
    // A row gathered, tinted or shaded serves every target row that samples the same source row
    // (a stretched picture, such as a screen-wide dimming cover of a few pixels).
    const bool madeRows = !contiguous || !white || _shadeOn;
    // No source row has this index, so the first target row of each part always builds its own.
    int madeFrom = -1;
    for (int y = area.y0; y < area.y1; ++y) {
        const float v = v0 + (static_cast<float>(y) + 0.5f - y0) * dv;
        const int sy = std::clamp(static_cast<int>(std::floor(v * h)), 0, source.height - 1);
        std::uint32_t* target = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + area.x0;
        // Depends on the row buffer being left as it was built; blending only reads it.
        if (source.rgba && madeRows && sy == madeFrom) {
            BlendRow(target, row, count);
            continue;
        }
        if (source.rgba) {
            madeFrom = sy;
            const std::uint32_t* line = source.rgba + static_cast<size_t>(sy) * static_cast<size_t>(source.stride);
            const std::uint32_t* pixels = line + columns[0];
            if (!contiguous) {
                for (int i = 0; i < count; ++i) row[i] = line[columns[i]];
                pixels = row;
            }
            // The tint is applied before the shade, the same order as in DrawTriangle.
            if (!white) {
                TintRow(row, pixels, tint, count);
                pixels = row;
            }
            if (_shadeOn) {
                for (int i = 0; i < count; ++i) row[i] = _shade.Apply(pixels[i]);
                pixels = row;
            }
            BlendRow(target, pixels, count);
        } else {
            // A coverage source takes its colour from the tint alone, and the shade is not applied
            // to it.
            const std::uint8_t* line = source.coverage + static_cast<size_t>(sy) * static_cast<size_t>(source.stride);
            if (contiguous) {
                PixelKernels::BlendMaskRow(target, line + columns[0], tint, count);
                continue;
            }
            for (int i = 0; i < count; ++i) _mask[static_cast<size_t>(i)] = line[columns[i]];
            PixelKernels::BlendMaskRow(target, _mask.data(), tint, count);
        }
    }
});
}

void Rasterizer::TintRow(std::uint32_t* __restrict out, const std::uint32_t* source, std::uint32_t tint, int count) {
    PixelKernels::TintRow(out, source, tint, count);
}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                               const ImageSource* source) {
    if (!_pixels) return;
    // A source that tests false is treated as none, so the triangles are drawn in their vertex
    // colours.
    if (source && !*source) source = nullptr;
    const int n = static_cast<int>(vertices.size());
    if (_recording) {
        PixelRect box;
        BeginOp(4);
        PutSource(source);
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // A triangle with an index outside the vertices is dropped and the rest are still
            // drawn.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            const RasterVertex& va = vertices[static_cast<size_t>(a)];
            const RasterVertex& vb = vertices[static_cast<size_t>(b)];
            const RasterVertex& vc = vertices[static_cast<size_t>(c)];
            const PixelRect triangle = TriangleBox(va, vb, vc);
            if (triangle.empty()) continue;
            Touch(triangle);
            // The operation's box grows to hold the triangles it stores, and those that cover
            // nothing are left out. The corners are stored resolved, so a reordered vertex array
            // with the same triangles records the same bytes.
            box = Union(box, triangle);
            const RasterVertex corners[3] = {va, vb, vc};
            Put(corners);
        }
        EndOp(box);
        return;
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        DrawTriangle(vertices[static_cast<size_t>(a)], vertices[static_cast<size_t>(b)], vertices[static_cast<size_t>(c)], source);
    }
}

PixelRect Rasterizer::TriangleBox(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // This is twice the signed area. The negated test turns away slivers and NaN alike, which
    // protects the division by area in DrawTriangle.
    if (!(std::fabs(area) > 1e-6f)) return {};
    const float yMin = std::min({a.y, b.y, c.y}), yMax = std::max({a.y, b.y, c.y});
    const float xMin = std::min({a.x, b.x, c.x}), xMax = std::max({a.x, b.x, c.x});
    return PixelRect{FirstCovered(xMin), FirstCovered(yMin), FirstCovered(xMax), FirstCovered(yMax)}.Intersect(_clip);
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const ImageSource* source) {
    const PixelRect full = TriangleBox(a, b, c);
    if (full.empty()) return;
    Touch(full);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);

    // Each attribute is a plane over the triangle: value = base + x·dx + y·dy.
    struct Plane {
        float dx, dy, base;
    };
    const float inv = 1.0f / area;
    auto plane = [&](float va, float vb, float vc) {
        // Solves for the plane through the three corner values. With corners (0,0), (4,0), (0,2)
        // and values 0, 8, 0, the area term is 8, dx = 8 × 2 / 8 = 2 and dy = 0, so the value at x
        // = 4 is 8 again.
        const float dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) * inv;
        const float dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) * inv;
        return Plane{dx, dy, va - dx * a.x - dy * a.y};
    };
    auto channel = [](std::uint32_t color, int index) { return static_cast<float>((color >> (index * 8)) & 0xFFu); };
    const bool flat = a.color == b.color && b.color == c.color;
    Plane colour[4];
    for (int k = 0; k < 4; ++k) colour[k] = plane(channel(a.color, k), channel(b.color, k), channel(c.color, k));
    const Plane pu = plane(a.u, b.u, c.u), pv = plane(a.v, b.v, c.v);

    const RasterVertex* edges[3][2] = {{&a, &b}, {&b, &c}, {&c, &a}};
    std::uint32_t* row = _row.data();
    ForEachPart(full, [&](const PixelRect& box) {
    for (int y = box.y0; y < box.y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // Starts inverted, so a row that no edge crosses is recognised by left > right.
        float left = 1e30f, right = -1e30f;
        for (const auto& edge : edges) {
            const RasterVertex* p = edge[0];
            const RasterVertex* q = edge[1];
            if (p->y > q->y) std::swap(p, q);
            // The upper end counts and the lower does not. A corner exactly on the sampling line
            // is thus not taken by both edges that run through it, and a horizontal edge never
            // matches.
            if (!(p->y <= yc && yc < q->y)) continue;
            const float x = p->x + (yc - p->y) * (q->x - p->x) / (q->y - p->y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // The same centre rule on both sides: triangles that share an edge do not paint its pixels
        // twice, which would show as a seam with translucent colours.
        const int x0 = std::max(box.x0, FirstCovered(left)), x1 = std::min(box.x1, FirstCovered(right));
        if (x1 <= x0) continue;
        std::uint32_t* target = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + x0;
        const int count = x1 - x0;
        if (!source && flat) {
            BlendSolidRow(target, a.color, count);
            continue;
        }
        if (source && flat) {
            // The common textured case, one tint over the triangle: the same samples as below,
            // without a libm floor per coordinate or a per-pixel test of what is constant.
            const float sw = static_cast<float>(source->width), sh = static_cast<float>(source->height);
            const int maxX = source->width - 1, maxY = source->height - 1;
            const auto stride = static_cast<size_t>(source->stride);
            const std::uint32_t tint = a.color;
            const bool white = tint == 0xFFFFFFFFu;
            for (int i = 0; i < count; ++i) {
                const float xc = static_cast<float>(x0 + i) + 0.5f;
                const float u = pu.base + pu.dx * xc + pu.dy * yc, v = pv.base + pv.dx * xc + pv.dy * yc;
                // The row index is held in range before it is multiplied by the stride, which may
                // be larger than the width.
                const size_t at = static_cast<size_t>(TexelIndex(v * sh, maxY)) * stride + static_cast<size_t>(TexelIndex(u * sw, maxX));
                if (source->rgba)
                    row[i] = white ? source->rgba[at] : Multiply(source->rgba[at], tint);
                else
                    row[i] = Scale(tint, source->coverage[at]);
            }
            // Done as a second pass over the finished row; coverage samples are left unshaded, as
            // in DrawImage.
            if (_shadeOn && source->rgba)
                for (int i = 0; i < count; ++i) row[i] = _shade.Apply(row[i]);
            BlendRow(target, row, count);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const float xc = static_cast<float>(x0 + i) + 0.5f;
            // With differing corner colours, the four channels are interpolated at the pixel's
            // centre. The values are already premultiplied, and Pack repairs small excursions.
            const std::uint32_t tint =
                flat ? a.color
                     : Pack(colour[0].base + colour[0].dx * xc + colour[0].dy * yc,
                            colour[1].base + colour[1].dx * xc + colour[1].dy * yc,
                            colour[2].base + colour[2].dx * xc + colour[2].dy * yc,
                            colour[3].base + colour[3].dx * xc + colour[3].dy * yc);
            if (!source) {
                row[i] = tint;
                continue;
            }
            const float u = pu.base + pu.dx * xc + pu.dy * yc, v = pv.base + pv.dx * xc + pv.dy * yc;
            const int sx = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(source->width))), 0, source->width - 1);
            const int sy = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(source->height))), 0, source->height - 1);
            const size_t at = static_cast<size_t>(sy) * static_cast<size_t>(source->stride) + static_cast<size_t>(sx);
            // A colour source is multiplied by the tint, while a coverage source scales it.
            row[i] = source->rgba ? Multiply(source->rgba[at], tint) : Scale(tint, source->coverage[at]);
            if (_shadeOn && source->rgba) row[i] = _shade.Apply(row[i]);
        }
        BlendRow(target, row, count);
    }
    });
}

void Rasterizer::FillTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices, std::uint32_t color) {
    if (!_pixels || color == 0 || indices.size() < 3) return;
    const int n = static_cast<int>(vertices.size());
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (const int i : indices) {
        // The bounds take in only vertices that some index names; unused ones do not enlarge the
        // fill.
        if (i < 0 || i >= n) continue;
        const RasterVertex& v = vertices[static_cast<size_t>(i)];
        xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
        yMin = std::min(yMin, v.y), yMax = std::max(yMax, v.y);
    }
    // The bounds stay inverted if no index was valid. The sum is not finite if a bound is
    // infinite, which the integer casts below could not take.
    if (!(xMin <= xMax && yMin <= yMax) || !std::isfinite(xMin + xMax + yMin + yMax)) return;
    // Outward rounding, unlike FirstCovered, since partly covered pixels count here: 2.25 to 5.5
    // gives columns 2 up to but not including 6.
    _fill = PixelRect{static_cast<int>(std::floor(xMin)), static_cast<int>(std::floor(yMin)), static_cast<int>(std::floor(xMax)) + 1,
                      static_cast<int>(std::floor(yMax)) + 1}
                .Intersect(_clip);
    if (_fill.empty()) return;
    Touch(_fill);
    if (_recording) {
        BeginOp(5);
        Put(color);
        for (const int i : indices) {
            // Out-of-range indices are recorded too, but without a vertex to go with them.
            Put(i);
            if (i >= 0 && i < n) Put(vertices[static_cast<size_t>(i)]);
        }
        EndOp(_fill);
        return;
    }
    const int w = _fill.x1 - _fill.x0, h = _fill.y1 - _fill.y0;
    // Two spare cells at the end of a row: an edge at the right border, x = w, writes to cells w
    // and w + 1.
    _fillStride = w + 2;
    const size_t cells = static_cast<size_t>(_fillStride) * static_cast<size_t>(h);
    // New cells start at zero, and every fill zeroes those it used, so no clearing is needed
    // between fills.
    if (_cells.size() < cells) _cells.resize(cells, 0.0f);
    if (_rowFirst.size() < static_cast<size_t>(h)) {
        _rowFirst.resize(static_cast<size_t>(h));
        _rowLast.resize(static_cast<size_t>(h));
    }
    // First beyond the row and last at −1 mark a row no edge has touched; it is skipped when
    // painting.
    std::fill(_rowFirst.begin(), _rowFirst.begin() + h, _fillStride);
    std::fill(_rowLast.begin(), _rowLast.begin() + h, -1);
    const float ox = static_cast<float>(_fill.x0), oy = static_cast<float>(_fill.y0);
    // An open-addressed table of the edges, half as large again as they are many.
    size_t slots = 16;
    int bits = 4;
    // Doubles until the table is large enough: 24 indices ask for 36 slots, so 16 grows to 32 and
    // then 64, with bits ending at 6. There is at most one edge for each index, so a free slot is
    // always left and the probing ends.
    for (; slots < indices.size() + indices.size() / 2; ++bits) slots *= 2;
    if (_edgeKeys.size() < slots) {
        _edgeKeys.resize(slots);
        _edgeNet.resize(slots);
    }
    // Clearing the keys is enough, because a slot's count is set when its key is first written.
    std::fill(_edgeKeys.begin(), _edgeKeys.begin() + static_cast<std::ptrdiff_t>(slots), 0);
    const size_t mask = slots - 1;
    _edgeSlots.clear();
    // Counts how often an edge runs each way, under one key with the smaller index in the upper
    // half. Triangles 0-1-2 and 0-2-3 use their common edge as 2→0 and as 0→2, which sums to zero,
    // so it is never drawn and can leave no seam.
    auto count = [&](int from, int to) {
        const bool up = from < to;
        const std::uint64_t key = up ? (static_cast<std::uint64_t>(from) << 32 | static_cast<std::uint32_t>(to))
                                     : (static_cast<std::uint64_t>(to) << 32 | static_cast<std::uint32_t>(from));
        // Never 0: the two indexes of an edge differ.
        for (size_t slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);; slot = (slot + 1) & mask) {
            if (_edgeKeys[slot] == key) {
                _edgeNet[slot] += up ? 1 : -1;
                return;
            }
            if (_edgeKeys[slot] == 0) {
                _edgeKeys[slot] = key;
                _edgeNet[slot] = up ? 1 : -1;
                // Remembers the used slots in order of arrival, so the later pass need not scan
                // the whole table.
                _edgeSlots.push_back(static_cast<std::uint32_t>(slot));
                return;
            }
        }
    };
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        const RasterVertex& a = vertices[static_cast<size_t>(ia)];
        const RasterVertex& b = vertices[static_cast<size_t>(ib)];
        const RasterVertex& c = vertices[static_cast<size_t>(ic)];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // Triangles with no area or a repeated index cover nothing, and a repeated index would
        // break the rule that an edge has two different ends.
        if (!(std::fabs(area) > 1e-12f) || ia == ib || ib == ic || ic == ia) continue;
        // Every triangle adds its area the same way round, so neighbours sum to full cover.
        if (area < 0) std::swap(ib, ic);
        count(ia, ib);
        count(ib, ic);
        count(ic, ia);
    }
    for (const std::uint32_t slot : _edgeSlots) {
        const std::uint64_t key = _edgeKeys[slot];
        int net = _edgeNet[slot];
        if (net == 0) continue;
        const RasterVertex* from = &vertices[static_cast<size_t>(key >> 32)];
        const RasterVertex* to = &vertices[static_cast<size_t>(key & 0xFFFFFFFFu)];
        // The key reads from the smaller index to the larger; a negative count means the edge ran
        // the other way.
        if (net < 0) {
            std::swap(from, to);
            net = -net;
        }
        // An edge used more than once in the same direction is added as often. Overlaps can then
        // sum past 1, which the cover formula holds to full. Coordinates are moved so the fill's
        // corner is the origin.
        for (; net > 0; --net) AccumulateEdge(from->x - ox, from->y - oy, to->x - ox, to->y - oy);
    }
    // Each row's running sum is the covered share of its pixels; the cells go back to zero.
    for (int row = 0; row < h; ++row) {
        const int first = _rowFirst[static_cast<size_t>(row)], last = std::min(_rowLast[static_cast<size_t>(row)], w + 1);
        if (last < first) continue;
        float* line = _cells.data() + static_cast<size_t>(row) * static_cast<size_t>(_fillStride);
        std::uint32_t* target = _pixels + static_cast<size_t>(_fill.y0 + row) * static_cast<size_t>(_width) + _fill.x0;
        std::uint8_t* cover = _mask.data();
        // Only cells below w are pixels; the spare ones can hold amounts but have no cover byte.
        const int end = std::min(last + 1, w);
        float sum = end > first ? CoverRow(line + first, cover + first, end - first, 0.0f) : 0.0f;
        int x = std::max(first, end);
        // Takes the spare cells into the sum and zeroes them, since CoverRow stopped at the last
        // pixel.
        for (; x <= last; ++x) {
            sum += line[x];
            line[x] = 0.0f;
        }
        // The cover is worked out over the whole fill whatever the scissors, so the pixels
        // inside them come out as they would without.
        const int y = _fill.y0 + row;
        // Blends a span of fill columns, cut to each scissor rectangle on this row. Without
        // scissors the span goes through whole.
        auto parts = [&](int from, int to, auto&& blend) {
            if (_scissors.empty()) {
                if (to > from) blend(from, to);
                return;
            }
            for (const PixelRect& s : _scissors) {
                if (y < s.y0 || y >= s.y1) continue;
                const int a = std::max(from, s.x0 - _fill.x0), b = std::min(to, s.x1 - _fill.x0);
                if (b > a) blend(a, b);
            }
        };
        if (end > first) parts(first, end, [&](int a, int b) { PixelKernels::BlendMaskRow(target + a, cover + a, color, b - a); });
        // Past the last touched cell the sum holds: a run of full (or no) cover.
        const auto k = static_cast<unsigned>(std::min(1.0f, std::fabs(sum)) * 255.0f + 0.5f);
        // Columns after the last touched cell have no amounts of their own, so one cover value
        // serves them all and no mask is needed.
        if (k > 0 && x < w) {
            const std::uint32_t run = k == 255 ? color : Scale(color, k);
            parts(x, w, [&](int a, int b) { BlendSolidRow(target + a, run, b - a); });
        }
    }
}

void Rasterizer::BeginLayer() {
    // Layers do not nest: a second call while one is open changes nothing.
    if (_layerOpen || !_pixels) return;
    if (_recording) {
        _target = _pixels;
        // While recording no layer buffer is needed, but the touched box is tracked, as EndLayer
        // uses it as its operation's box.
        _touched = {};
        _layerOpen = true;
        return;
    }
    const std::size_t size = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    if (_layer.size() < size) _layer.resize(size, 0u);  // zero outside what a layer touched
    _target = _pixels;
    // From here the drawing methods paint into the layer without knowing it, until the saved
    // target is put back.
    _pixels = _layer.data();
    _touched = {};
    _layerOpen = true;
}

void Rasterizer::ReadLayerCoverage(CoverageMask& out, int cutoff) const {
    if (!_layerOpen) {
        // With no open layer the result is an empty mask, not whatever the caller's mask held
        // before.
        out.Reset({});
        return;
    }
    out.Reset(_touched);
    const PixelRect& r = out.rect();
    if (_recording) {
        // No layer pixels exist while recording, so the touched box is reported as fully covered.
        for (int y = r.y0; y < r.y1; ++y) std::fill(out.Row(y), out.Row(y) + (r.x1 - r.x0), std::uint8_t{255});
        return;
    }
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* from = _layer.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + r.x0;
        std::uint8_t* to = out.Row(y);
        const int count = r.x1 - r.x0;
        // A negative cutoff keeps alpha as it is, for soft edges. Otherwise the mask is hard and
        // the comparison strict: with a cutoff of 127, alpha 127 gives 0 and 128 gives 255.
        if (cutoff < 0) {
            for (int i = 0; i < count; ++i) to[i] = static_cast<std::uint8_t>(from[i] >> 24);
        } else {
            for (int i = 0; i < count; ++i) to[i] = static_cast<int>(from[i] >> 24) > cutoff ? 255 : 0;
        }
    }
}

PixelRect Rasterizer::CopyLayer(std::vector<std::uint32_t>& out) const {
    out.clear();
    // The output is cleared first, so these cases return an empty rectangle together with no
    // pixels.
    if (!_layerOpen || _touched.empty() || _recording) return {};
    const PixelRect& r = _touched;
    const int count = r.x1 - r.x0;
    out.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(r.y1 - r.y0));
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* from = _layer.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + r.x0;
        // Rows are packed with no gap between them, the layout BlendPixels expects along with the
        // returned rectangle.
        out.insert(out.end(), from, from + count);
    }
    return r;
}

void Rasterizer::BlendPixels(const PixelRect& rect, const std::vector<std::uint32_t>& pixels) {
    if (!_pixels || rect.empty()) return;
    const int count = rect.x1 - rect.x0;
    // Rejects pixels whose number does not fit the rectangle, since the row offsets below are
    // computed from its width.
    if (pixels.size() != static_cast<std::size_t>(count) * static_cast<std::size_t>(rect.y1 - rect.y0)) return;
    // The rectangle must lie wholly on the target. It is not cut to the clip, as the other drawing
    // calls do.
    if (rect.x0 < 0 || rect.y0 < 0 || rect.x1 > _width || rect.y1 > _height) return;
    Touch(rect);
    if (_recording) {
        BeginOp(7);
        Put(rect);
        // The pixels themselves go into the recording, so any change in their contents is seen
        // when recordings are compared.
        Put(pixels.data(), pixels.size() * sizeof(std::uint32_t));
        EndOp(rect);
        return;
    }
    ForEachPart(rect, [&](const PixelRect& part) {
        for (int y = part.y0; y < part.y1; ++y)
            BlendRow(_pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + part.x0,
                     pixels.data() + static_cast<std::size_t>(y - rect.y0) * static_cast<std::size_t>(count) + (part.x0 - rect.x0),
                     part.x1 - part.x0);
    });
}

void Rasterizer::EndLayer(const CoverageMask* mask, MaskMode mode) {
    if (!_layerOpen) return;
    if (_recording) {
        // Closed before BeginOp, so the operation is recorded as drawing on the target and not
        // into the layer.
        _layerOpen = false;
        BeginOp(6);
        Put(mode);
        if (mask) {
            const PixelRect& m = mask->rect();
            // The mask's rectangle and all its bytes are stored, so a changed mask alone makes the
            // operation differ.
            Put(m);
            for (int y = m.y0; y < m.y1; ++y) Put(mask->Row(y), static_cast<std::size_t>(m.x1 - m.x0));
        }
        EndOp(_touched);
        _touched = {};
        return;
    }
    // Painting goes back to the target before anything is blended; the layer is read through its
    // own buffer.
    _pixels = _target;
    _layerOpen = false;
    const PixelRect r = _touched;
    const int count = r.x1 - r.x0;
    std::uint32_t* row = _row.data();
    const bool inside = mode == MaskMode::Inside;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* layer = _layer.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + r.x0;
        std::uint32_t* target = _pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + r.x0;
        if (!mask) {
            BlendRow(target, layer, count);
            // The layer must be all zero again for the next BeginLayer, which does not clear it.
            std::fill(layer, layer + count, 0u);
            continue;
        }
        // The part of the row the mask's rect holds; beside it the mask covers nothing.
        const PixelRect& m = mask->rect();
        const bool rowInMask = y >= m.y0 && y < m.y1;
        // The range is held inside the touched row. On a row beside the mask both ends sit at
        // r.x1, so all of it counts as lying left of the mask.
        const int from = rowInMask ? std::clamp(m.x0, r.x0, r.x1) : r.x1;
        const int to = rowInMask ? std::clamp(m.x1, from, r.x1) : r.x1;
        if (!inside) {
            // Outside the mask's rectangle its cover is zero: those pixels show in full when the
            // mask is inverted and not at all in Inside mode.
            if (from > r.x0) BlendRow(target, layer, from - r.x0);
            if (r.x1 > to) BlendRow(target + (to - r.x0), layer + (to - r.x0), r.x1 - to);
        }
        if (to > from) {
            const std::uint8_t* cover = mask->Row(y) + (from - m.x0);
            const std::uint32_t* source = layer + (from - r.x0);
            for (int i = 0; i < to - from; ++i) {
                const std::uint32_t pixel = source[i];
                // Outside mode turns the cover round, so 255 in the mask leaves nothing of the
                // layer and 0 leaves it whole.
                const unsigned c = inside ? cover[i] : 255u - cover[i];
                // Clear pixels and the two extremes of cover need no multiplication; the rest are
                // scaled with alpha, staying premultiplied.
                row[i] = pixel == 0 || c == 255 ? pixel : c == 0 ? 0u : Scale(pixel, c);
            }
            BlendRow(target + (from - r.x0), row, to - from);
        }
        // Done in Inside mode too, where pixels beside the mask were dropped but still lie in the
        // layer.
        std::fill(layer, layer + count, 0u);
    }
    _touched = {};
}

void Rasterizer::DiscardLayer() {
    if (!_layerOpen) return;
    if (_recording) {
        _layerOpen = false;
        _touched = {};
        return;
    }
    _pixels = _target;
    _layerOpen = false;
    // Only the touched box can hold anything, so clearing that much is enough to keep the layer
    // zero between uses.
    for (int y = _touched.y0; y < _touched.y1; ++y) {
        std::uint32_t* layer = _layer.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        std::fill(layer + _touched.x0, layer + _touched.x1, 0u);
    }
    _touched = {};
}

void Rasterizer::AccumulateEdge(float x0, float y0, float x1, float y1) {
    const float w = static_cast<float>(_fill.x1 - _fill.x0);
    // A horizontal edge has no height and adds nothing to the cover.
    if (y0 == y1) return;
    if (x0 >= 0.0f && x1 >= 0.0f && x0 <= w && x1 <= w) {
        AccumulateLine(x0, y0, x1, y1);
        return;
    }
    // Cut where the edge leaves the fill's columns: left of them it is a line at x = 0 (all of
    // its area lies left of every pixel), right of them at x = w (none of it reaches a pixel).
    auto cross = [&](float at, float& cy) {
        // The height at which the edge passes the column. It is called just for columns strictly
        // between the ends, so x1 − x0 is not zero.
        cy = y0 + (y1 - y0) * (at - x0) / (x1 - x0);
        return cy;
    };
    float ys[4] = {y0, 0, 0, y1};
    float xs[4] = {x0, 0, 0, x1};
    int count = 1;
    const float lo = std::min(x0, x1), hi = std::max(x0, x1);
    const bool forward = x1 >= x0;
    float cy;
    // The borders are visited in the order the edge meets them, so the points stay in sequence
    // along it. With w = 10, an edge from (−5, 0) to (5, 10) is cut at (0, 5).
    for (const float at : forward ? std::array<float, 2>{0.0f, w} : std::array<float, 2>{w, 0.0f}) {
        if (lo < at && at < hi) {
            xs[count] = at;
            ys[count] = cross(at, cy);
            ++count;
        }
    }
    xs[count] = x1;
    ys[count] = y1;
    for (int i = 0; i < count; ++i) {
        // Clamping makes the outside pieces vertical at the border. In the example, (0, 0)–(0, 5)
        // keeps the height of the part that lay left of the fill, and (0, 5)–(5, 10) is unchanged.
        const float ax = std::clamp(xs[i], 0.0f, w), bx = std::clamp(xs[i + 1], 0.0f, w);
        AccumulateLine(ax, ys[i], bx, ys[i + 1]);
    }
}

// Adds one line's signed amounts to the cells, so that the running sum along a row gives the area
// to the right of the line in each pixel. The line's x has to be within the fill's columns
// already; its y is cut here.
void Rasterizer::AccumulateLine(float x0, float y0, float x1, float y1) {
    if (y0 == y1) return;
    const float h = static_cast<float>(_fill.y1 - _fill.y0);
    // Direction decides the sign: the left and right sides of a shape run opposite ways, so the
    // sum rises at one and falls back at the other.
    float dir = 1.0f;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1.0f;
    }
    if (y1 <= 0.0f || y0 >= h) return;
    const float dxdy = (x1 - x0) / (y1 - y0);
    float x = x0;
    if (y0 < 0.0f) {
        // Moves the start along the line to the top of the fill; y0 is negative, so this adds.
        x -= y0 * dxdy;
        y0 = 0.0f;
    }
    const int rowEnd = std::min(static_cast<int>(std::ceil(y1)), static_cast<int>(h));
    const int stride = _fillStride;
    for (int y = static_cast<int>(y0); y < rowEnd; ++y) {
        float* line = _cells.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        // The part of this row's height that the line spans, less than 1 in its first and last
        // rows if it begins or ends inside them.
        const float dy = std::min(static_cast<float>(y + 1), y1) - std::max(static_cast<float>(y), y0);
        const float xNext = x + dxdy * dy;
        const float d = dy * dir;
        // Rounding can carry an end a hair past the fill's columns, which were cut to it.
        const float width = static_cast<float>(_fill.x1 - _fill.x0);
        const float left = std::clamp(std::min(x, xNext), 0.0f, width), right = std::clamp(std::max(x, xNext), 0.0f, width);
        const float leftFloor = std::floor(left);
        const int i0 = static_cast<int>(leftFloor);
        const int i1 = static_cast<int>(std::ceil(right));
        int& first = _rowFirst[static_cast<size_t>(y)];
        int& last = _rowLast[static_cast<size_t>(y)];
        // Widens the row's used range, which the painting pass relies on to find and zero the
        // cells.
        first = std::min(first, i0);
        if (i1 <= i0 + 1) {
            // Within one pixel column: the area right of the edge's mean x.
            const float mean = std::clamp(0.5f * (x + xNext), left, right) - leftFloor;
            // With d = 1 and the edge a quarter into the pixel, the cells get 0.75 and 0.25: the
            // running sum is 0.75 in this pixel and 1 from the next one on.
            line[i0] += d - d * mean;
            line[i0 + 1] += d * mean;
            last = std::max(last, i0 + 1);
        } else {
            const float s = 1.0f / (right - left);
            const float f0 = left - leftFloor;
            // Across several columns the cover grows from a small triangle in the first pixel, a0,
            // to one missing in the last, am. From 0.5 to 1.5 with d = 1, s is 1 and both are
            // 0.125.
            const float a0 = 0.5f * s * (1.0f - f0) * (1.0f - f0);
            const float f1 = right - std::ceil(right) + 1.0f;
            const float am = 0.5f * s * f1 * f1;
            line[i0] += d * a0;
            if (i1 == i0 + 2) {
                // Two columns: the middle cell takes the remainder, so 0.125, 0.75, 0.125 sum to
                // 0.125, 0.875 and 1.
                line[i0 + 1] += d * (1.0f - a0 - am);
            } else {
                // From 0.5 to 2.5 with d = 1, s is 0.5 and a1 is 0.5. The cells get 0.0625,
                // 0.4375, 0.4375 and 0.0625, and the running sums are 0.0625, 0.5, 0.9375 and 1.
                const float a1 = s * (1.5f - f0);
                line[i0 + 1] += d * (a1 - a0);
                for (int i = i0 + 2; i < i1 - 1; ++i) line[i] += d * s;
                const float a2 = a1 + static_cast<float>(i1 - i0 - 3) * s;
                // Again the remainder, so that a row's cells add up to d whatever the slope, and
                // pixels further right get the full amount.
                line[i1 - 1] += d * (1.0f - a2 - am);
            }
            line[i1] += d * am;
            last = std::max(last, i1);
        }
        // The unclamped value is carried on, so the clamp for rounding does not bend the line in
        // later rows.
        x = xNext;
    }
}

}  // namespace engine::render

namespace engine::render {

// Starts an operation with the state that affects its outcome, so the same call under another
// clip, target or shade compares as different. What is Put after this belongs to the operation
// until EndOp closes it.
void Rasterizer::BeginOp(std::uint8_t kind) {
    DrawRecording::Op op;
    op.begin = static_cast<std::uint32_t>(_recording->bytes.size());
    _recording->ops.push_back(op);
    Put(kind);
    Put(_layerOpen);
    Put(target());
    Put(_width);
    Put(_height);
    Put(_clip);
    Put(_shadeOn);
    // The flag before it is always written, so the lengths differ between an operation with a
    // shade and one without.
    if (_shadeOn) Put(_shade);
}

// Records a drawing by a key the caller supplies instead of by its contents. It does nothing
// outside recording, and the key has to change whenever the drawing does, as only its bytes are
// compared.
void Rasterizer::RecordNamed(const void* key, std::size_t size, const PixelRect& box) {
    if (!_recording || !_pixels) return;
    const PixelRect area = box.Intersect(_clip);
    if (area.empty()) return;
    Touch(area);
    BeginOp(12);
    Put(key, size);
    EndOp(area);
}

void Rasterizer::Put(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Appending may move the buffer, which is why operations hold offsets into it and not
    // pointers.
    _recording->bytes.insert(_recording->bytes.end(), bytes, bytes + size);
}

void Rasterizer::PutSource(const ImageSource* source) {
    // Field by field: the struct's padding holds nothing to compare.
    const ImageSource none;
    // No source is written as a default one, so the fields take the same space in either case.
    const ImageSource& s = source ? *source : none;
    Put(s.rgba);
    Put(s.coverage);
    Put(s.width);
    Put(s.height);
    Put(s.stride);
    // The pixels are known here by address and size alone, so a change made in place is noticed
    // only when the version changes.
    Put(s.version);
}

void Rasterizer::EndOp(const PixelRect& box) {
    // Works on the operation added last, so each BeginOp needs its EndOp before another begins.
    // Callers that set hides do so afterwards, on the same entry.
    DrawRecording::Op& op = _recording->ops.back();
    op.end = static_cast<std::uint32_t>(_recording->bytes.size());
    op.box = box;
}

namespace {

bool SameOp(const DrawRecording& before, std::size_t i, const DrawRecording& after, std::size_t j) {
    const DrawRecording::Op& a = before.ops[i];
    const DrawRecording::Op& b = after.ops[j];
    // Lengths are compared first, so that memcmp stays inside both operations.
    return a.end - a.begin == b.end - b.begin && a.box == b.box &&
           std::memcmp(before.bytes.data() + a.begin, after.bytes.data() + b.begin, a.end - a.begin) == 0;
}

}  // namespace

std::size_t DrawRecording::SharedHead(const DrawRecording& before, const DrawRecording& after) {
    // Counts the leading operations that match, stopping at the shorter recording's end.
    std::size_t head = 0;
    while (head < before.ops.size() && head < after.ops.size() && SameOp(before, head, after, head)) ++head;
    return head;
}

void DrawRecording::Differences(const DrawRecording& before, const DrawRecording& after, std::vector<PixelRect>& out,
                                std::size_t beforeFrom, std::size_t afterFrom) {
    out.clear();
    const auto same = [&](std::size_t i, std::size_t j) { return SameOp(before, beforeFrom + i, after, afterFrom + j); };
    const auto add = [&out](const PixelRect& box) {
        if (!box.empty()) out.push_back(box);
    };
    // Taking the smaller value keeps the unsigned subtraction from wrapping when a start lies past
    // the end; there is then nothing to compare on that side.
    const std::size_t n = before.ops.size() - std::min(beforeFrom, before.ops.size());
    const std::size_t m = after.ops.size() - std::min(afterFrom, after.ops.size());
    const auto boxBefore = [&](std::size_t i) { return before.ops[beforeFrom + i].box; };
    const auto boxAfter = [&](std::size_t j) { return after.ops[afterFrom + j].box; };
    if (n == m) {
        // The same ops in the same order but for some: each pixel sees the same drawing unless
        // one of those covers it, before or after.
        for (std::size_t i = 0; i < n; ++i) {
            if (same(i, i)) continue;
            // Both boxes are needed: the old place has to be redrawn without the operation, the
            // new one with it.
            add(boxBefore(i));
            add(boxAfter(i));
        }
        return;
    }
    // With differing counts, equal operations are matched from both ends. For A B C against A X B
    // C the head is 1 and the tail 2, so just the box of X is added.
    std::size_t head = 0;
    while (head < n && head < m && same(head, head)) ++head;
    // The tail stops where the head ended, so no operation is matched twice when equal ones
    // repeat.
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
    for (std::size_t i = head; i < n - tail; ++i) add(boxBefore(i));
    for (std::size_t j = head; j < m - tail; ++j) add(boxAfter(j));
}

// Index of the last operation that hides everything before it over the whole screen, searched from
// the end. Drawing can start there; 0 means starting at the beginning, whether or not the first
// operation hides.
std::size_t DrawRecording::Cover(const PixelRect& screen) const {
    for (std::size_t i = ops.size(); i-- > 0;)
        if (ops[i].hides && ops[i].box == screen) return i;
    return 0;
}

}  // namespace engine::render
