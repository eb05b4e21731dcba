// Text and pictures drawn by the CPU rasteriser against pixman drawing the same frame in the same
// run. Text: 40 lines of 10 Chinese glyphs at 24 pixels, a solid colour through each glyph's
// coverage (pixman: a solid source through an a8 mask, OVER). Pictures: 300 pictures of 96 x 72
// half-transparent premultiplied pixels (pixman: OVER of a8b8g8r8). Both into a 1280 x 800
// frame; figures per drawn pixel, and their ratios after the table.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Random.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelKernels.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/Utf.h"

namespace {

// Both rasterisers draw into a frame of this size, and Height also turns bottom-up positions into
// pixman's top-down ones.
constexpr int Width = 1280;
constexpr int Height = 800;

// A glyph's coverage copied to rows of a multiple of four bytes, as pixman's a8 images need, and
// where it is drawn.
struct Glyph {
    // The mask below points into this buffer, so it must not be resized once the mask exists.
    // Moving a Glyph keeps the buffer's address and the mask valid; a copy would have a new buffer
    // and the old mask.
    std::vector<std::uint8_t> coverage;
    int width = 0, height = 0, stride = 0;
    int x = 0, y = 0;
    pixman_image_t* mask = nullptr;
};

// Lays out the text once, outside the timed loops, for both text benchmarks. The destructor
// releases each mask once, so use a frame in place and never copy it.
struct TextFrame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(Width) * Height, 0xFFFFFFFFu);
    std::vector<Glyph> glyphs;
    long inked = 0;  // pixels of every glyph's box
    bool ok = false;

    TextFrame() {
        auto font = engine::render::FontLibrary::Default();
        // Without a font, ok stays false and there are no glyphs; the benchmarks check it before
        // their loops.
        if (!font) return;
        const auto line = engine::Utf::CodePoints("汉字学习认读书写汉字");
        for (int row = 0; row < 40; ++row) {
            int pen = (row % 4) * 320;
            // Counted upwards from the bottom edge. Each group of four lines is 80 lower than the
            // last, and odd lines drop 30 more: row 0 sits at 760, row 5 at 650 and row 39 at 10.
            const int baseline = Height - 40 - (row / 4) * 80 - (row % 2) * 30;
            for (const char32_t c : line) {
                const auto& bitmap = font->Glyph(c, 24, engine::ui::FontStyle::Normal);
                Glyph glyph;
                glyph.width = bitmap.width;
                glyph.height = bitmap.height;
                // Rounds up to a multiple of four: a width of 22 gives 24, and 24 stays 24. Pixman
                // refuses a row stride that is not one.
                glyph.stride = (bitmap.width + 3) & ~3;
                glyph.coverage.assign(static_cast<size_t>(glyph.stride) * static_cast<size_t>(glyph.height), 0);
                // Copied row by row because the two strides can differ; the padding at the end of
                // each row keeps the zeros assigned above.
                for (int y = 0; y < bitmap.height; ++y)
                    std::memcpy(glyph.coverage.data() + static_cast<size_t>(y * glyph.stride),
                                bitmap.coverage + static_cast<size_t>(y * bitmap.stride), static_cast<size_t>(bitmap.width));
                glyph.x = pen + bitmap.left;
                // The lower edge of the glyph's box, measured from the bottom of the frame like
                // the baseline.
                glyph.y = baseline + bitmap.bottom;
                pen += 24;
                inked += static_cast<long>(glyph.width) * glyph.height;
                // Pixman uses the coverage in place and does not take ownership, so the vector has
                // to live as long as the mask.
                glyph.mask = pixman_image_create_bits(PIXMAN_a8, glyph.width, glyph.height,
                                                      reinterpret_cast<std::uint32_t*>(glyph.coverage.data()), glyph.stride);
                glyphs.push_back(std::move(glyph));
            }
        }
        ok = true;
    }
    // Runs before the members are destroyed, so each mask is released while its coverage still
    // exists.
    ~TextFrame() {
        for (Glyph& g : glyphs)
            if (g.mask) pixman_image_unref(g.mask);
    }
};

constexpr std::uint32_t Ink = 0xFF201810u;  // opaque, premultiplied, R in the low byte

void BM_TextOurs(benchmark::State& state) {
    TextFrame frame;
    // An error set before the loop makes the loop run no passes.
    if (!frame.ok) state.SkipWithError("no default font (fonts-noto-cjk)");
    engine::render::Rasterizer raster;
    raster.SetTarget(frame.pixels.data(), Width, Height);
    for (auto _ : state) {
        for (const Glyph& g : frame.glyphs) {
            // A glyph passes coverage and no pixels, and its colour comes from Ink; the pictures
            // below do the reverse.
            const engine::render::ImageSource source{nullptr, g.coverage.data(), g.width, g.height, g.stride};
            // The target rectangle has exactly the size of the bitmap, so nothing is scaled, as in
            // the pixman call. The frame is not cleared between passes on either side.
            raster.DrawImage(source, static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.x + g.width),
                             static_cast<float>(g.y + g.height), 0, 0, 1, 1, Ink);
        }
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    bench::PerItem(state, "ns_per_pixel", frame.inked);
    state.SetLabel(engine::render::PixelKernels::form());
}
BENCHMARK(BM_TextOurs)->Unit(benchmark::kMicrosecond);

void BM_TextPixman(benchmark::State& state) {
    TextFrame frame;
    if (!frame.ok) state.SkipWithError("no default font (fonts-noto-cjk)");
    // The stride is in bytes, 5120 for a row. This format keeps R in the low byte, the same layout
    // as Ink and the pictures.
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8b8g8r8, Width, Height, frame.pixels.data(), Width * 4);
    // Ink with each 8-bit channel widened to 16 bits by repeating it: R 0x10 becomes 0x1010. The
    // two must be changed together, or the sides draw different colours.
    const pixman_color_t ink{0x1010, 0x1818, 0x2020, 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&ink);
    for (auto _ : state) {
        // Pixman counts y from the top, so the box is flipped: a glyph at y 757 and 22 high starts
        // at row 800 - 757 - 22 = 21.
        for (const Glyph& g : frame.glyphs)
            pixman_image_composite32(PIXMAN_OP_OVER, solid, g.mask, target, 0, 0, 0, 0, g.x, Height - g.y - g.height, g.width, g.height);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    // The images are released before the frame, declared first, frees the pixels they point to.
    pixman_image_unref(solid);
    pixman_image_unref(target);
    bench::PerItem(state, "ns_per_pixel", frame.inked);
}
BENCHMARK(BM_TextPixman)->Unit(benchmark::kMicrosecond);

struct PictureFrame {
    static constexpr int W = 96, H = 72, Count = 300;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(Width) * Height, 0xFF000000u);
    std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(static_cast<size_t>(W) * H);
    std::vector<std::pair<int, int>> places;

    PictureFrame() {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // 160 alpha, premultiplied.
                const std::uint32_t r = static_cast<std::uint32_t>(x * 2) * 160 / 255, g = static_cast<std::uint32_t>(y * 3) * 160 / 255;
                // Each channel is already scaled by 160 / 255, so none exceeds the alpha, as
                // premultiplied pixels require: at the far corner R is 119, G 133 and B 125.
                picture[static_cast<size_t>(y * W + x)] = r | (g << 8) | ((200u * 160 / 255) << 16) | (160u << 24);
            }
        // The fixed seed gives both picture benchmarks the same 300 places. The ranges end at 1184
        // and 728, so each picture lies wholly inside the frame and no clipping is measured.
        engine::Random::InitState(7);
        for (int i = 0; i < Count; ++i)
            places.emplace_back(static_cast<int>(engine::Random::Range(0.0f, static_cast<float>(Width - W))),
                                static_cast<int>(engine::Random::Range(0.0f, static_cast<float>(Height - H))));
    }
};

void BM_PicturesOurs(benchmark::State& state) {
    PictureFrame frame;
    engine::render::Rasterizer raster;
    raster.SetTarget(frame.pixels.data(), Width, Height);
    // The last argument is the stride in pixels, 96; pixman's image of the same picture takes it
    // in bytes, 384.
    const engine::render::ImageSource source{frame.picture.data(), nullptr, PictureFrame::W, PictureFrame::H, PictureFrame::W};
    for (auto _ : state) {
        for (const auto& [x, y] : frame.places)
            raster.DrawImage(source, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + PictureFrame::W),
                             static_cast<float>(y + PictureFrame::H), 0, 0, 1, 1, 0xFFFFFFFFu);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    // 300 * 96 * 72 = 2,073,600 pixels a pass; where pictures overlap, a pixel counts once for
    // each.
    bench::PerItem(state, "ns_per_pixel", static_cast<long>(PictureFrame::Count) * PictureFrame::W * PictureFrame::H);
}
BENCHMARK(BM_PicturesOurs)->Unit(benchmark::kMicrosecond);

void BM_PicturesPixman(benchmark::State& state) {
    PictureFrame frame;
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8b8g8r8, Width, Height, frame.pixels.data(), Width * 4);
    pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8b8g8r8, PictureFrame::W, PictureFrame::H, frame.picture.data(), PictureFrame::W * 4);
    for (auto _ : state) {
        // y is passed unflipped, so the layout is the upside-down mirror of the one above, with
        // the same pixel count and overlaps.
        for (const auto& [x, y] : frame.places)
            pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, target, 0, 0, 0, 0, x, y, PictureFrame::W, PictureFrame::H);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    pixman_image_unref(picture);
    pixman_image_unref(target);
    bench::PerItem(state, "ns_per_pixel", static_cast<long>(PictureFrame::Count) * PictureFrame::W * PictureFrame::H);
}
BENCHMARK(BM_PicturesPixman)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& r) {
        // The strings must match the function names and the counter set by all four benchmarks.
        r.Ratio("text", "BM_TextOurs", "BM_TextPixman", "", "ns_per_pixel", "<= 1.5x pixman");
        r.Ratio("images", "BM_PicturesOurs", "BM_PicturesPixman", "", "ns_per_pixel", "<= 1.2x pixman");
    });
}
