/*
 * Checks the drawing of interface pictures from single shapes up to finished files. The first test
 * fills a small PictureCanvas with each kind of shape and samples pixels for coverage and
 * blending. The second draws each entry of InterfacePictures on a canvas of its own size, turns it
 * into a texture and compares that with the PNG under content/Resources, pixel by pixel.
 */
#include "InterfacePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"

namespace artgen {
namespace {

// Shapes laid on a small canvas: their insides take the paint, their outsides stay clear, and
// their edges are smoothed over one pixel.
TEST(PictureCanvasTest, ShapesCoverTheirInsideSmoothTheirEdgeAndLayOverWhatIsThere) {
    // Both points lie clear of the smoothed edge, so alpha must be exactly 1 or 0. Box sizes are
    // half extents: the turned box reaches 12 from its centre, so (16, 26) is inside after the
    // quarter turn and (26, 16) no longer is. The outside point of the shrunk circle, about 9 from
    // the centre, would be inside the full radius of 12 but not the remaining 6.
    struct Case {
        const char* name;
        Shape shape;
        Point inside;
        Point outside;
    };
    const std::vector<Case> cases = {
        {"rounded box", PictureCanvas::RoundedBox({16, 16}, 10, 6, 3), {16, 16}, {16, 25}},
        {"circle", PictureCanvas::Circle({16, 16}, 8), {20, 16}, {2, 2}},
        {"capsule", PictureCanvas::Capsule({4, 4}, {28, 28}, 2), {16, 16}, {28, 4}},
        {"lens", PictureCanvas::Intersection(PictureCanvas::Circle({12, 16}, 8), PictureCanvas::Circle({20, 16}, 8)), {16, 16},
         {6, 16}},
        {"polygon", PictureCanvas::Polygon({{4, 4}, {28, 4}, {16, 28}}), {16, 10}, {6, 20}},
        {"box less a circle", PictureCanvas::Difference(PictureCanvas::RoundedBox({16, 16}, 12, 12, 0), PictureCanvas::Circle({16, 16}, 6)),
         {6, 6}, {16, 16}},
        {"shrunk circle", PictureCanvas::Inset(PictureCanvas::Circle({16, 16}, 12), 6), {16, 16}, {16, 25}},
        {"turned box", PictureCanvas::Rotated(PictureCanvas::RoundedBox({16, 16}, 12, 2, 0), {16, 16}, 90), {16, 26}, {26, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureCanvas canvas(32, 32);
        canvas.Fill(c.shape, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        const auto at = [&](Point p) { return canvas.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_FLOAT_EQ(at(c.inside).a, 1.0f);
        EXPECT_FLOAT_EQ(at(c.inside).r, 1.0f);
        EXPECT_FLOAT_EQ(at(c.outside).a, 0.0f);
    }
    // A box edge through pixel centres: half covered.
    PictureCanvas canvas(8, 8);
    // The left edge is at 4.5 - 4 = 0.5, the centre of pixel 0.
    canvas.Fill(PictureCanvas::RoundedBox({4.5f, 4}, 4, 8, 0), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(canvas.At(0, 4).a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(canvas.At(4, 4).a, 1.0f);
    // Half-transparent blue over opaque red: the colours mix, the picture stays opaque.
    canvas.Fill(PictureCanvas::RoundedBox({4, 4}, 8, 8, 0), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Half extents of 8 about (4, 4) run from -4 to 12, so no edge touches the canvas and the
    // sampled pixel gets the plain mix.
    canvas.Fill(PictureCanvas::RoundedBox({4, 4}, 8, 8, 0), engine::Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(canvas.At(4, 4).a, 1.0f);
    EXPECT_NEAR(canvas.At(4, 4).r, 0.5f, 1e-5f);
    EXPECT_NEAR(canvas.At(4, 4).b, 0.5f, 1e-5f);
}

// The committed pictures are what the tool draws now: a recipe changed without running
// tools/artgen/make-pictures (or a picture edited by hand) fails here.
TEST(InterfacePicturesTest, TheCommittedPicturesAreWhatTheToolDraws) {
    const std::filesystem::path resources = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    std::set<std::string> paths;
    for (const InterfacePicture& picture : InterfacePictures()) {
        SCOPED_TRACE(picture.path);
        // Two recipes with one path would share one file, which could match both only if they drew
        // the same picture.
        EXPECT_TRUE(paths.insert(picture.path).second) << "drawn twice";
        std::string bytes, error;
        ASSERT_TRUE(engine::FileReader::Read(resources / (picture.path + ".png"), bytes, &error)) << error;
        engine::Texture2D committed;
        ASSERT_TRUE(committed.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        PictureCanvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        const engine::Texture2D drawn = canvas.ToTexture();
        // The sizes must agree before the loop, which runs over the drawn texture and reads the
        // committed one at the same places.
        ASSERT_EQ(committed.width(), drawn.width());
        ASSERT_EQ(committed.height(), drawn.height());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const engine::Color32 a = committed.GetPixel(x, y), b = drawn.GetPixel(x, y);
                // Counted rather than expected one by one, so a changed picture gives one failure
                // instead of one for each pixel.
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differing;
            }
        EXPECT_EQ(differing, 0) << "run tools/artgen/make-pictures and commit what it wrote";
    }
}

}  // namespace
}  // namespace artgen
