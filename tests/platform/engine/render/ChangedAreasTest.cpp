/*
 * Checks that drawing only the changed parts of a frame gives the same pixels as drawing all of
 * it. The scene tests change something, draw a frame, and compare it with a whole render, made
 * either by the same renderer after it forgets its last frame or by a separate one. They also
 * check how much was drawn or whether a kept picture was used, since a renderer that redrew
 * everything would pass on pixels alone. The last two tests cover what this rests on: scissors in
 * the rasterizer, and recordings of draw operations that are compared to find the pixels that
 * differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderTest.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace engine::render::test {
namespace {

// Drawing only what changed must give, frame after frame, the picture a whole render gives.
class ChangedAreasTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RenderSystem::renderer().SetChangesOnly(true);
    }
    // The frame drawn changes only, then checked against the same frame drawn whole; answers
    // how many pixels the first drew.
    long long ExpectWholePicture(const std::string& step) {
        const RenderTexture& frame = Frame();
        // Read before the whole render below, which is a frame of its own with its own changed
        // areas.
        const long long changed = ChangedPixels();
        // Copied because the frame is only a reference to the renderer's texture, and the
        // comparison must hold even if the second render draws into that same texture.
        const std::vector<std::uint32_t> partial(frame.pixels(), frame.pixels() + Width * Height);
        // With no last frame to compare with, the next render has to draw everything.
        RenderSystem::renderer().ForgetLastFrame();
        const RenderTexture& whole = RenderSystem::RenderFrame();
        int differ = 0;
        // Counting gives one failure per step, with the number of wrong pixels, in place of one
        // failure for each pixel.
        for (int i = 0; i < Width * Height; ++i) differ += partial[static_cast<size_t>(i)] != whole.pixels()[i];
        EXPECT_EQ(differ, 0) << step;
        // The next frame compares with this one, drawn whole above.
        return changed;
    }
    static long long ChangedPixels() {
        long long area = 0;
        // The right and bottom limits are exclusive, so {10, 10, 14, 14} counts 16 pixels. Areas
        // are added up one by one; pixels shared by two areas would count twice.
        for (const PixelRect& r : RenderSystem::renderer().changedAreas()) area += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
        return area;
    }
};

TEST_F(ChangedAreasTest, EachChangeRedrawsItsPartAndTheFrameMatchesAWholeRender) {
    Camera* camera = PixelCamera("Main", 0.0f, CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    // The picture is kept in a variable because a later step writes one of its pixels. Its alpha
    // of 200 lets the background show through, so blending has to be repeated correctly too.
    auto picture = Picture("Stripes", 4, 4, [](int x, int y) { return Color32(static_cast<std::uint8_t>(60 * x), 90, static_cast<std::uint8_t>(60 * y), 200); });
    auto canvas = Canvas();
    Place(canvas, "Backdrop", 0, 0, Width, Height).AddImage(Color::white(), "Stripes");
    auto box = Place(canvas, "Box", 4, 4, 8, 8);
    ui::Image* boxImage = box.AddImage(Color(1.0f, 0.0f, 0.0f, 0.6f));
    // The box later moves to x 33 to 41 and y 24 to 32, wholly within this veil, so the veil must
    // be blended again over both the old and the new picture there.
    auto veil = Place(canvas, "Veil", 30, 20, 20, 20);
    ui::Image* veilImage = veil.AddImage(Color(0.0f, 0.0f, 1.0f, 0.5f));
    auto viewport = Place(canvas, "Viewport", 40, 2, 16, 12);
    viewport.Add<ui::RectMask2D>();
    // Sticks out of the viewport: of its 10 by 10 only 6 by 6 shows. After its move to (9, 5) the
    // mask cuts it on the opposite sides, to 7 by 7.
    auto inside = Place(viewport, "Inside", -4, -4, 10, 10);
    inside.AddImage(Color::green());
    GameObject* shape = GameObject::Create("Shape");
    auto mesh = std::make_shared<Mesh>();
    // Corners between pixels give partly covered edges, where a wrong redraw of a shape moved by a
    // fraction would show.
    mesh->vertices = {{20.3f, 30.1f, 0}, {28.7f, 31.0f, 0}, {24.2f, 40.6f, 0}};
    mesh->colors = {{255, 255, 0, 180}, {255, 255, 0, 180}, {255, 255, 0, 180}};
    mesh->triangles = {0, 1, 2};
    shape->AddComponent<MeshRenderer>();
    shape->AddComponent<MeshFilter>()->SetSharedMesh(mesh);

    // Sheets over each other, more than the screen between them, then a speck apart from them.
    std::vector<ui::Image*> sheets;
    for (int i = 0; i < 3; ++i) sheets.push_back(Place(canvas, "Sheet", 0, 0, 28, Height).AddImage(Color(1.0f, 1.0f, 1.0f, 0.2f)));
    ui::Image* speck = Place(canvas, "Speck", 58, 42, 3, 3).AddImage(Color::white());
    ExpectWholePicture("the first frame");
    // A false in the last field only drops the upper limit on the pixels drawn; it does not demand
    // that the whole screen is drawn.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool part;  // only part of the screen is drawn again
    };
    // The steps build on each other: the box that goes and comes back is the one already moved
    // under the veil. The picture step is not marked as partial because the backdrop using it
    // fills the screen.
    const std::vector<Step> steps = {
        {"nothing changes", [] {}, true},
        {"a box moves under the veil", [&] { box.rectTransform()->SetAnchoredPosition({33, 24}); }, true},
        {"the veil changes colour", [&] { veilImage->SetColor(Color(1.0f, 1.0f, 1.0f, 0.3f)); }, true},
        {"a picture's pixels change", [&] { picture->SetPixel(1, 1, Color32(255, 255, 255, 255)); }, false},
        {"a child moves inside its mask", [&] { inside.rectTransform()->SetAnchoredPosition({9, 5}); }, true},
        {"a shape moves by part of a pixel", [&] { shape->transform()->SetPosition(Vector3(0.4f, -0.3f, 0.0f)); }, true},
        {"the sheets and the speck change colour",
         [&] {
             for (ui::Image* sheet : sheets) sheet->SetColor(Color(0.0f, 0.0f, 0.0f, 0.2f));
             speck->SetColor(Color::black());
         },
         false},
        {"a box goes", [&] { box.Active(false); }, true},
        {"a box comes back", [&] { box.Active(true); boxImage->SetColor(Color(0.0f, 1.0f, 0.0f, 0.8f)); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        const long long changed = ExpectWholePicture(step.what);
        // The step is recognised by its text. Reworded only in the table, it would fall to the
        // other branch and fail, as it draws no pixels.
        if (std::string(step.what) == "nothing changes") {
            EXPECT_EQ(changed, 0) << step.what;
        } else {
            EXPECT_GT(changed, 0) << step.what;
        }
        if (step.part) EXPECT_LT(changed, Width * Height) << step.what;
    }
}

// A fade over a still scene starts from the kept picture of the scene below it; whatever changes
// below the fade, or a camera that clears after it, still gives the whole render's picture.
TEST_F(ChangedAreasTest, FramesThatChangeAboveAStillSceneStartFromItAndMatchAWholeRender) {
    Camera* world = PixelCamera("World", 0.0f, CameraClearFlags::SolidColor);
    world->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    // Bit 0 only, while the inset takes bit 5 only, so neither camera draws the other's shapes.
    world->SetCullingMask(1);
    // A triangle 14.6 wide and 12.4 high with its first corner at (x, y), in one colour.
    auto meshOf = [](float x, float y, Color32 colour) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{x, y, 0}, {x + 14.6f, y + 0.8f, 0}, {x + 6.2f, y + 12.4f, 0}};
        mesh->colors = {colour, colour, colour};
        mesh->triangles = {0, 1, 2};
        return mesh;
    };
    GameObject* shape = GameObject::Create("Shape");
    shape->AddComponent<MeshRenderer>();
    shape->AddComponent<MeshFilter>()->SetSharedMesh(meshOf(3.3f, 4.1f, {255, 255, 0, 180}));
    for (int i = 0; i < 4; ++i) {
        GameObject* more = GameObject::Create("More");
        more->AddComponent<MeshRenderer>();
        // Placed 9 apart and 14.6 wide, so neighbours overlap and their see-through colours depend
        // on the drawing order.
        more->AddComponent<MeshFilter>()->SetSharedMesh(meshOf(20.0f + 9.0f * static_cast<float>(i), 6.0f, {0, 90, 255, 200}));
    }
    // Drawn by the world camera after the shape: what fades in the world's own picture.
    GameObject* glow = GameObject::Create("Glow");
    glow->transform()->SetPosition(Vector3(0.0f, 0.0f, -1.0f));
    glow->AddComponent<MeshRenderer>();
    // Over the whole screen, so its fading is drawn whole.
    auto glowMesh = meshOf(-2.0f, -2.0f, {255, 255, 255, 40});
    // Stretches the triangle away from its corner at (-2, -2), which stays put: (12.6, -1.2)
    // becomes (173.2, 6).
    for (Vector3& v : glowMesh->vertices) v = Vector3(-2.0f + (v.x + 2.0f) * 12.0f, -2.0f + (v.y + 2.0f) * 10.0f, 0.0f);
    glow->AddComponent<MeshFilter>()->SetSharedMesh(glowMesh);
    // A second camera over part of the screen, clearing its part after the world is drawn.
    Camera* inset = PixelCamera("Inset", 1.0f, CameraClearFlags::SolidColor);
    // Covers a quarter of the screen, so the world's picture stays visible around it.
    inset->SetRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
    inset->SetBackgroundColor(Color(0.5f, 0.1f, 0.1f, 1.0f));
    inset->SetCullingMask(1 << 5);
    GameObject* insetShape = GameObject::Create("InsetShape");
    insetShape->SetLayer(5);
    insetShape->AddComponent<MeshRenderer>();
    insetShape->AddComponent<MeshFilter>()->SetSharedMesh(meshOf(40.0f, 30.0f, {0, 255, 255, 255}));

    Picture("Stripes", 4, 4, [](int x, int y) { return Color32(static_cast<std::uint8_t>(60 * x), 90, static_cast<std::uint8_t>(60 * y), 160); });
    auto canvas = Canvas();
    Place(canvas, "Backdrop", 0, 0, Width, Height).AddImage(Color::white(), "Stripes");
    auto box = Place(canvas, "Box", 4, 4, 8, 8);
    box.AddImage(Color(1.0f, 0.0f, 0.0f, 0.6f));
    auto viewport = Place(canvas, "Viewport", 40, 2, 16, 12);
    viewport.Add<ui::RectMask2D>();
    Place(viewport, "Inside", -4, -4, 10, 10).AddImage(Color::green());
    // A canvas of its own, so the veil can change while everything in the first canvas stands
    // still.
    auto cover = Canvas("Cover");
    ui::Image* veil = Place(cover, "Veil", 0, 0, Width, Height).AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));

    // A second renderer draws the expected picture. Making the tested one forget its last frame,
    // as the test above does, would also disturb the kept scene that is being checked here.
    SceneRenderer reference;
    RenderTexture expected(Width, Height);
    auto check = [&](const std::string& step, bool fromBase) {
        const RenderTexture& frame = Frame();
        EXPECT_EQ(RenderSystem::renderer().startedFromBase(), fromBase) << step;
        reference.RenderScreen(expected);
        int differ = 0;
        for (int i = 0; i < Width * Height; ++i) differ += frame.pixels()[i] != expected.pixels()[i];
        EXPECT_EQ(differ, 0) << step;
    };
    check("the first frame", false);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool fromBase;
    };
    // The callback runs after this call has returned, so alpha is captured by value; the veil
    // outlives the table and is captured by reference.
    const auto fade = [&](float alpha) { return [&veil, alpha] { veil->SetColor(Color(0.0f, 0.0f, 0.0f, alpha)); }; };
    const auto glowAlpha = [&](std::uint8_t alpha) {
        return [&glowMesh, alpha] {
            // The colours are changed inside the shared mesh without setting it again, so the
            // renderer has to notice the new contents by itself.
            for (Color32& c : glowMesh->colors) c.a = alpha;
        };
    };
    // The order matters, as each flag depends on the frames before it. A change at a new depth
    // gives false while the scene below is being kept, and the next change at that depth gives
    // true. Moving the box costs two such frames: the one with the move and the one that keeps the
    // scene anew. A frame without changes starts from nothing but does not lose the kept scene, so
    // the fade after it gives true. The glow needs a lower base, which then also serves when veil
    // and glow change together.
    const std::vector<Step> steps = {
        {"the fade begins: the scene below is kept", fade(0.2f), false},
        {"the fade goes on over the kept scene", fade(0.4f), true},
        {"and on", fade(0.6f), true},
        {"a box moves below the fade", [&] { box.rectTransform()->SetAnchoredPosition({20, 24}); }, false},
        {"the fade goes on: the scene is kept again", fade(0.7f), false},
        {"and over it", fade(0.8f), true},
        {"nothing changes", [] {}, false},
        {"the fade goes back", fade(0.3f), true},
        {"the world's glow fades, under the inset's clear", glowAlpha(120), false},
        {"and on, the inset cleared over the kept world", glowAlpha(200), true},
        {"the veil and the glow both change", [&] { fade(0.5f)(); glowAlpha(90)(); }, true},
        {"the world's first shape moves: nothing below stands still", [&] { shape->transform()->SetPosition(Vector3(1.0f, 2.0f, 0.0f)); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        check(step.what, step.fromBase);
    }
}

TEST_F(ChangedAreasTest, WhatMovesUnderAnOpaquePageIsNotDrawnAndTheFrameMatchesAWholeRender) {
    Camera* camera = PixelCamera("Main", 0.0f, CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    Picture("Stripes", 4, 4, [](int x, int y) { return Color32(static_cast<std::uint8_t>(60 * x), 90, static_cast<std::uint8_t>(60 * y), 160); });
    auto scene = Canvas();
    Place(scene, "Backdrop", 0, 0, Width, Height).AddImage(Color::white(), "Stripes");
    auto box = Place(scene, "Box", 4, 4, 8, 8);
    box.AddImage(Color(1.0f, 0.0f, 0.0f, 0.6f));
    auto page = Canvas("Page");
    // Half see-through at first, so the box below counts; the later steps change only this alpha
    // to hide the scene or show it.
    ui::Image* sheet = Place(page, "Sheet", 0, 0, Width, Height).AddImage(Color(0.9f, 0.9f, 0.8f, 0.5f));
    auto badge = Place(page, "Badge", 30, 20, 6, 6);
    ui::Image* badgeImage = badge.AddImage(Color::green());

    SceneRenderer reference;
    RenderTexture expected(Width, Height);
    const auto matches = [&](const std::string& step) {
        const RenderTexture& frame = Frame();
        reference.RenderScreen(expected);
        int differ = 0;
        for (int i = 0; i < Width * Height; ++i) differ += frame.pixels()[i] != expected.pixels()[i];
        EXPECT_EQ(differ, 0) << step;
        // Still the tested renderer's areas, because the reference is a separate renderer.
        return ChangedPixels();
    };
    const long long screen = static_cast<long long>(Width) * Height;
    int step = 0;
    // The x runs 13, 20, 27, 34, 6 and round again, so each call really moves the box.
    const auto moveBox = [&] { box.rectTransform()->SetAnchoredPosition({static_cast<float>(6 + 7 * (++step % 5)), 10}); };
    matches("the page half see-through over the scene");
    moveBox();
    EXPECT_GT(matches("the box moves under the see-through page"), 0);
    sheet->SetColor(Color(0.9f, 0.9f, 0.8f, 1.0f));
    // The sheet covers the screen, so its new alpha touches every pixel.
    EXPECT_EQ(matches("the page turns opaque"), screen);
    moveBox();
    // The box has moved, but nothing of it can be seen, so no pixel is drawn.
    EXPECT_EQ(matches("the box moves under the opaque page"), 0);
    moveBox();
    badgeImage->SetColor(Color::blue());
    // Just the badge, 6 * 6 = 36 pixels; the hidden box adds nothing.
    EXPECT_EQ(matches("the badge changes while the box moves under the page"), 36);
    moveBox();
    sheet->SetColor(Color(0.9f, 0.9f, 0.8f, 0.7f));
    // The box has moved three times unseen. The pixel comparison makes sure it appears at its
    // latest place and not where it was last drawn.
    EXPECT_EQ(matches("the page fades: the box shows where it has moved to"), screen);
    moveBox();
    sheet->SetColor(Color(0.9f, 0.9f, 0.8f, 1.0f));
    matches("opaque again");
    moveBox();
    page.gameObject()->SetActive(false);
    EXPECT_EQ(matches("the page goes: the scene is drawn as it now stands"), screen);
}

TEST_F(ChangedAreasTest, AFrameDrawnOverByHandIsDrawnWholeNext) {
    auto canvas = Canvas();
    Place(canvas, "Box", 4, 4, 8, 8).AddImage(Color::red());
    Frame();
    // The first frame draws everything; the second finds the same scene and draws nothing, which
    // is the starting point this test needs.
    Frame();
    EXPECT_TRUE(RenderSystem::renderer().changedAreas().empty());
    // A camera told to render onto the screen by the app's code.
    Camera* camera = PixelCamera("ByHand", 0.0f, CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::blue());
    camera->Render();
    // With the camera off, the scene is again the one of the last frame. Comparing scenes alone
    // would find nothing to draw and leave the blue on the screen.
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(ExpectWholePicture("after the camera"), Width * Height);
}

// Scissors limit the pixels drawn and nothing else: inside them a draw gives what it gives
// without, outside them the target keeps its pixels.
TEST(RasterizerScissorsTest, DrawsInsideAsWithoutAndLeavesTheRest) {
    constexpr int W = 40, H = 30;
    // Two areas that do not touch, so the pixels between them must stay as they were as well.
    const std::vector<PixelRect> scissors = {{3, 2, 17, 11}, {20, 12, 37, 29}};
    std::vector<std::uint32_t> art(8 * 8);
    // Each pixel of the art differs from the others. The largest value, 63 * 3 = 189, still fits
    // in its byte.
    for (int i = 0; i < 64; ++i) art[static_cast<size_t>(i)] = 0x80000000u | static_cast<std::uint32_t>(i * 3) << 8;
    const ImageSource image{art.data(), nullptr, 8, 8, 8, 1};
    // Corners between pixels and a shape that crosses the scissors' borders, so partly covered
    // edges and cut rows are both tried.
    const std::vector<RasterVertex> shape = {{1.3f, 0.7f}, {38.2f, 4.4f}, {30.5f, 28.9f}, {4.1f, 26.0f}};
    const std::vector<int> quad = {0, 1, 2, 2, 3, 0};
    struct Draw {
        const char* what;
        std::function<void(Rasterizer&)> draw;
    };
    // Clearing and closing a layer are included because they too write to the target and must keep
    // to the scissors.
    const std::vector<Draw> draws = {
        {"anti-aliased fill", [&](Rasterizer& r) { r.FillTriangles(shape, quad, 0xC0206080u); }},
        {"stretched picture", [&](Rasterizer& r) { r.DrawImage(image, 2.5f, 1.5f, 35.2f, 27.8f, 0, 0, 1, 1, 0xFFFFFFFFu); }},
        {"shaded triangles", [&](Rasterizer& r) { r.DrawTriangles(shape, quad); }},
        {"clear", [&](Rasterizer& r) { r.Clear(0xFF00FF00u); }},
        {"layer", [&](Rasterizer& r) {
             r.BeginLayer();
             r.FillRect(0, 0, 25, 25, 0x80808080u);
             r.EndLayer(nullptr);
         }},
    };
    for (const Draw& d : draws) {
        // Both targets start with the same colour, so a pixel outside the scissors can be checked
        // against that value.
        std::vector<std::uint32_t> whole(W * H, 0xFF102030u), part(W * H, 0xFF102030u);
        // New rasterizers for every draw, so no scissors or layer carry over from the one before.
        Rasterizer a, b;
        a.SetTarget(whole.data(), W, H);
        b.SetTarget(part.data(), W, H);
        b.SetScissors(scissors);
        d.draw(a);
        d.draw(b);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                bool in = false;
                // The upper limits are exclusive: with {3, 2, 17, 11} column 16 is inside and
                // column 17 is not.
                for (const PixelRect& s : scissors) in = in || (x >= s.x0 && x < s.x1 && y >= s.y0 && y < s.y1);
                const std::size_t i = static_cast<std::size_t>(y * W + x);
                // Stops the test at the first wrong pixel; otherwise one fault could report up to
                // 1200 of them.
                ASSERT_EQ(part[i], in ? whole[i] : 0xFF102030u) << d.what << " at " << x << "," << y;
            }
        }
    }
}

TEST(DrawRecordingTest, OnlyTheOpsThatDifferNameTheirPixels) {
    std::vector<std::uint32_t> pixels(40 * 30, 0);
    Rasterizer r;
    r.SetTarget(pixels.data(), 40, 30);
    // Records the same operations each time, apart from the place of the green square and one
    // optional square added before the last operation.
    auto record = [&](float moved, bool extra) {
        DrawRecording recording;
        r.SetRecording(&recording);
        r.Clear(0xFF000000u);
        r.FillRect(1, 1, 5, 5, 0xFFFF0000u);
        r.FillRect(moved, 10, moved + 4, 14, 0xFF00FF00u);
        if (extra) r.FillRect(30, 20, 34, 24, 0xFF0000FFu);
        r.FillRect(20, 1, 24, 5, 0xFFFFFFFFu);
        // The recording is a local that is about to be returned, so the rasterizer must let go of
        // its address first.
        r.SetRecording(nullptr);
        return recording;
    };
    // Recording draws nothing.
    EXPECT_EQ(pixels[0], 0u);
    const DrawRecording first = record(10, false);
    std::vector<PixelRect> changed;
    DrawRecording::Differences(first, record(10, false), changed);
    EXPECT_TRUE(changed.empty());
    DrawRecording::Differences(first, record(12, false), changed);
    // Both places are named: the old one has to be painted over and the new one drawn. They
    // overlap in columns 12 and 13 and are still given as two areas.
    EXPECT_EQ(changed, (std::vector<PixelRect>{{10, 10, 14, 14}, {12, 10, 16, 14}}));
    // An op more: those around it still match from either end.
    DrawRecording::Differences(first, record(10, true), changed);
    // The first three operations match from the start and the white square from the end, so only
    // the added one is left. Compared by position alone, the white square would differ as well.
    // The two areas of the previous call are gone, so each call replaces the list.
    EXPECT_EQ(changed, (std::vector<PixelRect>{{30, 20, 34, 24}}));
}

}  // namespace
}  // namespace engine::render::test
