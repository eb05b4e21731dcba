#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::render {
namespace {

constexpr std::uint32_t Pixel(unsigned r, unsigned g, unsigned b, unsigned a) { return r | (g << 8) | (b << 16) | (a << 24); }

class RasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pixels.assign(16 * 8, Pixel(0, 0, 0, 255));
        raster.SetTarget(pixels.data(), 16, 8);
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 16 + static_cast<size_t>(x)]; }

    std::vector<std::uint32_t> pixels;
    Rasterizer raster;
};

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
    EXPECT_EQ(At(5, 2), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At(2, 1), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At(2, 3), Pixel(0, 0, 0, 255));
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
    EXPECT_EQ(At(5, 1), Pixel(128, 0, 0, 255));
    EXPECT_EQ(At(6, 1), Pixel(0, 128, 0, 255));
    EXPECT_EQ(At(7, 3), Pixel(5, 5, 5, 255));  // 9 × 128 / 255, rounded
}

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

}  // namespace
}  // namespace engine::render
