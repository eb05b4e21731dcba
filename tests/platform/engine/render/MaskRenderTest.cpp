// Sprite masks (a shape that renderers of its range show only inside, or only outside) and UI
// masks of a graphic's shape, on the 64 x 48 screen of one world unit a pixel.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "RenderTest.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace engine::render::test {
namespace {

const Color32 Black{0, 0, 0, 255};
const Color32 Red{255, 0, 0, 255};
const Color32 Blue{0, 0, 255, 255};

class MaskRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Camera* camera = PixelCamera("Main", 0.0f, CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::black());
    }

    // A rect of one colour from (x0, y0) to (x1, y1), drawn at `order`.
    static MeshRenderer* Box(float x0, float y0, float x1, float y1, Color32 color, int order, SpriteMaskInteraction interaction) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        mesh->colors.assign(4, color);
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        GameObject* go = GameObject::Create("Box");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSortingOrder(order);
        renderer->SetMaskInteraction(interaction);
        return renderer;
    }
    // A mask whose shape is these triangles.
    static SpriteMask* ShapeMask(std::vector<Vector3> vertices, std::vector<int> triangles) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = std::move(vertices);
        mesh->triangles = std::move(triangles);
        GameObject* go = GameObject::Create("Mask");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return go->AddComponent<SpriteMask>();
    }
    static SpriteMask* BoxMask(float x0, float y0, float x1, float y1) {
        return ShapeMask({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {0, 1, 2, 2, 3, 0});
    }
};

// A screen-wide quad under a 10 x 8 mask: set inside, it colours exactly the mask's pixels; set
// outside, every pixel but those; not set, all of them. The mask itself draws nothing.
TEST_F(MaskRenderTest, AQuadShowsOnlyInsideOrOnlyOutsideItsMask) {
    struct Case {
        SpriteMaskInteraction interaction;
        Color32 inside, outside;
    };
    for (const Case& c : {Case{SpriteMaskInteraction::VisibleInsideMask, Red, Black},
                          Case{SpriteMaskInteraction::VisibleOutsideMask, Black, Red},
                          Case{SpriteMaskInteraction::None, Red, Red}}) {
        SCOPED_TRACE(static_cast<int>(c.interaction));
        MeshRenderer* ink = Box(-100, -100, 200, 200, Red, 0, c.interaction);
        SpriteMask* mask = BoxMask(20, 10, 30, 18);
        RenderTexture& frame = Frame();
        for (auto [x, y] : {std::pair{20, 10}, {29, 17}, {25, 14}}) EXPECT_EQ(Hex(frame.GetPixel(x, y)), Hex(c.inside)) << x << "," << y;
        for (auto [x, y] : {std::pair{19, 10}, {30, 17}, {20, 9}, {29, 18}, {0, 0}, {63, 47}})
            EXPECT_EQ(Hex(frame.GetPixel(x, y)), Hex(c.outside)) << x << "," << y;
        DestroyImmediate(ink->gameObject());
        DestroyImmediate(mask->gameObject());
    }
}

// A mask masks the renderers its range holds (after the back, up to the front), and only while
// it is on: with none on, a renderer set inside shows nowhere.
TEST_F(MaskRenderTest, AMaskMasksOnlyTheRenderersOfItsRangeWhileItIsOn) {
    MeshRenderer* below = Box(0, 0, 64, 16, Red, 4, SpriteMaskInteraction::VisibleInsideMask);
    Box(0, 16, 64, 32, Red, 5, SpriteMaskInteraction::VisibleInsideMask);
    MeshRenderer* above = Box(0, 32, 64, 48, Blue, 6, SpriteMaskInteraction::VisibleInsideMask);
    SpriteMask* mask = BoxMask(10, 0, 20, 48);
    mask->SetCustomRangeActive(true);
    mask->SetBackSortingOrder(4);
    mask->SetFrontSortingOrder(5);
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(15, 24)), Hex(Red));
    EXPECT_EQ(Hex(frame.GetPixel(40, 24)), Hex(Black));
    // Out of the range: no mask holds them, so they show nowhere.
    EXPECT_EQ(Hex(frame.GetPixel(15, 8)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(15, 40)), Hex(Black));
    // Out of the range and not masked at all: drawn whole.
    below->SetMaskInteraction(SpriteMaskInteraction::None);
    above->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    RenderTexture& unmasked = Frame();
    EXPECT_EQ(Hex(unmasked.GetPixel(15, 8)), Hex(Red));
    EXPECT_EQ(Hex(unmasked.GetPixel(15, 40)), Hex(Blue));
    mask->SetEnabled(false);
    EXPECT_EQ(Hex(Frame().GetPixel(15, 24)), Hex(Black));
}

// Masks of one range add up: two that overlap show the inside renderer over both, once (the
// shared part is not blended twice), and the outside renderer around both; two triangles that
// share their diagonal are one seamless square, its diagonal pixels covered whole.
TEST_F(MaskRenderTest, OverlappingAndTouchingMasksOfOneRangeActAsOneShape) {
    Box(-10, -10, 80, 60, Color32(255, 0, 0, 128), 0, SpriteMaskInteraction::VisibleInsideMask);
    Box(-10, -10, 80, 60, Blue, 1, SpriteMaskInteraction::VisibleOutsideMask);
    BoxMask(4, 4, 14, 14);
    BoxMask(10, 10, 20, 20);
    ShapeMask({{30, 10, 0}, {50, 10, 0}, {50, 30, 0}}, {0, 1, 2});
    ShapeMask({{30, 10, 0}, {50, 30, 0}, {30, 30, 0}}, {0, 1, 2});
    RenderTexture& frame = Frame();
    const std::string half = Hex({128, 0, 0, 255});
    for (auto [x, y] : {std::pair{5, 5}, {12, 12}, {18, 18}}) EXPECT_EQ(Hex(frame.GetPixel(x, y)), half) << x << "," << y;
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Hex(frame.GetPixel(30 + i, 10 + i)), half) << "diagonal pixel " << i;
    for (auto [x, y] : {std::pair{5, 18}, {18, 5}, {40, 35}, {60, 5}}) EXPECT_EQ(Hex(frame.GetPixel(x, y)), Hex(Blue)) << x << "," << y;
}

// A sprite mask's shape is its picture's pixels above the alpha cutoff, at the picture's size.
TEST_F(MaskRenderTest, ASpriteMaskIsItsPicturesPixelsAboveTheCutoff) {
    // 4 x 1: opaque, faint (under the cutoff), half, transparent.
    Picture("MaskStrip", 4, 1, [](int x, int) { return Color32(255, 255, 255, std::array<std::uint8_t, 4>{255, 30, 128, 0}[x]); });
    Box(-10, -10, 80, 60, Red, 0, SpriteMaskInteraction::VisibleInsideMask);
    GameObject* go = GameObject::Create("PictureMask");
    go->transform()->SetPosition(Vector3(32, 24, 0));
    auto* mask = go->AddComponent<SpriteMask>();
    mask->SetSprite("MaskStrip");
    mask->SetPixelsPerUnit(0.25f);  // a picture pixel is 4 screen pixels
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(25, 24)), Hex(Red));
    EXPECT_EQ(Hex(frame.GetPixel(29, 24)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(33, 24)), Hex(Red));
    EXPECT_EQ(Hex(frame.GetPixel(37, 24)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(25, 25)), Hex(Red));
    EXPECT_EQ(Hex(frame.GetPixel(25, 26)), Hex(Black));
}

// A UI mask whose graphic is a picture clips what lies below it to the picture's drawn pixels,
// within the masks above it; a plain box still clips to its rect.
TEST_F(MaskRenderTest, AUIMaskClipsToItsGraphicsShapeWithinTheMasksAboveIt) {
    // 2 x 2: the top-right pixel transparent.
    Picture("Notched", 2, 2, [](int x, int y) { return Color32(255, 255, 255, x == 1 && y == 1 ? 0 : 255); });
    auto canvas = Canvas();
    auto outer = Place(canvas, "Outer", 0, 0, 40, 40);
    outer.AddImage(Color::white(), "Notched");
    outer.Add<ui::Mask>()->SetShowMaskGraphic(false);
    auto inner = Place(outer, "Inner", 10, 10, 30, 20);
    inner.AddImage(Color::white());
    inner.Add<ui::Mask>()->SetShowMaskGraphic(false);
    Place(inner, "Content", -20, -20, 80, 80).AddImage(Color::blue());
    Place(outer, "Beside", 0, 30, 40, 10).AddImage(Color::red());
    RenderTexture& frame = Frame();
    // Inside both: the inner box where the outer picture is opaque.
    for (auto [x, y] : {std::pair{15, 15}, {30, 15}, {15, 25}}) EXPECT_EQ(Hex(frame.GetPixel(x, y)), Hex(Blue)) << x << "," << y;
    EXPECT_EQ(Hex(frame.GetPixel(30, 25)), Hex(Black));  // the inner box over the picture's transparent quarter
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex(Black));    // outside the inner box
    // The outer picture's transparent quarter shows nothing of what lies below it.
    EXPECT_EQ(Hex(frame.GetPixel(10, 35)), Hex(Red));
    EXPECT_EQ(Hex(frame.GetPixel(30, 35)), Hex(Black));
}

}  // namespace
}  // namespace engine::render::test
