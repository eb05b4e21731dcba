#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render {
namespace {

// x / 255 rounded, for x up to 255 × 255, in 16-bit arithmetic so the loops vectorise.
inline std::uint16_t Div255(std::uint16_t x) {
    const std::uint16_t rounded = static_cast<std::uint16_t>(x + 128u);
    return static_cast<std::uint16_t>((rounded + (rounded >> 8)) >> 8);
}

// The first pixel whose centre lies at or right of `edge`.
inline int FirstCovered(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

inline std::uint32_t Scale(std::uint32_t color, unsigned coverage) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<std::uint16_t>(((color >> shift) & 0xFFu) * coverage);
        out |= static_cast<std::uint32_t>(Div255(channel)) << shift;
    }
    return out;
}

inline std::uint32_t Pack(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    const std::uint32_t alpha = byte(a);
    // Premultiplied: no channel exceeds alpha.
    return std::min(byte(r), alpha) | (std::min(byte(g), alpha) << 8) | (std::min(byte(b), alpha) << 16) | (alpha << 24);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

void Rasterizer::SetTarget(std::uint32_t* pixels, int width, int height) {
    _pixels = pixels;
    _width = std::max(0, width);
    _height = std::max(0, height);
    if (_row.size() < static_cast<size_t>(_width)) {
        _row.resize(static_cast<size_t>(_width));
        _columns.resize(static_cast<size_t>(_width));
    }
    ResetClip();
}

void Rasterizer::SetClip(const PixelRect& clip) { _clip = clip.Intersect({0, 0, _width, _height}); }

void Rasterizer::ResetClip() { _clip = {0, 0, _width, _height}; }

std::uint32_t Rasterizer::Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<std::uint16_t>(((a >> shift) & 0xFFu) * ((b >> shift) & 0xFFu));
        out |= static_cast<std::uint32_t>(Div255(channel)) << shift;
    }
    return out;
}

void Rasterizer::BlendRow(std::uint32_t* __restrict destination, const std::uint32_t* __restrict source, int count) {
    auto* d = reinterpret_cast<std::uint8_t*>(destination);
    const auto* s = reinterpret_cast<const std::uint8_t*>(source);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; i += 4) {
        const auto inverse = static_cast<std::uint16_t>(255u - s[i + 3]);
        d[i + 0] = static_cast<std::uint8_t>(s[i + 0] + Div255(static_cast<std::uint16_t>(d[i + 0] * inverse)));
        d[i + 1] = static_cast<std::uint8_t>(s[i + 1] + Div255(static_cast<std::uint16_t>(d[i + 1] * inverse)));
        d[i + 2] = static_cast<std::uint8_t>(s[i + 2] + Div255(static_cast<std::uint16_t>(d[i + 2] * inverse)));
        d[i + 3] = static_cast<std::uint8_t>(s[i + 3] + Div255(static_cast<std::uint16_t>(d[i + 3] * inverse)));
    }
}

void Rasterizer::BlendSolidRow(std::uint32_t* destination, std::uint32_t color, int count) {
    const std::uint32_t alpha = color >> 24;
    if (alpha == 255) {
        std::fill(destination, destination + count, color);
        return;
    }
    if (color == 0) return;
    const auto inverse = static_cast<std::uint16_t>(255u - alpha);
    const std::uint8_t c[4] = {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
                               static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(alpha)};
    auto* d = reinterpret_cast<std::uint8_t*>(destination);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; i += 4) {
        d[i + 0] = static_cast<std::uint8_t>(c[0] + Div255(static_cast<std::uint16_t>(d[i + 0] * inverse)));
        d[i + 1] = static_cast<std::uint8_t>(c[1] + Div255(static_cast<std::uint16_t>(d[i + 1] * inverse)));
        d[i + 2] = static_cast<std::uint8_t>(c[2] + Div255(static_cast<std::uint16_t>(d[i + 2] * inverse)));
        d[i + 3] = static_cast<std::uint8_t>(c[3] + Div255(static_cast<std::uint16_t>(d[i + 3] * inverse)));
    }
}

void Rasterizer::Clear(std::uint32_t color) {
    if (!_pixels) return;
    for (int y = _clip.y0; y < _clip.y1; ++y) {
        std::uint32_t* row = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width);
        std::fill(row + _clip.x0, row + _clip.x1, color);
    }
}

void Rasterizer::FillRect(float x0, float y0, float x1, float y1, std::uint32_t color) {
    if (!_pixels || color == 0) return;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const PixelRect area = PixelRect{FirstCovered(x0), FirstCovered(y0), FirstCovered(x1), FirstCovered(y1)}.Intersect(_clip);
    if (area.empty()) return;
    for (int y = area.y0; y < area.y1; ++y) {
        BlendSolidRow(_pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + area.x0, color, area.x1 - area.x0);
    }
}

void Rasterizer::DrawImage(const ImageSource& source, float x0, float y0, float x1, float y1, float u0, float v0,
                           float u1, float v1, std::uint32_t tint) {
    if (!_pixels || !source || tint == 0) return;
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    const PixelRect area = PixelRect{FirstCovered(x0), FirstCovered(y0), FirstCovered(x1), FirstCovered(y1)}.Intersect(_clip);
    if (area.empty()) return;
    const int count = area.x1 - area.x0;
    const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    // Which source column each target column samples: the same for every row.
    int* columns = _columns.data();
    for (int i = 0; i < count; ++i) {
        const float u = u0 + (static_cast<float>(area.x0 + i) + 0.5f - x0) * du;
        columns[i] = std::clamp(static_cast<int>(std::floor(u * w)), 0, source.width - 1);
    }
    std::uint32_t* row = _row.data();
    const bool white = tint == 0xFFFFFFFFu;
    // One source pixel per target pixel: rows are read in place, not gathered.
    const bool contiguous = columns[count - 1] - columns[0] == count - 1;
    for (int y = area.y0; y < area.y1; ++y) {
        const float v = v0 + (static_cast<float>(y) + 0.5f - y0) * dv;
        const int sy = std::clamp(static_cast<int>(std::floor(v * h)), 0, source.height - 1);
        std::uint32_t* target = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + area.x0;
        if (source.rgba) {
            const std::uint32_t* line = source.rgba + static_cast<size_t>(sy) * static_cast<size_t>(source.stride);
            const std::uint32_t* pixels = line + columns[0];
            if (!contiguous) {
                for (int i = 0; i < count; ++i) row[i] = line[columns[i]];
                pixels = row;
            }
            if (!white) {
                TintRow(row, pixels, tint, count);
                pixels = row;
            }
            BlendRow(target, pixels, count);
        } else {
            const std::uint8_t* line = source.coverage + static_cast<size_t>(sy) * static_cast<size_t>(source.stride);
            CoverRow(row, line, columns, contiguous, tint, count);
            BlendRow(target, row, count);
        }
    }
}

void Rasterizer::TintRow(std::uint32_t* __restrict out, const std::uint32_t* source, std::uint32_t tint, int count) {
    const std::uint16_t t[4] = {static_cast<std::uint16_t>(tint & 0xFFu), static_cast<std::uint16_t>((tint >> 8) & 0xFFu),
                                static_cast<std::uint16_t>((tint >> 16) & 0xFFu), static_cast<std::uint16_t>(tint >> 24)};
    auto* d = reinterpret_cast<std::uint8_t*>(out);
    const auto* s = reinterpret_cast<const std::uint8_t*>(source);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; i += 4) {
        d[i + 0] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(s[i + 0] * t[0])));
        d[i + 1] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(s[i + 1] * t[1])));
        d[i + 2] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(s[i + 2] * t[2])));
        d[i + 3] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(s[i + 3] * t[3])));
    }
}

void Rasterizer::CoverRow(std::uint32_t* __restrict out, const std::uint8_t* coverage, const int* columns, bool contiguous,
                          std::uint32_t color, int count) {
    const std::uint16_t c[4] = {static_cast<std::uint16_t>(color & 0xFFu), static_cast<std::uint16_t>((color >> 8) & 0xFFu),
                                static_cast<std::uint16_t>((color >> 16) & 0xFFu), static_cast<std::uint16_t>(color >> 24)};
    auto* d = reinterpret_cast<std::uint8_t*>(out);
    const std::uint8_t* first = coverage + columns[0];
    for (int i = 0; i < count; ++i) {
        const std::uint16_t k = contiguous ? first[i] : coverage[columns[i]];
        d[4 * i + 0] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(c[0] * k)));
        d[4 * i + 1] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(c[1] * k)));
        d[4 * i + 2] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(c[2] * k)));
        d[4 * i + 3] = static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(c[3] * k)));
    }
}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                               const ImageSource* source) {
    if (!_pixels) return;
    if (source && !*source) source = nullptr;
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        DrawTriangle(vertices[static_cast<size_t>(a)], vertices[static_cast<size_t>(b)], vertices[static_cast<size_t>(c)], source);
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const ImageSource* source) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-6f)) return;
    const float yMin = std::min({a.y, b.y, c.y}), yMax = std::max({a.y, b.y, c.y});
    const float xMin = std::min({a.x, b.x, c.x}), xMax = std::max({a.x, b.x, c.x});
    const PixelRect box = PixelRect{FirstCovered(xMin), FirstCovered(yMin), FirstCovered(xMax), FirstCovered(yMax)}.Intersect(_clip);
    if (box.empty()) return;

    // Each attribute is a plane over the triangle: value = base + x·dx + y·dy.
    struct Plane {
        float dx, dy, base;
    };
    const float inv = 1.0f / area;
    auto plane = [&](float va, float vb, float vc) {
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
    for (int y = box.y0; y < box.y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (const auto& edge : edges) {
            const RasterVertex* p = edge[0];
            const RasterVertex* q = edge[1];
            if (p->y > q->y) std::swap(p, q);
            if (!(p->y <= yc && yc < q->y)) continue;
            const float x = p->x + (yc - p->y) * (q->x - p->x) / (q->y - p->y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int x0 = std::max(box.x0, FirstCovered(left)), x1 = std::min(box.x1, FirstCovered(right));
        if (x1 <= x0) continue;
        std::uint32_t* target = _pixels + static_cast<size_t>(y) * static_cast<size_t>(_width) + x0;
        const int count = x1 - x0;
        if (!source && flat) {
            BlendSolidRow(target, a.color, count);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const float xc = static_cast<float>(x0 + i) + 0.5f;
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
            row[i] = source->rgba ? Multiply(source->rgba[at], tint) : Scale(tint, source->coverage[at]);
        }
        BlendRow(target, row, count);
    }
}

}  // namespace engine::render
