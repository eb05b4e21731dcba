/*
 * Fills polygons by a sweep down y. The outlines become sloping edges, which a first pass over the
 * active edges compares to find crossings; the sorted end points and crossings then cut the plane
 * into bands. A second pass orders the edges inside each band, turns winding changes into filled
 * spans and carries a span on while the same two edges bound it. Finished spans become triangles
 * in the result. The edge list and the order by top serve both passes, so neither may change
 * between them.
 */
#include "engine/vector/Tessellator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine::vector {
namespace {

// A contour inside another of the same direction has winding 2: NonZero fills it, EvenOdd leaves a
// hole. The bit test also holds for negative windings, as -1 & 1 is 1.
bool Inside(int winding, FillRule rule) { return rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0; }

}  // namespace

bool Tessellator::Tessellate(const std::vector<Polygon>& polygons, FillRule rule, Result& result) {
    _edges.clear();
    for (const Polygon& polygon : polygons) {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last point back to the first, so outlines need no repeated end
            // point.
            const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
            // Level edges change no span's winding: the bands make them.
            if (a.y == b.y) continue;
            // Edges are stored with y0 < y1, which XAt needs for its division; the sign keeps the
            // direction that the swap loses.
            if (a.y < b.y) _edges.push_back({a.x, a.y, b.x, b.y, 1});
            else _edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    if (_edges.empty()) return true;
    if (_edges.size() > MaxEdges) return false;

    // Bands at every end point and at every crossing of two edges.
    _bands.clear();
    _byTop.resize(_edges.size());
    for (size_t i = 0; i < _edges.size(); ++i) {
        _byTop[i] = static_cast<int>(i);
        _bands.push_back(_edges[i].y0);
        _bands.push_back(_edges[i].y1);
    }
    // With edges in order of their tops, one that ended at or above the current top cannot meet
    // this edge or a later one, so the loop below drops it for good.
    std::sort(_byTop.begin(), _byTop.end(), [this](int a, int b) { return _edges[a].y0 < _edges[b].y0; });
    _active.clear();
    for (const int index : _byTop) {
        const Edge& e = _edges[static_cast<size_t>(index)];
        std::erase_if(_active, [&](int other) { return _edges[static_cast<size_t>(other)].y1 <= e.y0; });
        for (const int other : _active) {
            const Edge& o = _edges[static_cast<size_t>(other)];
            const double lo = std::max(e.y0, o.y0), hi = std::min(e.y1, o.y1);
            if (!(hi > lo)) continue;
            const double dLo = e.XAt(lo) - o.XAt(lo), dHi = e.XAt(hi) - o.XAt(hi);
            // A crossing shows as a change of sign in the horizontal gap over the shared height. A
            // zero gap at either end needs no new band, since lo and hi are end points already.
            if ((dLo < 0 && dHi > 0) || (dLo > 0 && dHi < 0)) {
                // The gap is linear in y: with lo 0, hi 10, dLo -2 and dHi 3 it is zero at 0 + 10
                // * -2 / -5 = 4.
                const double y = lo + (hi - lo) * dLo / (dLo - dHi);
                if (y > lo && y < hi) _bands.push_back(y);
                // Nothing has been added to the result yet, so refusing here leaves it untouched.
                if (_bands.size() > MaxBands) return false;
            }
        }
        _active.push_back(index);
    }
    std::sort(_bands.begin(), _bands.end());
    _bands.erase(std::unique(_bands.begin(), _bands.end()), _bands.end());

    // Vertices shared by position, so neighbouring trapezoids meet on the same vertex.
    std::unordered_map<std::uint64_t, int> vertexAt;
    // The key is the bit pattern of the rounded floats, so doubles that round to the same point
    // share one vertex.
    auto vertex = [&](double x, double y) {
        const Vector2 p(static_cast<float>(x), static_cast<float>(y));
        const std::uint64_t key = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(p.x)) << 32) |
                                  std::bit_cast<std::uint32_t>(p.y);
        const auto [it, added] = vertexAt.try_emplace(key, static_cast<int>(result.vertices.size()));
        if (added) result.vertices.push_back(p);
        return it->second;
    };
    auto emit = [&](const Open& open, double yBottom) {
        const Edge& l = _edges[static_cast<size_t>(open.left)];
        const Edge& r = _edges[static_cast<size_t>(open.right)];
        const double yTop = _bands[static_cast<size_t>(open.top)];
        const double xl0 = l.XAt(yTop), xr0 = r.XAt(yTop), xl1 = l.XAt(yBottom), xr1 = r.XAt(yBottom);
        // The width below which a side counts as a point grows with the coordinates: 1e-9 up to 1,
        // 1e-6 at 1000.
        const double scale = 1e-9 * std::max({1.0, std::fabs(xl0), std::fabs(xr0), std::fabs(xl1), std::fabs(xr1)});
        const bool top = xr0 - xl0 > scale, bottom = xr1 - xl1 > scale;
        if (!top && !bottom) return;
        const int tl = vertex(xl0, yTop), br = vertex(xr1, yBottom);
        if (top) result.triangles.insert(result.triangles.end(), {tl, vertex(xr0, yTop), br});
        // A side without width drops its triangle: a span that starts in a point gives only this
        // one.
        if (bottom) result.triangles.insert(result.triangles.end(), {tl, br, vertex(xl1, yBottom)});
    };

    _active.clear();
    _open.clear();
    size_t next = 0;
    for (size_t band = 0; band + 1 < _bands.size(); ++band) {
        const double ya = _bands[band], yb = _bands[band + 1];
        while (next < _byTop.size() && _edges[static_cast<size_t>(_byTop[next])].y0 <= ya) _active.push_back(_byTop[next++]);
        std::erase_if(_active, [&](int e) { return _edges[static_cast<size_t>(e)].y1 <= ya; });
        // Edges may meet on a band's borders but do not cross within it, so their order is read
        // halfway down.
        const double middle = (ya + yb) * 0.5;
        _order.clear();
        for (const int e : _active) _order.emplace_back(_edges[static_cast<size_t>(e)].XAt(middle), e);
        std::sort(_order.begin(), _order.end());
        // The filled spans of this band, left to right; each continues an open trapezoid of the
        // same two edges or opens one.
        _next.clear();
        for (Open& open : _open) open.seen = false;
        int winding = 0, left = -1;
        // Spans tend to keep their order from band to band, so the search starts just after the
        // last match instead of at the beginning.
        size_t cursor = 0;
        for (const auto& [x, e] : _order) {
            const bool was = Inside(winding, rule);
            winding += _edges[static_cast<size_t>(e)].winding;
            const bool is = Inside(winding, rule);
            if (!was && is) {
                left = e;
            } else if (was && !is) {
                bool continued = false;
                for (size_t k = 0; k < _open.size() && !continued; ++k) {
                    Open& open = _open[(cursor + k) % _open.size()];
                    if (open.left == left && open.right == e && !open.seen) {
                        open.seen = true;
                        _next.push_back(open);
                        cursor = (cursor + k + 1) % _open.size();
                        continued = true;
                    }
                }
                if (!continued) _next.push_back({left, e, static_cast<int>(band), true});
            }
        }
        // A span not carried on ended where this band starts, so its bottom is ya.
        for (const Open& open : _open)
            if (!open.seen) emit(open, ya);
        std::swap(_open, _next);
    }
    for (const Open& open : _open) emit(open, _bands.back());
    _open.clear();
    return true;
}

}  // namespace engine::vector
