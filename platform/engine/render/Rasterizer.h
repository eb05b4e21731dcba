#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

class CoverageMask;

// Pixels are premultiplied RGBA, packed R, G, B, A from the lowest byte; row 0 at the bottom.
// Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1), sampled at its centre: a shape
// covers the pixels whose centres lie inside it (left and bottom edges in, right and top out),
// so shapes that share an edge never blend a pixel twice.

// A picture to sample: premultiplied colours, or coverage (one byte a pixel) that the draw
// colour is scaled by. Rows `stride` elements apart, row 0 at the bottom.
struct ImageSource {
    const std::uint32_t* rgba = nullptr;
    const std::uint8_t* coverage = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    // Changes whenever the pixels behind the pointers do (a texture's version); 0 for pictures
    // that never change once made (glyphs).
    std::uint64_t version = 0;
    explicit operator bool() const { return (rgba || coverage) && width > 0 && height > 0; }
};

// A vertex in target pixels, with its texture coordinate (0..1 over the source) and its
// premultiplied colour.
struct RasterVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint32_t color = 0xFFFFFFFFu;
};

// A colour change applied to sampled pixels before they are blended: on premultiplied
// channels, rgb' = M · rgb + offset · alpha (clamped to alpha), in 16.16 fixed point. Linear in
// premultiplied terms, so exposure, grey blends and contrast all fit it.
struct PixelShade {
    std::int32_t m[9] = {65536, 0, 0, 0, 65536, 0, 0, 0, 65536};
    std::int32_t offset[3] = {0, 0, 0};
    // From a float matrix (rows) and offsets.
    static PixelShade From(const float matrix[9], const float offsets[3]);
    std::uint32_t Apply(std::uint32_t premultiplied) const;
};

// Pixels whose indexes lie in [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// What a run of drawing asked for, op by op, without drawing it: each op's parameters (with the
// state it ran under) as bytes, and the pixels it may change. Two recordings of the same drawing
// hold the same bytes; where their ops differ lies all that changed between the two pictures.
struct DrawRecording {
    struct Op {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        PixelRect box;
        // Every pixel of the box ends as the op leaves it, whatever was under it (a clear, an
        // opaque fill), so no op before it shows there.
        bool hides = false;
    };
    std::vector<std::uint8_t> bytes;
    std::vector<Op> ops;
    void Clear() {
        bytes.clear();
        ops.clear();
    }
    // The pixels of ops that differ between the two (both the old op's and the new one's), one
    // rect per op, unmerged; ops shared at the start and at the end (by position from either end)
    // are the same drawing and add nothing.
    // Each list may start at an op that hides the whole picture (see Cover): what lies under it
    // shows nowhere, so its changes change nothing.
    static void Differences(const DrawRecording& before, const DrawRecording& after, std::vector<PixelRect>& out,
                            std::size_t beforeFrom = 0, std::size_t afterFrom = 0);
    // How many ops the two share from the start.
    static std::size_t SharedHead(const DrawRecording& before, const DrawRecording& after);
    // The last op that hides all of `screen`, or 0 when none does (what the first op is anyway).
    std::size_t Cover(const PixelRect& screen) const;
};

// Draws into a frame buffer of premultiplied pixels, blending each source over what is there
// (result = source + destination × (1 − source alpha)), inside a clip rect. Its scratch rows are
// kept between draws, so drawing allocates only when the target grows. Main thread only.
class Rasterizer {
public:
    void SetTarget(std::uint32_t* pixels, int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

    // Drawing stays inside this rect (and the target).
    void SetClip(const PixelRect& clip);
    void ResetClip();
    const PixelRect& clip() const { return _clip; }
    // The pixels drawing ends up in (the target, also while a layer stands in for it).
    const std::uint32_t* target() const { return _layerOpen ? _target : _pixels; }

    // Sampled pixels (images, textured triangles) go through this until it is cleared.
    void SetShade(const PixelShade* shade) {
        _shadeOn = shade != nullptr;
        if (shade) _shade = *shade;
    }

    // Every pixel of the clip becomes this colour (no blending).
    void Clear(std::uint32_t color);
    // A solid colour over the rect from (x0, y0) to (x1, y1).
    void FillRect(float x0, float y0, float x1, float y1, std::uint32_t color);
    // The part (u0, v0)..(u1, v1) of a source stretched over the rect from (x0, y0) to (x1, y1),
    // each sample scaled by `tint` (premultiplied; white keeps the source). Nearest sampling:
    // at one source pixel per target pixel the source is copied exactly.
    void DrawImage(const ImageSource& source, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                   float v1, std::uint32_t tint);
    // Triangles over the vertices (three indexes each; indexes out of range skip their
    // triangle); with a source, each pixel is its sample scaled by the interpolated colour.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                       const ImageSource* source = nullptr);
    // Triangles in one colour with anti-aliased edges: each pixel takes the colour scaled by the
    // share of its square the triangles cover, worked out exactly from the edges. Triangles that
    // share an edge (a tessellated shape) meet without a seam, whichever way each one winds; they
    // must not overlap. Vertex colours are not read.
    void FillTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices, std::uint32_t color);

    // Layers: drawing that follows BeginLayer goes to a transparent layer of the target's size
    // instead, until the layer ends, blended onto the target through a mask (EndLayer) or thrown
    // away (DiscardLayer); before it ends, what it holds can be read as a mask. This is how masks
    // are drawn: a mask's shape into a layer, read as its coverage; a masked drawing into a layer,
    // blended through the coverage. Layers do not nest; the layer keeps its room between uses, so
    // a layer allocates only when the target grows.
    enum class MaskMode { Inside, Outside };
    void BeginLayer();
    bool layerOpen() const { return _layerOpen; }
    // The layer's alpha where it was drawn into, as coverage; with a `cutoff` of 0..255 an alpha
    // above it counts as full cover and the rest as none (a hard edge). The layer stays open.
    void ReadLayerCoverage(CoverageMask& out, int cutoff = -1) const;
    // The layer blended onto the target, each pixel scaled by the mask's cover (Inside) or by the
    // cover it lacks (Outside); without a mask, as it is. Drawing goes to the target again.
    void EndLayer(const CoverageMask* mask, MaskMode mode = MaskMode::Inside);
    void DiscardLayer();
    // What the open layer holds where it was drawn into: its rect and its pixels, row by row.
    PixelRect CopyLayer(std::vector<std::uint32_t>& out) const;
    // Premultiplied pixels of `rect` (row by row, as CopyLayer gives them) blended onto the
    // target as EndLayer blends a layer without a mask.
    void BlendPixels(const PixelRect& rect, const std::vector<std::uint32_t>& pixels);

    // While recording, draws only note what they were asked (into `into`) and the pixels they
    // would change; layers open and close as they would, and a layer's coverage reads as full
    // over what it touched. Null: draws draw again.
    void SetRecording(DrawRecording* into) { _recording = into; }
    // While recording: one op for a drawing its caller names by `key` (bytes that differ
    // whenever what it draws does), that may change the pixels of `box` within the clip.
    void RecordNamed(const void* key, std::size_t size, const PixelRect& box);
    bool recording() const { return _recording != nullptr; }
    // Drawing changes only pixels inside these rects (of the target), over the clip: the rest of
    // the target keeps what it holds. Which pixels an op touches, and what it draws inside the
    // rects, are as without them. Empty: no such limit. SetTarget clears them.
    void SetScissors(std::span<const PixelRect> rects) { _scissors.assign(rects.begin(), rects.end()); }
    bool scissored() const { return !_scissors.empty(); }
    const std::vector<PixelRect>& scissors() const { return _scissors; }

    // While tracking, every draw notes the pixels it may change (in a layer or on the target),
    // so a caller learns what one drawing touched: reset, draw, read.
    void SetTrackDirty(bool track) {
        _trackDirty = track;
        _dirty = {};
    }
    void ResetDirty() { _dirty = {}; }
    const PixelRect& dirty() const { return _dirty; }

    // Blends a row of premultiplied pixels over another; the hot loop every draw ends in.
    static void BlendRow(std::uint32_t* __restrict destination, const std::uint32_t* __restrict source, int count);
    // Blends one colour over a row.
    static void BlendSolidRow(std::uint32_t* destination, std::uint32_t color, int count);
    // Each pixel times a premultiplied colour, per channel.
    static void TintRow(std::uint32_t* __restrict out, const std::uint32_t* source, std::uint32_t tint, int count);
    // a × b / 255 per channel (both premultiplied).
    static std::uint32_t Multiply(std::uint32_t a, std::uint32_t b);

private:
    // Adds an edge's signed area to the coverage cells of the fill in progress (x and y relative
    // to its corner; the part left of it counts at its left edge, the part right of it not).
    void AccumulateEdge(float x0, float y0, float x1, float y1);
    void AccumulateLine(float x0, float y0, float x1, float y1);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const ImageSource* source);
    // The pixels a triangle covers within the clip (empty for one with no area).
    PixelRect TriangleBox(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const;
    // `draw(part)` for each part of `area` inside the scissors (the whole area without them).
    template <class Draw>
    void ForEachPart(const PixelRect& area, Draw&& draw) {
        if (_scissors.empty()) {
            draw(area);
            return;
        }
        for (const PixelRect& scissor : _scissors)
            if (const PixelRect part = area.Intersect(scissor); !part.empty()) draw(part);
    }
    // The recording's next op: its kind and the state it runs under, then its own parameters.
    void BeginOp(std::uint8_t kind);
    void Put(const void* data, std::size_t size);
    template <class T>
    void Put(const T& value) {
        Put(&value, sizeof value);
    }
    void PutSource(const ImageSource* source);
    void EndOp(const PixelRect& box);
    // Notes pixels a draw may change, while a layer is open.
    void Touch(const PixelRect& area) {
        if (area.empty()) return;
        if (_trackDirty) _dirty = Union(_dirty, area);
        if (_layerOpen) _touched = Union(_touched, area);
    }
    static PixelRect Union(const PixelRect& a, const PixelRect& b) {
        return a.empty() ? b : PixelRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }

    std::uint32_t* _pixels = nullptr;
    int _width = 0;
    int _height = 0;
    PixelRect _clip;
    std::vector<std::uint32_t> _row;
    std::vector<int> _columns;
    std::vector<std::uint8_t> _mask;  // a row of coverage
    bool _shadeOn = false;
    PixelShade _shade;
    // The fill in progress: per pixel the change of covered area from the pixel before (two
    // cells beyond each row's end), zero between fills; and each row's first and last cell
    // touched.
    std::vector<float> _cells;
    std::vector<int> _rowFirst;
    std::vector<int> _rowLast;
    // The fill's edges by their two vertex indexes (lower first) and how many times more they
    // run from the lower to the higher than back: an edge two neighbouring triangles share runs
    // both ways and adds nothing, so it is not walked.
    std::vector<std::uint64_t> _edgeKeys;
    std::vector<int> _edgeNet;
    std::vector<std::uint32_t> _edgeSlots;  // the slots taken, in the order they were
    PixelRect _fill;
    int _fillStride = 0;
    // The open layer (the target's size, transparent outside `_touched`), and the target it stands in for.
    std::vector<std::uint32_t> _layer;
    std::uint32_t* _target = nullptr;
    bool _layerOpen = false;
    PixelRect _touched;
    bool _trackDirty = false;
    PixelRect _dirty;
    DrawRecording* _recording = nullptr;
    std::vector<PixelRect> _scissors;
};

}  // namespace engine::render
