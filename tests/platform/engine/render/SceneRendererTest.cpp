/*
 * Builds small scenes, renders them and compares chosen pixels with colours worked out by hand; a
 * few tests also read the log or the renderer's own records. A test sets up canvases, sprites or a
 * mesh, calls Frame() and reads pixels counted from the bottom-left corner. A change made after a
 * frame needs another Frame() before it can be checked. Rects and cameras are laid out so that one
 * unit is one pixel, which lets edges be tested to the pixel. The sorting layers, the active
 * render texture and the owners' recording are set through static calls or the shared renderer,
 * not on the test's objects.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"

namespace engine::render::test {
namespace {

using ui::Image;

// What a pixel holds where nothing was drawn. It is opaque, so expected blends over it also end
// with alpha 255.
const Color32 Black{0, 0, 0, 255};

TEST_F(RenderTest, ImageCoversItsRectInItsColourTintAndAlpha) {
    auto canvas = Canvas();
    // The image's alpha 0.5 times the renderer colour's 0.5 leaves 0.25, and red over black then
    // gives 0.25 × 255 = 63.75, rounded to the 64 expected below.
    Image* image = Place(canvas, "Box", 10, 8, 20, 12).AddImage(Color(1.0f, 0.0f, 0.0f, 0.5f));
    image->SetCanvasRendererColor(Color(1.0f, 1.0f, 1.0f, 0.5f));  // the tint multiplies: a quarter in all
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(10, 8)), Hex({64, 0, 0, 255}));
    // The last pixel inside the rect: 10 + 20 - 1 = 29 across and 8 + 12 - 1 = 19 up. With (10, 8)
    // it pins both corners.
    EXPECT_EQ(Hex(frame.GetPixel(29, 19)), Hex({64, 0, 0, 255}));
    // Exactly its rect: the pixels just outside are untouched.
    for (auto [x, y] : {std::pair{9, 8}, {30, 8}, {10, 7}, {10, 20}}) EXPECT_EQ(Hex(frame.GetPixel(x, y)), Hex(Black)) << x << "," << y;
}

TEST_F(RenderTest, SpritePixelsLandRightSideUpAndTinted) {
    // Bottom row red, top row blue: row 0 is the bottom in textures and on screen.
    Picture("Stripes", 2, 2, [](int, int y) { return y == 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}; });
    auto canvas = Canvas();
    // Two picture rows stretched over 20 pixels give ten each: y 0 to 9 shows the red row and y 10
    // to 19 the blue one, so a picture drawn upside down would swap the two checks at y 5 and 15.
    Place(canvas, "Picture", 0, 0, 20, 20).AddImage(Color(1.0f, 1.0f, 1.0f, 1.0f), "Stripes");
    Place(canvas, "Tinted", 30, 0, 20, 20).AddImage(Color(0.0f, 1.0f, 1.0f, 1.0f), "Stripes");
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(5, 15)), Hex({0, 0, 255, 255}));
    // The tint multiplies channel by channel: (1, 0, 0) × (0, 1, 1) is black, while blue passes
    // through cyan unchanged.
    EXPECT_EQ(Hex(frame.GetPixel(35, 5)), Hex({0, 0, 0, 255}));    // red × cyan
    EXPECT_EQ(Hex(frame.GetPixel(35, 15)), Hex({0, 0, 255, 255}));  // blue × cyan
}

TEST_F(RenderTest, SlicedImageKeepsItsBordersAndStretchesItsMiddle) {
    // A 4 x 4 picture with a one-pixel white border around a red middle.
    Picture("Frame", 4, 4, [](int x, int y) {
        const bool edge = x == 0 || y == 0 || x == 3 || y == 3;
        return edge ? Color32{255, 255, 255, 255} : Color32{255, 0, 0, 255};
    });
    // The sprite shares its name with the picture and adds what the pixels alone do not tell: a
    // border of one pixel on each of the four sides, which slicing needs.
    ui::Sprite::Register({"Frame", {4, 4}, 100.0f, {1, 1, 1, 1}});
    auto canvas = Canvas();
    Image* image = Place(canvas, "Panel", 0, 0, 40, 30).AddImage(Color::white(), "Frame");
    image->SetType(Image::Type::Sliced);
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(0, 15)), Hex({255, 255, 255, 255}));
    // Plain stretching would make a picture pixel 40 / 4 = 10 screen pixels wide and leave x = 1
    // white. Slicing keeps the border at one pixel, so the red middle already starts here.
    EXPECT_EQ(Hex(frame.GetPixel(1, 15)), Hex({255, 0, 0, 255}));  // one pixel of border, not ten
    // The far corner of the middle: 40 - 1 - 1 = 38 and 30 - 1 - 1 = 28. One step further in both
    // directions lies the white border.
    EXPECT_EQ(Hex(frame.GetPixel(38, 28)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(39, 29)), Hex({255, 255, 255, 255}));
    // Without its centre only the border is drawn, so the pixel in the middle of the panel falls
    // back to the background.
    image->SetFillCenter(false);
    EXPECT_EQ(Hex(Frame().GetPixel(20, 15)), Hex(Black));
}

TEST_F(RenderTest, HorizontalFillDrawsOnlyItsPart) {
    auto canvas = Canvas();
    Image* bar = Place(canvas, "Bar", 0, 0, 40, 10).AddImage(Color::green());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 40 pixels is 10, so x 0 to 9 is filled from the left and x = 10 is the first
    // pixel left out.
    bar->SetFillAmount(0.25f);
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(9, 5)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(10, 5)), Hex(Black));
}

TEST_F(RenderTest, RadialFillsCutTheirWedge) {
    auto canvas = Canvas();
    Image* dial = Place(canvas, "Dial", 0, 0, 20, 20).AddImage(Color::red());
    dial->SetType(Image::Type::Filled);
    dial->SetFillAmount(0.5f);  // Radial360 from the bottom, clockwise: the left half
    Image* corner = Place(canvas, "Corner", 30, 0, 20, 20).AddImage(Color::green());
    corner->SetType(Image::Type::Filled);
    corner->SetFillMethod(Image::FillMethod::Radial90);
    // Half of the 90 degrees is 45, so the wedge lies above the corner's diagonal. Measured from
    // the corner, (32, 15) is 2 across and 15 up, inside it; (45, 2) is 15 across and 2 up,
    // outside it.
    corner->SetFillAmount(0.5f);  // from the bottom-left corner, clockwise from straight up
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 10)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(15, 10)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(32, 15)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(45, 2)), Hex(Black));
    // A full amount must close the circle: the right half, black until now, is drawn as well.
    dial->SetFillAmount(1.0f);
    EXPECT_EQ(Hex(Frame().GetPixel(15, 10)), Hex({255, 0, 0, 255}));
}

TEST_F(RenderTest, TiledImageRepeatsThePictureAtItsOwnSize) {
    Picture("Checker", 2, 1, [](int x, int) { return x == 0 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255}; });
    auto canvas = Canvas();
    // Seven pixels hold three whole copies of the two-pixel picture and half of a fourth. The last
    // copy is cut, not squeezed, so x = 6 is still red.
    Image* strip = Place(canvas, "Strip", 0, 0, 7, 1).AddImage(Color::white(), "Checker");
    strip->SetType(Image::Type::Tiled);
    RenderTexture& frame = Frame();
    for (int x = 0; x < 7; ++x) EXPECT_EQ(Hex(frame.GetPixel(x, 0)), Hex(x % 2 ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255})) << x;
    EXPECT_EQ(Hex(frame.GetPixel(7, 0)), Hex(Black));
}

TEST_F(RenderTest, LaterSiblingsAndHigherSortingOrdersLieOnTop) {
    auto back = Canvas("Back");
    auto front = Canvas("Front");
    back.Get<ui::Canvas>()->SetSortingOrder(5);  // made first, but sorted above "Front"
    // The three boxes cover x 0 to 19, 10 to 29 and 25 to 44. The checks at 15 and 27 fall in the
    // two overlaps, those at 5 and 40 where one box lies alone.
    Place(back, "Red", 0, 0, 20, 20).AddImage(Color::red());
    Place(back, "Green", 10, 0, 20, 20).AddImage(Color::green());  // later sibling: over Red
    Place(front, "Blue", 25, 0, 20, 20).AddImage(Color::blue());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(15, 5)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(27, 5)), Hex({0, 255, 0, 255}));  // "Back" sorts over "Front"
    EXPECT_EQ(Hex(frame.GetPixel(40, 5)), Hex({0, 0, 255, 255}));
}

// Three rules are tested in order of strength: camera depth, then sorting layer, then sorting
// order. In each pair the sprite expected on top is created first, so drawing in order of creation
// would fail.
TEST_F(RenderTest, CamerasDrawByDepthAndSpritesByLayerThenOrder) {
    Picture("White", 1, 1, [](int, int) { return Color32{255, 255, 255, 255}; });
    // The place in this list is the rank: sprites in "Front" draw over those in "Default".
    SortingLayer::SetLayers({"Default", "Front"});
    // This camera keeps PixelCamera's default clear flags. The last check shows that they leave
    // the lower camera's colours standing where this one draws nothing.
    Camera* top = PixelCamera("Top", 1.0f);
    Camera* bottom = PixelCamera("Bottom", 0.0f, CameraClearFlags::SolidColor);
    bottom->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // A bit in the mask stands for an object layer: this camera sees layer 8 only and the other
    // one layer 0 only, so no sprite is drawn twice.
    top->SetCullingMask(1 << 8);
    bottom->SetCullingMask(1 << 0);
    // The two layers are unrelated: the object's layer decides which camera sees the sprite, while
    // the sorting layer and the order rank it among the sprites of that camera.
    auto sprite = [](const std::string& name, Vector3 at, Color color, int layer, int sortingLayer, int order) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        // A one-pixel picture at 100 pixels a unit is 0.01 units wide, and 1000 times that is 10.
        // The sprite is centred on its position, so one at x = 10 covers x 5 to 14.
        go->transform()->SetLocalScale(Vector3(1000.0f, 1000.0f, 1.0f));  // 10 x 10 pixels at 100 per unit
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite("White");
        renderer->SetColor(color);
        renderer->SetSortingLayerID(sortingLayer);
        renderer->SetSortingOrder(order);
        return renderer;
    };
    const int front = SortingLayer::NameToID("Front");
    // Seen by the top camera: drawn after everything the bottom camera draws.
    sprite("OnTop", {10, 10, 0}, Color::blue(), 8, 0, -100);
    // It has both the later sorting layer and the higher order and must still lie under "OnTop",
    // because neither counts between cameras. It covers x 7 to 16, so x = 11 is shared and x = 16
    // is its own.
    sprite("Below", {12, 10, 0}, Color::red(), 0, front, 100);
    // One camera: a later sorting layer beats a higher order; then order decides.
    sprite("LayerFront", {40, 10, 0}, Color::green(), 0, front, -5);
    // Covers x 37 to 46 against 35 to 44 for "LayerFront". At x = 41 both lie, and order 50 must
    // lose to the later layer's -5.
    sprite("LayerBack", {42, 10, 0}, Color::red(), 0, 0, 50);
    sprite("OrderHigh", {20, 35, 0}, Color::green(), 0, 0, 2);
    sprite("OrderLow", {22, 35, 0}, Color::red(), 0, 0, 1);
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(11, 10)), Hex({0, 0, 255, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(41, 10)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(21, 35)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(16, 10)), Hex({255, 0, 0, 255}));  // only the red one reaches here
}

TEST_F(RenderTest, MasksClipWhatLiesBelowThem) {
    auto canvas = Canvas();
    // Children are placed relative to their parent, so "Big" spans 0 to 39 on both axes and
    // reaches past all four sides of this 10 to 19 window. The black pixels at x = 9 and x = 20
    // are therefore the clipping at work, not missing content.
    auto clipped = Place(canvas, "Viewport", 10, 10, 10, 10);
    clipped.Add<ui::RectMask2D>();
    Place(clipped, "Big", -10, -10, 40, 40).AddImage(Color::green());
    auto masked = Place(canvas, "Mask", 40, 10, 10, 10);
    masked.AddImage(Color::red());
    // Hiding the graphic takes away its red but not its shape, which still cuts the content below
    // it. "Content" spans x 35 to 64, yet x = 50, one past the mask's last column, stays black.
    masked.Add<ui::Mask>()->SetShowMaskGraphic(false);
    Place(masked, "Content", -5, -5, 30, 30).AddImage(Color::blue());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(10, 10)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(19, 19)), Hex({0, 255, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(9, 15)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(20, 15)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(45, 15)), Hex({0, 0, 255, 255}));  // the mask's own graphic is hidden
    EXPECT_EQ(Hex(frame.GetPixel(50, 15)), Hex(Black));
}

TEST_F(RenderTest, CanvasGroupAlphaFadesEverythingBelow) {
    auto canvas = Canvas();
    auto group = Place(canvas, "Group", 0, 0, 40, 20);
    group.Add<ui::CanvasGroup>()->SetAlpha(0.5f);
    Place(group, "White", 0, 0, 20, 20).AddImage(Color::white());
    auto inner = Place(group, "Inner", 20, 0, 20, 20);
    // Nested groups multiply, and a group also fades an image on its own object: 0.5 × 0.5 × 255 =
    // 63.75, so 64, against 127.5, so 128, for the box under the outer group alone.
    inner.Add<ui::CanvasGroup>()->SetAlpha(0.5f);
    inner.AddImage(Color::white());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex({128, 128, 128, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(25, 5)), Hex({64, 64, 64, 255}));
    // Zero in the outer group hides the inner box whatever the inner alpha is.
    group.Get<ui::CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(Hex(Frame().GetPixel(25, 5)), Hex(Black));
}

TEST_F(RenderTest, MeshTrianglesDrawWithTheirVertexColours) {
    Camera* camera = PixelCamera("Main", 0.0f, CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    GameObject* go = GameObject::Create("Shape");
    auto mesh = std::make_shared<Mesh>();
    // The object stays at the origin, so the vertices are screen pixels: a quad 32 wide and 48
    // high, made of two triangles that share the diagonal from vertex 0 to vertex 2.
    mesh->vertices = {{0, 0, 0}, {32, 0, 0}, {32, 48, 0}, {0, 48, 0}};
    mesh->colors = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    RenderTexture& frame = Frame();
    // Two triangles sharing an edge cover every pixel once, the diagonal included.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(Hex(frame.GetPixel(x, y)), Hex({255, 0, 0, 255})) << x << "," << y;
    // The right edge lies at x = 32, so column 31 is the last one covered and this one must stay
    // clear.
    EXPECT_EQ(Hex(frame.GetPixel(32, 0)), Hex(Black));
}

TEST_F(RenderTest, CameraRendersIntoItsTextureWhichReadsBack) {
    Picture("Dot", 1, 1, [](int, int) { return Color32{255, 255, 0, 255}; });
    Camera* camera = PixelCamera("Capture", 0.0f, CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 1.0f, 0.0f));
    GameObject* go = GameObject::Create("Dot");
    go->transform()->SetPosition(Vector3(8, 8, 0));
    // 16 × 16 pixels centred on (8, 8), so the dot fills 0 to 15 on both axes and (30, 30) shows
    // the camera's background.
    go->transform()->SetLocalScale(Vector3(1600.0f, 1600.0f, 1.0f));
    go->AddComponent<SpriteRenderer>()->SetSprite("Dot");
    auto target = std::make_shared<RenderTexture>(Width, Height);
    camera->SetTargetTexture(target);
    Step();
    // The camera is rendered by hand: Frame() gives the screen's picture, to which a camera with a
    // target texture adds nothing.
    camera->Render();
    // ReadPixels copies from the active render texture, so the target has to be made active first.
    // It is a static setting holding a plain pointer, and is reset after the copy, before the test
    // lets go of the target.
    RenderTexture::SetActive(target.get());
    Texture2D copy(Width, Height);
    copy.ReadPixels(Rect(0, 0, Width, Height), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(Hex(copy.GetPixel(8, 8)), Hex({255, 255, 0, 255}));
    EXPECT_EQ(Hex(copy.GetPixel(30, 30)), Hex({0, 0, 255, 255}));
    // A camera with a texture is not part of the screen's picture.
    EXPECT_EQ(Hex(RenderSystem::RenderFrame().GetPixel(8, 8)), Hex(Black));
}

}  // namespace
}  // namespace engine::render::test

namespace engine::render::test {
namespace {

TEST_F(RenderTest, CameraCanvasesDrawThroughTheirCameraByItsDepth) {
    GameObject* eye = GameObject::Create("PopupCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Depth-only clearing keeps the colours already there, as a popup's camera must when it draws
    // over a scene.
    camera->SetClearFlags(CameraClearFlags::Depth);
    camera->SetDepth(5.0f);
    auto popup = ui::UIBuilder::CreateCanvas("Popup", nullptr, camera);
    Place(popup, "Red", 0, 0, 20, 20).AddImage(Color::red());
    auto overlay = Canvas("Overlay");
    // Both boxes cover x 10 to 19. The overlay wins there although the popup's camera has depth 5.
    Place(overlay, "Blue", 10, 0, 20, 20).AddImage(Color::blue());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(15, 5)), Hex({0, 0, 255, 255}));  // overlays lie above every camera
}

// A picture the content lacks draws as a plain box of the image's colour, and the log names it
// once, with the template whose instance wants it (or the scene of an object built by none).
TEST_F(RenderTest, AMissingPictureDrawsAPlainBoxAndIsNamedOnceWithWhoWantsIt) {
    // The builder stands in for a template file: it makes the canvas under the given parent and
    // returns its root object. The log then names the template and, in brackets, the object inside
    // it.
    Resources::RegisterPrefab("Popups/CardPopup", [](Transform* parent) {
        auto canvas = ui::UIBuilder::CreateCanvas("CardPopup", parent);
        Place(canvas, "Card", 0, 0, 20, 20).AddImage(Color::white(), "UI/MissingCard");
        return canvas.gameObject();
    });
    const Prefab* prefab = Resources::LoadPrefab("Popups/CardPopup");
    prefab->Instantiate();
    // A second instance wants the same picture, which must not lead to a second log line.
    prefab->Instantiate();
    auto canvas = Canvas("SceneCanvas");
    Place(canvas, "Badge", 30, 0, 10, 10).AddImage(Color::white(), "UI/MissingBadge");
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 5)), Hex({255, 255, 255, 255}));
    // Another frame asks for the missing pictures again, and the count below must still be one.
    Frame();
    EXPECT_EQ(log().Count("no picture 'UI/MissingCard'"), 1);
    EXPECT_TRUE(log().Contains("no picture 'UI/MissingCard' in the content's Resources, wanted by the template 'CardPopup' (Card)"))
        << log().Dump();
    EXPECT_TRUE(log().Contains("no picture 'UI/MissingBadge' in the content's Resources, wanted by the scene")) << log().Dump();
    EXPECT_TRUE(log().Contains("(SceneCanvas/Badge)")) << log().Dump();
}

// The owners' record names, per pixel, the last drawing a person would see there: a later sprite
// under the overlay UI, a dimming over everything, but not a drawing too faint to see;
// a camera's clear gives the pixels back to no one, and a dimming counts what it took over.
TEST_F(RenderTest, TheOwnersRecordNamesTheLastVisibleDrawingOfEachPixel) {
    Picture("White", 1, 1, [](int, int) { return Color32{255, 255, 255, 255}; });
    PixelCamera("World", 0.0f, CameraClearFlags::SolidColor)->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    GameObject* train = GameObject::Create("Train");
    train->transform()->SetPosition(Vector3(20.0f, 10.0f, 0.0f));
    train->transform()->SetLocalScale(Vector3(1000.0f, 1000.0f, 1.0f));  // 10 x 10 pixels
    // The train covers x 15 to 24 and y 5 to 14. The button reaches x = 19, so they share 5
    // columns of 10 rows, the 50 pixels counted at the end.
    train->AddComponent<SpriteRenderer>()->SetSprite("White");
    auto hub = Canvas("Hub");
    Place(hub, "Button", 0, 0, 20, 20).AddImage(Color::red());
    // Drawn after the button and over the whole screen, but at alpha 0.02 it moves the grey clear
    // only from 0.5 to 0.51. If it counted, it would own the button's pixels and the bare ones.
    Place(hub, "Haze", 0, 0, 64, 48).AddImage(Color(1.0f, 1.0f, 1.0f, 0.02f));
    auto popup = Canvas("Popup");
    popup.Get<ui::Canvas>()->SetSortingOrder(10);
    Place(popup, "Dim", 30, 0, 34, 48).AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));

    SceneRenderer& renderer = RenderSystem::renderer();
    // Recording has to be on before the frame is drawn. The renderer is shared, so the test turns
    // it off again at the end.
    renderer.SetRecordOwners(true);
    Frame();
    const SceneRenderer::Owners& owners = renderer.owners();
    // The lookup below steps through the pixels by Width, so the record's size is checked before
    // anything is indexed.
    ASSERT_EQ(owners.width, Width);
    ASSERT_EQ(owners.height, Height);
    auto who = [&](int x, int y) -> std::string {
        // Rows follow one another from the bottom, as in GetPixel. The value is an index into
        // owners.objects, and a negative one means that nobody owns the pixel.
        const int index = owners.pixels[static_cast<size_t>(y * Width + x)];
        return index < 0 ? "" : owners.objects[static_cast<size_t>(index)]->name();
    };
    // The overlay canvases draw after the camera's sprite, so the button lies over the train.
    EXPECT_EQ(who(15, 10), "Button");
    EXPECT_EQ(who(22, 10), "Train");  // the train's part beside the button
    EXPECT_EQ(who(5, 40), "");        // the clear only: the haze is too faint to own it
    EXPECT_EQ(who(40, 10), "Dim");
    // An object too faint to own a pixel is not even listed.
    for (const GameObject* object : owners.objects) EXPECT_NE(object->name(), "Haze");
    // takenOver runs parallel to objects and counts the pixels a drawing took from an earlier
    // owner. The lookups above have already shown that "Dim" and "Button" are in the list.
    for (size_t i = 0; i < owners.objects.size(); ++i) {
        const std::string& name = owners.objects[i]->name();
        if (name == "Dim") {
            EXPECT_EQ(owners.takenOver[i], 0) << "the dimming lies over the clear only";
        } else if (name == "Button") {
            EXPECT_EQ(owners.takenOver[i], 50) << "the button takes the train's 5 x 10 pixels";
        }
    }
    renderer.SetRecordOwners(false);
}

}  // namespace
}  // namespace engine::render::test
