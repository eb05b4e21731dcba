/*
 * Draws small shapes with the Rasterizer into a 16 x 8 buffer and compares single pixels with
 * values worked out by hand. The fixture points the raster at its own vector, so results are read
 * straight back through At. Clip and shade are state of the raster that lasts from call to call,
 * so a test that changes one resets it before drawing without it. Rects and images are tested by
 * pixel centres, FillTriangles by the share of each pixel's area that is covered.
 */
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::render {
namespace {

// Packs red into the low byte and alpha into the high one. Nothing is masked, so an argument above
// 255 would spill into the next channel, and colours have to be given already premultiplied.
constexpr std::uint32_t Pixel(unsigned r, unsigned g, unsigned b, unsigned a) { return r | (g << 8) | (b << 16) | (a << 24); }

class RasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pixels.assign(16 * 8, Pixel(0, 0, 0, 255));
        // The raster writes into the vector's own storage, so a test may refill the vector at the
        // same size but must not grow it, which could move the storage.
        raster.SetTarget(pixels.data(), 16, 8);
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 16 + static_cast<size_t>(x)]; }

    std::vector<std::uint32_t> pixels;
    Rasterizer raster;
};

// Each result is source + target × (255 - source alpha) / 255. In the second case blue keeps 255 ×
// 127 / 255 = 127 under a source of alpha 128. A clear source leaves the target alone and an
// opaque one replaces it, alpha included.
TEST_F(RasterizerTest, BlendsPremultipliedSourceOverTarget) {
    struct Case {
        std::uint32_t source, target, expected;
    };
    for (const Case& c : {Case{Pixel(128, 0, 0, 128), Pixel(0, 0, 0, 255), Pixel(128, 0, 0, 255)},
                          Case{Pixel(128, 0, 0, 128), Pixel(0, 0, 255, 255), Pixel(128, 0, 127, 255)},
                          Case{Pixel(0, 0, 0, 0), Pixel(10, 20, 30, 40), Pixel(10, 20, 30, 40)},
                          Case{Pixel(255, 255, 255, 255), Pixel(10, 20, 30, 40), Pixel(255, 255, 255, 255)},
                          Case{Pixel(0, 64, 0, 64), Pixel(0, 0, 0, 0), Pixel(0, 64, 0, 64)}}) {
        std::uint32_t target = c.target;
        Rasterizer::BlendRow(&target, &c.source, 1);
        EXPECT_EQ(target, c.expected) << std::hex << c.source << " over " << c.target;
        target = c.target;
        Rasterizer::BlendSolidRow(&target, c.source, 1);
        EXPECT_EQ(target, c.expected);
    }
}

TEST_F(RasterizerTest, RectsCoverPixelCentresInsideAndStayInTheClip) {
    raster.FillRect(2.4f, 1.6f, 5.5f, 3.0f, Pixel(255, 0, 0, 255));  // centres 2.5..4.5 by 1.5..2.5? -> x 2..4, y 2
    EXPECT_EQ(At(2, 2), Pixel(255, 0, 0, 255));
    EXPECT_EQ(At(4, 2), Pixel(255, 0, 0, 255));
    // Pixel 5 has its centre at 5.5, exactly on the rect's right edge, and such a centre counts as
    // outside.
    EXPECT_EQ(At(5, 2), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At(2, 1), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At(2, 3), Pixel(0, 0, 0, 255));
    // The clip is given as left, top, right, bottom with the far sides excluded, so only columns 8
    // and 9 can change.
    raster.SetClip({8, 0, 10, 8});
    raster.FillRect(0, 0, 16, 8, Pixel(0, 255, 0, 255));
    EXPECT_EQ(At(7, 0), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At(8, 0), Pixel(0, 255, 0, 255));
    EXPECT_EQ(At(9, 7), Pixel(0, 255, 0, 255));
    EXPECT_EQ(At(10, 7), Pixel(0, 0, 0, 255));
}

TEST_F(RasterizerTest, ImagesCopyOneToOneAndScaleByNearestPixel) {
    const std::uint32_t source[4] = {Pixel(255, 0, 0, 255), Pixel(0, 255, 0, 255), Pixel(0, 0, 255, 255), Pixel(9, 9, 9, 255)};
    const ImageSource image{source, nullptr, 2, 2, 2};
    raster.DrawImage(image, 0, 0, 2, 2, 0, 0, 1, 1, 0xFFFFFFFFu);
    EXPECT_EQ(At(0, 0), source[0]);
    EXPECT_EQ(At(1, 0), source[1]);
    EXPECT_EQ(At(0, 1), source[2]);
    EXPECT_EQ(At(1, 1), source[3]);
    raster.DrawImage(image, 4, 0, 8, 4, 0, 0, 1, 1, Pixel(128, 128, 128, 128));  // doubled, at half
    // Each source pixel now covers 2 x 2 pixels, so column 5 still shows source column 0 and
    // column 6 shows column 1. The tint turns 255 into 128 with alpha 128, and the opaque black
    // below brings alpha back to 255.
    EXPECT_EQ(At(5, 1), Pixel(128, 0, 0, 255));
    EXPECT_EQ(At(6, 1), Pixel(0, 128, 0, 255));
    EXPECT_EQ(At(7, 3), Pixel(5, 5, 5, 255));  // 9 × 128 / 255, rounded
}

// The colour is translucent so that a double blend would show: one blend gives red 64, a second on
// the shared diagonal would give 64 + 64 × 191 / 255 = 112.
TEST_F(RasterizerTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    const RasterVertex v[4] = {{0, 0, 0, 0, Pixel(64, 0, 0, 64)}, {16, 0, 1, 0, Pixel(64, 0, 0, 64)},
                               {16, 8, 1, 1, Pixel(64, 0, 0, 64)}, {0, 8, 0, 1, Pixel(64, 0, 0, 64)}};
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    raster.DrawTriangles(v, indices);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(At(x, y), Pixel(64, 0, 0, 255)) << x << "," << y;
    // Indexes out of range skip their triangle.
    const int bad[3] = {0, 1, 9};
    raster.DrawTriangles(v, bad);
    EXPECT_EQ(At(8, 1), Pixel(64, 0, 0, 255));
}

// The red channel of every pixel of a fill in opaque white over black: the covered share.
TEST_F(RasterizerTest, FilledTrianglesCoverEachPixelByTheShareOfItsArea) {
    // A square from (2.5, 2.5) to (6.5, 6.5) as two triangles sharing a diagonal, one of them
    // wound the other way round.
    const RasterVertex v[4] = {{2.5f, 2.5f}, {6.5f, 2.5f}, {6.5f, 6.5f}, {2.5f, 6.5f}};
    const int triangles[6] = {0, 1, 2, 0, 3, 2};
    // The fill takes its colour from the call; the vertices give only positions.
    raster.FillTriangles(v, triangles, Pixel(255, 255, 255, 255));
    auto red = [&](int x, int y) { return static_cast<int>(At(x, y) & 0xFFu); };
    EXPECT_EQ(red(3, 3), 255);  // inside: full, no seam along the diagonal
    // The diagonal cuts this pixel in two halves, whose covers have to add up before the blend.
    // Blended one after the other they would leave 128 + 64 = 192.
    EXPECT_EQ(red(4, 4), 255);
    EXPECT_EQ(red(5, 5), 255);
    // Half of 255 is 127.5, rounded up to 128; a corner's quarter is 63.75, rounded to 64.
    EXPECT_EQ(red(2, 4), 128);  // edges: half
    EXPECT_EQ(red(6, 4), 128);
    EXPECT_EQ(red(4, 2), 128);
    EXPECT_EQ(red(4, 6), 128);
    EXPECT_EQ(red(2, 2), 64);   // corners: a quarter
    EXPECT_EQ(red(6, 6), 64);
    EXPECT_EQ(red(1, 4), 0);
    EXPECT_EQ(red(7, 4), 0);
    EXPECT_EQ(At(4, 4) >> 24, 255u);
}

TEST_F(RasterizerTest, FillsCutByTheClipKeepTheCoverInside) {
    // A triangle whose slanted edge crosses the clip's left side: the pixels inside the clip get
    // what the whole triangle gives them.
    const RasterVertex v[3] = {{-3.0f, 0.0f}, {9.0f, 0.0f}, {-3.0f, 7.0f}};
    const int triangle[3] = {0, 1, 2};
    std::vector<std::uint32_t> whole(16 * 8, Pixel(0, 0, 0, 255));
    // A second raster without a clip draws the same triangle into its own buffer, as the reference
    // for the pixels inside the clip.
    Rasterizer free;
    free.SetTarget(whole.data(), 16, 8);
    free.FillTriangles(v, triangle, Pixel(255, 255, 255, 255));
    raster.SetClip({3, 0, 6, 8});
    raster.FillTriangles(v, triangle, Pixel(255, 255, 255, 255));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t expected = x >= 3 && x < 6 ? whole[static_cast<size_t>(y) * 16 + static_cast<size_t>(x)] : Pixel(0, 0, 0, 255);
            EXPECT_EQ(At(x, y), expected) << x << "," << y;
        }
    }
    // A half-transparent colour is scaled by the cover, then blended.
    pixels.assign(pixels.size(), Pixel(0, 0, 0, 0));
    // The square covers columns 1 and 2, which the clip of columns 3 to 5 would cut away entirely.
    raster.ResetClip();
    const RasterVertex square[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const int quad[6] = {0, 1, 2, 2, 3, 0};
    raster.FillTriangles(square, quad, Pixel(100, 0, 0, 200));
    EXPECT_EQ(At(1, 1), Pixel(100, 0, 0, 200));
    EXPECT_EQ(At(0, 1), Pixel(0, 0, 0, 0));
}

TEST_F(RasterizerTest, ShadesChangeSampledPixelsLinearly) {
    const float exposure[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    const float none[3] = {0, 0, 0};
    const PixelShade brighter = PixelShade::From(exposure, none);
    // The doubled blue would be 400 and stops at alpha 255. In the next line the limit is 128,
    // since a premultiplied channel may not exceed its alpha.
    EXPECT_EQ(brighter.Apply(Pixel(50, 100, 200, 255)), Pixel(100, 200, 255, 255));  // clamped to alpha
    EXPECT_EQ(brighter.Apply(Pixel(50, 100, 100, 128)), Pixel(100, 128, 128, 128));
    const float grey[9] = {0.299f, 0.587f, 0.114f, 0.299f, 0.587f, 0.114f, 0.299f, 0.587f, 0.114f};
    // Each row of three weights makes one output channel, so pure red gives 0.299 × 255 = 76 in
    // all three. Read by columns, the channels would differ.
    EXPECT_EQ(PixelShade::From(grey, none).Apply(Pixel(255, 0, 0, 255)), Pixel(76, 76, 76, 255));
    const std::uint32_t source[1] = {Pixel(50, 100, 200, 255)};
    raster.SetShade(&brighter);
    raster.DrawImage(ImageSource{source, nullptr, 1, 1, 1}, 0, 0, 1, 1, 0, 0, 1, 1, 0xFFFFFFFFu);
    // A shade applies to later image draws until it is cleared, so the second pixel keeps its
    // source colour.
    raster.SetShade(nullptr);
    raster.DrawImage(ImageSource{source, nullptr, 1, 1, 1}, 1, 0, 2, 1, 0, 0, 1, 1, 0xFFFFFFFFu);
    EXPECT_EQ(At(0, 0), Pixel(100, 200, 255, 255));
    EXPECT_EQ(At(1, 0), Pixel(50, 100, 200, 255));
}

}  // namespace
}  // namespace engine::render
