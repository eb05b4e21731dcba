/*
 * Tests the painting system from single-texel arithmetic up to strokes made by drawers. A brush
 * (PaintProperties) describes the stamp and its mode; a Painting applies it to a CPU copy of the
 * pixels, and changed blocks reach the texture when the frame ends, so tests step a frame before
 * reading texels. Statistics observers hear of pixels during the draw call itself. Touch and
 * on-call drawers turn pointer positions or a draw point's ray into such calls, and the static
 * drawer manager decides which drawer holds an id. Helpers build textures, brushes and canvases,
 * so the expected coordinates can be worked out by hand.
 */
#include "TBFramework/painting/Painting.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/painting/HSBColorModel.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/PaintingDrawerManager.h"
#include "TBFramework/painting/PaintingDrawerOnCall.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "TBFramework/painting/PaintingUtils.h"
#include "TBFramework/painting/RainbowColorProvider.h"
#include "TBFramework/painting/TextureUpdater.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/testing/EngineTest.h"

namespace TB::Painting {
namespace {

using engine::Color32;
using engine::Vector2;

// Both sides are cast to size_t before multiplying, so the texel count is worked out in the
// vector's own size type instead of int.
std::shared_ptr<engine::Texture2D> Solid(int w, int h, Color32 color, const std::string& name = "") {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), color));
    texture->SetName(name);
    return texture;
}

class PaintingTest : public engine::testing::EngineTest {
protected:
    // Without a stamp the brush gets a single clear texel, which is enough for a fill or where a
    // test sets its own stamp later. The returned pointer belongs to the game object, not to the
    // caller.
    PaintProperties* Brush(DrawingType type, std::shared_ptr<engine::Texture2D> stamp = nullptr) {
        auto* go = engine::GameObject::Create("brush");
        auto* brush = go->AddComponent<PaintProperties>();
        brush->SetDrawingType(type);
        if (stamp)
            brush->Initialize(*stamp);
        else
            brush->SetUpStamp(*Solid(1, 1, {0, 0, 0, 0}));
        return brush;
    }

    // A painting over a texture of its own, on a quad from (-0.5, -0.5) to (0.5, 0.5).
    Painting* Canvas(std::shared_ptr<engine::Texture2D> texture, float size = 1.0f) {
        auto* go = engine::GameObject::Create("canvas");
        // The quad is one unit wide, so size is its width in world units. A 64-texel texture at
        // size 4 has 16 texels to a unit.
        go->transform()->SetLocalScale({size, size, 1});
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>();
        // The collider gives a pointer's or draw point's ray a surface to hit; tests that call the
        // painting directly don't depend on it.
        go->AddComponent<engine::MeshCollider>();
        auto* painting = go->AddComponent<Painting>();
        // Only this function's shared_ptr is moved. Callers keep their own pointer to the same
        // texture and read the painted result through it.
        painting->Initialize(TextureLoader::LoadNativeTexture(std::move(texture)), false, "_MainTex");
        return painting;
    }
};

// One pixel through the updater: every drawing type's arithmetic.
struct PixelCase {
    const char* name;
    DrawingType type;
    bool alphaBlend;
    bool drawOnEmpty;
    // One bit per channel: 1 paints red alone and 15 paints all four.
    int channelMask;
    bool custom;
    // Used only when custom is true. Kept as bytes so that a row isn't affected by the conversion
    // from float colours.
    Color32 customBytes;
    Color32 stamp;
    Color32 setUp;    // what the texture held when it was set up
    Color32 current;  // what it holds now
    Color32 expected;
};

class PixelArithmetic : public PaintingTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelArithmetic, GivesTheExpectedBytes) {
    const PixelCase& c = GetParam();
    auto* brush = Brush(c.type, Solid(1, 1, c.stamp));
    brush->SetAlphaBlend(c.alphaBlend);
    brush->SetDrawOnEmpty(c.drawOnEmpty);
    brush->SetChannelMask(c.channelMask);
    // The flag is set first and the bytes are then written directly, so the exact values of the
    // row reach the updater.
    brush->SetCustomColor(c.custom);
    brush->CustomR = c.customBytes.r;
    brush->CustomG = c.customBytes.g;
    brush->CustomB = c.customBytes.b;
    brush->CustomA = c.customBytes.a;
    // The updater is built from the set-up bytes, which Restore later paints back. The next line
    // replaces only the current texels, so the original and the present state can differ within
    // one row.
    TextureUpdater updater({c.setUp.r, c.setUp.g, c.setUp.b, c.setUp.a}, 1, 1, false);
    updater.TexturePixels() = {c.current.r, c.current.g, c.current.b, c.current.a};
    updater.Draw({brush->StampPixels().data(), 1, 0, 0}, 0, 0, 1, 1, *brush);
    const auto& p = updater.TexturePixels();
    EXPECT_EQ(Color32(p[0], p[1], p[2], p[3]), c.expected) << c.name;
}

// Clear black, used to fill columns that have no effect on a row's result.
constexpr Color32 None{0, 0, 0, 0};
// Rows follow the field order of PixelCase. Blended fill with alpha 51 weighs 51/255 = 0.2: 200 ×
// 0.8 = 160, 100 × 0.8 = 80 and 255 × 0.2 = 51. Blended cut-out subtracts the stamp's alpha, 255 -
// 100 = 155, while unblended cut-out clears the texel even for a stamp alpha of 1. Drawing over
// without blending writes alpha 255 whatever the stamp or custom alpha, but a fill writes the
// custom alpha itself. With drawing on empty off, a texel of alpha 0 stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Painter, PixelArithmetic,
    ::testing::Values(
        // 128/255 × 0 + 127/255 × 200 = 99.6, truncated; alpha 200 + 128 clamps.
        PixelCase{"over blended", DrawingType::DrawOver, true, true, 15, false, None, {0, 0, 0, 128}, None, {200, 0, 0, 200}, {99, 0, 0, 255}},
        PixelCase{"over, stamp alpha 0", DrawingType::DrawOver, true, true, 15, false, None, {9, 9, 9, 0}, None, {1, 2, 3, 4}, {1, 2, 3, 4}},
        PixelCase{"over, red only", DrawingType::DrawOver, true, true, 1, false, None, {0, 0, 0, 255}, None, {50, 60, 70, 80}, {0, 60, 70, 80}},
        PixelCase{"over blended, custom", DrawingType::DrawOver, true, true, 15, true, {255, 255, 255, 255}, {0, 0, 0, 255}, None, {0, 0, 0, 0}, {255, 255, 255, 255}},
        PixelCase{"over unblended", DrawingType::DrawOver, false, true, 15, false, None, {10, 20, 30, 1}, None, {0, 0, 0, 0}, {10, 20, 30, 255}},
        PixelCase{"over unblended, not on empty", DrawingType::DrawOver, false, false, 15, false, None, {10, 20, 30, 255}, None, {5, 5, 5, 0}, {5, 5, 5, 0}},
        PixelCase{"stamp as over", DrawingType::Stamp, false, true, 15, true, {1, 2, 3, 4}, {0, 0, 0, 255}, None, {9, 9, 9, 9}, {1, 2, 3, 255}},
        PixelCase{"cut out blended", DrawingType::CutOut, true, true, 15, false, None, {0, 0, 0, 100}, None, {10, 20, 30, 255}, {10, 20, 30, 155}},
        PixelCase{"cut out unblended", DrawingType::CutOut, false, true, 15, false, None, {0, 0, 0, 1}, None, {10, 20, 30, 255}, {10, 20, 30, 0}},
        PixelCase{"restore unblended", DrawingType::Restore, false, true, 15, false, None, {0, 0, 0, 255}, {100, 150, 200, 255}, {0, 0, 0, 0}, {100, 150, 200, 255}},
        // 128/255 × 100 = 50.2 rounds to 50; alpha 128/255 × 255 = 128.
        PixelCase{"restore blended", DrawingType::Restore, true, true, 15, false, None, {0, 0, 0, 128}, {100, 100, 100, 255}, {0, 0, 0, 0}, {50, 50, 50, 128}},
        PixelCase{"fill blended", DrawingType::Fill, true, true, 15, true, {0, 0, 255, 51}, None, None, {200, 100, 0, 255}, {160, 80, 51, 255}},
        PixelCase{"fill unblended", DrawingType::Fill, false, true, 15, true, {1, 2, 3, 4}, None, None, {200, 100, 0, 0}, {1, 2, 3, 4}},
        PixelCase{"fill unblended, not on empty", DrawingType::Fill, false, false, 15, true, {1, 2, 3, 4}, None, None, {200, 100, 0, 0}, {200, 100, 0, 0}}));

TEST_F(PaintingTest, CustomColourAndByteRounding) {
    auto* brush = Brush(DrawingType::DrawOver);
    // 0.5 × 255 = 127.5, a tie that goes to the even 128. The alpha of 2.0 lies out of range and
    // is clamped to 255.
    brush->SetCustomColor(true, engine::Color(0.5f, 1.0f, 0.0f, 2.0f));
    EXPECT_EQ(brush->CustomR, 128);
    EXPECT_EQ(brush->CustomG, 255);
    EXPECT_EQ(brush->CustomB, 0);
    EXPECT_EQ(brush->CustomA, 255);
    EXPECT_EQ(Utils::ClampByte(2.5f), 2);  // ties to even
    EXPECT_EQ(Utils::ClampByte(3.5f), 4);
    EXPECT_EQ(Utils::ClampByte(-3), 0);
    EXPECT_EQ(Utils::ClampByte(300), 255);
}

TEST_F(PaintingTest, RainbowColoursRunRoundTheCircle) {
    struct Case {
        float hue;
        Color32 bytes;
    };
    // 360 is accepted and gives the same red as 0. At hue 90 the half-strength red is 127, not
    // 128.
    for (const Case& c : {Case{0, {255, 0, 0, 255}}, Case{90, {127, 255, 0, 255}}, Case{180, {0, 255, 255, 255}},
                          Case{360, {255, 0, 0, 255}}}) {
        const engine::Color color = HSBColorModel::FromAhsb(255, c.hue, 1, 0.5f);
        // Painted without blending, × 256 gives the same bytes back.
        const Color32 painted(Utils::ClampByte(color.r * 256), Utils::ClampByte(color.g * 256), Utils::ClampByte(color.b * 256), 255);
        EXPECT_EQ(painted, c.bytes) << c.hue;
    }
    // With saturation 0 the three channels are equal, and the alpha byte of 10 comes through
    // unchanged.
    EXPECT_EQ(Color32(HSBColorModel::FromAhsb(10, 0, 0, 0.5f)), Color32(127, 127, 127, 10));
    // Each call goes just past one limit. The values 255, 360 and 1 themselves were accepted in
    // the loop above.
    EXPECT_THROW(HSBColorModel::FromAhsb(256, 0, 1, 0.5f), std::out_of_range);
    EXPECT_THROW(HSBColorModel::FromAhsb(255, 361, 1, 0.5f), std::out_of_range);
    EXPECT_THROW(HSBColorModel::FromAhsb(255, 0, 1.5f, 0.5f), std::out_of_range);

    RainbowColorProvider rainbow;
    // The argument is added to the position: 0.25 + 0.75 gives exactly 1, and a further 0.5 makes
    // 1.5, which wraps to 0.5. The first two steps have exact float values, so the sum really
    // lands on 1.
    rainbow.GetRainbowColors(0.25f);
    EXPECT_FLOAT_EQ(rainbow.Position(), 0.25f);
    rainbow.GetRainbowColors(0.75f);
    EXPECT_FLOAT_EQ(rainbow.Position(), 1.0f);  // exactly 1 is kept
    rainbow.GetRainbowColors(0.5f);
    EXPECT_FLOAT_EQ(rainbow.Position(), 0.5f);
}

// Counts what an observer hears.
struct Observer : IModifyTextureStatistic {
    // starts and finishes count draw calls, records and updates count texels. xs keeps the x of
    // each recorded texel in drawing order, which shows where a stroke placed its stamps.
    int starts = 0, finishes = 0, records = 0, updates = 0;
    std::vector<int> xs;
    void RecordPixel(Color32, Color32, int x, int) override {
        ++records;
        xs.push_back(x);
    }
    void UpdatePixel(Color32) override { ++updates; }
    void StartDrawCall() override { ++starts; }
    void FinishDrawCall() override { ++finishes; }
};

TEST_F(PaintingTest, StampsArePlacedOnThePointAndClippedAtTheEdges) {
    // A 9 × 9 stamp whose first column is clear: placed with column 1 on the left edge, every
    // covered column is painted.
    auto stamp = Solid(9, 9, {255, 255, 255, 255});
    for (int y = 0; y < 9; ++y) stamp->SetPixel(0, y, {0, 0, 0, 0});
    auto* brush = Brush(DrawingType::DrawOver, stamp);
    // Without blending a clear stamp texel leaves its target untouched and a solid one replaces
    // it, so a red value of 255 marks exactly the painted texels.
    brush->SetAlphaBlend(false);
    auto texture = Solid(32, 32, {0, 0, 0, 255});
    Painting* painting = Canvas(texture);
    // The point falls in texel (3, 20) and a 9-wide stamp reaches 4 to each side. That covers x
    // from -1 to 7, where the clear column at -1 is clipped, and y from 16 to 24.
    painting->StartDrawing(1, {3.7f, 20.2f}, *brush);
    Step();
    // The starting values lie outside the 32 × 32 texture, so a run that paints nothing fails the
    // checks below.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (texture->GetPixel(x, y).r == 255) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 7);
    EXPECT_EQ(minY, 16);
    EXPECT_EQ(maxY, 24);

    // An even stamp: 5 pixels left of the point, 5 from it rightwards.
    Observer observer;
    painting->RegisterStatistic(&observer);
    brush->SetUpStamp(*Solid(10, 1, {1, 1, 1, 255}));
    // No frame is stepped here, since the observer is told during the call. 20 - 5 = 15 is the
    // first texel and 24 the last.
    painting->StartDrawing(2, {20.0f, 5.0f}, *brush);
    ASSERT_EQ(observer.xs.size(), 10u);
    EXPECT_EQ(observer.xs.front(), 15);
    EXPECT_EQ(observer.xs.back(), 24);
    EXPECT_EQ(observer.starts, 1);
    EXPECT_EQ(observer.finishes, 1);
    EXPECT_EQ(observer.updates, 10);
}

TEST_F(PaintingTest, StrokesAreSmoothedAndRepeatedPointsIgnored) {
    auto* brush = Brush(DrawingType::DrawOver, Solid(1, 1, {9, 9, 9, 255}));
    Painting* painting = Canvas(Solid(64, 4, {0, 0, 0, 255}));
    Observer observer;
    painting->RegisterStatistic(&observer);
    painting->StartDrawing(7, {0, 0}, *brush);
    // Three steps divide the way from 0 to 30 into 10, 20 and 30. Together with the start that
    // makes four draw calls of one texel each.
    painting->Draw(7, {30, 0}, *brush);
    EXPECT_EQ(observer.xs, (std::vector<int>{0, 10, 20, 30}));  // smoothness 3: the start is not repeated
    painting->Draw(7, {30, 0}, *brush);
    EXPECT_EQ(observer.starts, 4);  // the same point again draws nothing
    // Id 8 has no earlier point, so there is no way to smooth and a single stamp is drawn.
    painting->Draw(8, {30, 0}, *brush);
    EXPECT_EQ(observer.starts, 5);  // another id at that point draws
    brush->SetDrawLine(false);
    // With line drawing off, the gap from 30 to 40 isn't filled in: one more call, at 40 itself.
    painting->Draw(7, {40, 0}, *brush);
    EXPECT_EQ(observer.xs.back(), 40);
    EXPECT_EQ(observer.starts, 6);

    Observer second;
    // A painting tells one observer at a time, so the first one's count stays at 6 from here on.
    painting->RegisterStatistic(&second);  // replaces the first
    painting->StopDrawing(7);
    painting->StartDrawing(7, {1, 1}, *brush);
    EXPECT_EQ(observer.starts, 6);
    EXPECT_EQ(second.starts, 1);
    painting->UnregisterStatistic(&observer);  // not the registered one: no effect
    painting->StartDrawing(7, {2, 1}, *brush);
    EXPECT_EQ(second.starts, 2);
}

TEST_F(PaintingTest, ChangedBlocksAreUploadedOncePerFrame) {
    auto* brush = Brush(DrawingType::DrawOver, Solid(4, 4, {255, 0, 0, 255}));
    auto texture = Solid(64, 64, {0, 0, 0, 255});
    Painting* painting = Canvas(texture);
    // Asked for before drawing, so the later check covers updating an existing copy by blocks and
    // not the making of a new one.
    texture->premultiplied();  // the renderer's copy is made
    const auto version = texture->version();
    // Id 1 draws twice and id 2 once, yet only two uploads are expected, because the changes of
    // one id are gathered into one block.
    painting->StartDrawing(1, {10, 10}, *brush);
    painting->Draw(1, {20, 10}, *brush);
    painting->StartDrawing(2, {50, 50}, *brush);
    EXPECT_EQ(texture->GetPixel(10, 10), Color32(0, 0, 0, 255)) << "nothing reaches the texture before the frame ends";
    Step();
    EXPECT_EQ(texture->version(), version + 2) << "one upload per drawing id";
    EXPECT_EQ(texture->GetPixel(10, 10), Color32(255, 0, 0, 255));
    // A 4 × 4 stamp at (20, 10) covers x 18 to 21 and y 8 to 11, so this is its last texel.
    EXPECT_EQ(texture->GetPixel(21, 11), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(50, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(30, 30), Color32(0, 0, 0, 255));
    // The renderer's copy followed the blocks alone.
    EXPECT_EQ(texture->premultiplied()[static_cast<size_t>(10 * 64 + 10)], engine::RenderTexture::Premultiply(Color32(255, 0, 0, 255)));
    Step();
    EXPECT_EQ(texture->version(), version + 2) << "no change, no upload";

    auto* fill = Brush(DrawingType::Fill);
    fill->SetCustomColor(true, engine::Color(0, 0, 1, 1));
    // A fill ignores the point it is given: started at (0, 0), it also colours the far corner (63,
    // 63).
    painting->StartDrawing(3, {0, 0}, *fill);
    Step();
    EXPECT_EQ(texture->version(), version + 3) << "a fill is one block";
    EXPECT_EQ(texture->GetPixel(63, 63), Color32(0, 0, 255, 255));
}

TEST_F(PaintingTest, HandlesAndLocks) {
    // Handles begin one above the lowest int and count upwards. The exact values hold only from a
    // fresh counter, so a handle taken earlier in this test would shift both.
    EXPECT_EQ(Utils::GetPaintingHandle(), -2147483647);
    EXPECT_EQ(Utils::GetPaintingHandle(), -2147483646);

    Painting* painting = Canvas(Solid(4, 4, {}));
    auto* a = engine::GameObject::Create("a")->AddComponent<PaintingDrawerOnTouch>();
    auto* b = engine::GameObject::Create("b")->AddComponent<PaintingDrawerOnTouch>();
    // The order of this list is the drawers' priority for locks, and the checks below depend on
    // it.
    painting->SetPaintingDrawers({a, b});
    EXPECT_TRUE(PaintingDrawerManager::TryLockId(7, b, painting));
    // b already holds the id here, but a drawer earlier in the list takes it over. b can't win it
    // back, nor can it release a lock it no longer holds.
    EXPECT_TRUE(PaintingDrawerManager::TryLockId(7, a, painting)) << "a comes first in the list";
    EXPECT_TRUE(PaintingDrawerManager::HasLockedId(7, a));
    EXPECT_FALSE(PaintingDrawerManager::TryLockId(7, b, painting));
    EXPECT_FALSE(PaintingDrawerManager::TryLockId(7, a, painting)) << "already the holder";
    EXPECT_FALSE(PaintingDrawerManager::TryUnlockId(7, b));
    EXPECT_TRUE(PaintingDrawerManager::TryUnlockId(7, a));
    EXPECT_FALSE(PaintingDrawerManager::IsLockedId(7));
}

TEST_F(PaintingTest, TouchDrawerPaintsWhereTheFingerGoes) {
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    cameraObject->SetTag("MainCamera");
    // Called for its effect alone, ahead of the first injected pointer event; the result isn't
    // used.
    TBCommon::TBInput::Instance();

    auto texture = Solid(64, 64, {255, 255, 255, 255});
    Painting* painting = Canvas(texture, 4.0f);
    auto* drawerObject = engine::GameObject::Create("drawer");
    auto* brush = drawerObject->AddComponent<PaintProperties>();
    brush->SetUpStamp(*Solid(8, 8, {255, 255, 255, 255}));
    brush->SetCustomColor(true, engine::Color(0, 0, 1, 1));
    auto* drawer = drawerObject->AddComponent<PaintingDrawerOnTouch>();
    // The brush has to be there before Initialize, since a drawer initialized without one stays
    // disabled.
    drawer->SetPaintProperties(brush);
    drawer->Initialize();
    painting->SetPaintingDrawers({drawer});

    // Turns a point on the quad's plane, z = 0, into the screen position a finger would have, so
    // the strokes can be written in world units.
    auto screen = [&](float x, float y) {
        const auto p = camera->WorldToScreenPoint({x, y, 0});
        return Vector2(p.x, p.y);
    };
    engine::Input::InjectPointerDown(0, screen(-1, 0));
    Step();
    // Each move gets its own frame, so the drawer sees the stroke as several short pieces rather
    // than one jump.
    for (float x : {-0.5f, 0.0f, 0.5f, 1.0f}) {
        engine::Input::InjectPointerMove(0, screen(x, 0));
        Step();
    }
    engine::Input::InjectPointerUp(0);
    Step();
    // World x -1..1 is texels 16..48 of the 4-unit quad; the row through the middle is blue.
    for (int x : {16, 32, 48}) EXPECT_EQ(texture->GetPixel(x, 32), Color32(0, 0, 255, 255)) << x;
    EXPECT_EQ(texture->GetPixel(4, 32), Color32(255, 255, 255, 255));
    // The stroke runs along row 32 with a stamp 8 texels high, so row 50 is well clear of it.
    EXPECT_EQ(texture->GetPixel(32, 50), Color32(255, 255, 255, 255));
    EXPECT_TRUE(PaintingDrawerManager::LockedIds().empty()) << "the stroke's lock ends with it";

    // A stamp brush applies once, at touch down.
    brush->SetDrawingType(DrawingType::Stamp);
    brush->SetCustomColor(true, engine::Color(1, 0, 0, 1));
    engine::Input::InjectPointerDown(0, screen(-1, -1));
    Step();
    // The finger moves to world (1, -1), which is texel (48, 16). That texel has to stay white
    // even though the pointer is still down.
    engine::Input::InjectPointerMove(0, screen(1, -1));
    Step();
    engine::Input::InjectPointerUp(0);
    Step();
    EXPECT_EQ(texture->GetPixel(16, 16), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(48, 16), Color32(255, 255, 255, 255));
}

TEST_F(PaintingTest, DrawerWithoutBrushNeverPaints) {
    auto* drawer = engine::GameObject::Create("lonely")->AddComponent<PaintingDrawerOnTouch>();
    // With no brush assigned, Initialize must not throw or enable the drawer; it logs a message
    // that names the game object.
    drawer->Initialize();
    EXPECT_FALSE(drawer->IsEnabled());
    EXPECT_TRUE(log().Contains("No paint-properties assigned to painting drawer : lonely"));
}

// The draw point's ray (along its forward axis, +z) paints where the point is, frame by frame,
// until told to stop; a single stamp paints once.
TEST_F(PaintingTest, CalledDrawerPaintsAlongItsDrawPointWhileTold) {
    auto texture = Solid(64, 64, {255, 255, 255, 255});
    Painting* painting = Canvas(texture, 4.0f);
    auto* drawerObject = engine::GameObject::Create("drawer");
    auto* brush = drawerObject->AddComponent<PaintProperties>();
    brush->SetUpStamp(*Solid(4, 4, {255, 255, 255, 255}));
    brush->SetCustomColor(true, engine::Color(0, 1, 0, 1));
    auto* point = engine::GameObject::Create("point");
    // Placed in front of the quad at z = -5, so its forward ray meets the canvas at z = 0. World x
    // = -1 is texel 32 - 16 = 16.
    point->transform()->SetPosition({-1, 0, -5});
    auto* drawer = drawerObject->AddComponent<PaintingDrawerOnCall>();
    // Set before Initialize; otherwise the drawer uses its own transform as the draw point.
    drawer->_drawPoint = point->transform();
    drawer->SetPaintProperties(brush);
    drawer->Initialize();
    painting->SetPaintingDrawers({drawer});
    EXPECT_FALSE(drawer->IsPainting());

    drawer->StartPainting();
    EXPECT_TRUE(drawer->IsPainting());
    Step();
    for (float x : {-0.5f, 0.0f, 0.5f, 1.0f}) {
        point->transform()->SetPosition({x, 0, -5});
        Step();
    }
    drawer->StopPainting();
    EXPECT_FALSE(drawer->IsPainting());
    // The point is still over the canvas, at texel (48, 48), so a drawer that went on painting
    // would be noticed there.
    point->transform()->SetPosition({1, 1, -5});
    Step();
    for (int x : {16, 32, 48}) EXPECT_EQ(texture->GetPixel(x, 32), Color32(0, 255, 0, 255)) << x;
    EXPECT_EQ(texture->GetPixel(48, 48), Color32(255, 255, 255, 255)) << "nothing after the stop";
    EXPECT_TRUE(PaintingDrawerManager::LockedIds().empty());

    point->transform()->SetPosition({-1, -1, -5});
    // The frame after this call applies the stamp at texel (16, 16). The point then moves to (48,
    // 16), where a second frame must paint nothing.
    drawer->DrawSingle();
    Step();
    point->transform()->SetPosition({1, -1, -5});
    Step();
    EXPECT_EQ(texture->GetPixel(16, 16), Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel(48, 16), Color32(255, 255, 255, 255)) << "one stamp only";
}

// A stamp near the edge of one painting crosses onto its neighbour when the drawer samples
// around it: the neighbour is painted from its own edge, offset back to the stamp's middle.
TEST_F(PaintingTest, AMultiTextureStampCrossesOntoTheNeighbouringPainting) {
    for (const auto quality : {MultiTextureQuality::Off, MultiTextureQuality::Low, MultiTextureQuality::High}) {
        SCOPED_TRACE(static_cast<int>(quality));
        // Each quality starts in a fresh world, so paintings and locks of the previous round can't
        // take part.
        Restart();
        // Two paintings of 64 texels over 4 units each, side by side: left from -4 to 0, right from 0 to 4.
        auto leftTexture = Solid(64, 64, {255, 255, 255, 255});
        auto rightTexture = Solid(64, 64, {255, 255, 255, 255});
        Painting* left = Canvas(leftTexture, 4.0f);
        left->transform()->SetPosition({-2, 0, 0});
        Painting* right = Canvas(rightTexture, 4.0f);
        right->transform()->SetPosition({2, 0, 0});
        auto* drawerObject = engine::GameObject::Create("drawer");
        auto* brush = drawerObject->AddComponent<PaintProperties>();
        brush->SetUpStamp(*Solid(16, 16, {255, 255, 255, 255}));
        brush->SetCustomColor(true, engine::Color(0, 0, 1, 1));
        auto* point = engine::GameObject::Create("point");
        // A quarter of a unit (four texels) left of the seam.
        point->transform()->SetPosition({-0.25f, 0, -5});
        auto* drawer = drawerObject->AddComponent<PaintingDrawerOnCall>();
        drawer->_drawPoint = point->transform();
        // The sampling quality is chosen before Initialize, like the draw point and the brush.
        drawer->_multiTextureQuality = quality;
        drawer->SetPaintProperties(brush);
        drawer->Initialize();
        // Both paintings list the same drawer; a painting that doesn't list it isn't one it is set
        // up to paint.
        left->SetPaintingDrawers({drawer});
        right->SetPaintingDrawers({drawer});

        drawer->DrawSingle();
        Step();
        // Ends the drawing and runs one more frame before the texels are read.
        drawer->StopPainting();
        Step();
        const Color32 blue(0, 0, 255, 255), white(255, 255, 255, 255);
        // The stamp's middle is at texel 60 of the left painting: it covers 52 to 67.
        EXPECT_EQ(leftTexture->GetPixel(60, 32), blue);
        EXPECT_EQ(leftTexture->GetPixel(63, 32), blue);
        EXPECT_EQ(leftTexture->GetPixel(50, 32), white);
        // On the right painting the same stamp reaches texels 0 to 3, when it is sampled at all.
        const bool crosses = quality != MultiTextureQuality::Off;
        // With sampling off, the ray meets only the left painting, so the part of the stamp beyond
        // the seam is lost.
        EXPECT_EQ(rightTexture->GetPixel(1, 32), crosses ? blue : white);
        EXPECT_EQ(rightTexture->GetPixel(6, 32), white) << "no further than the stamp reaches";
        EXPECT_EQ(rightTexture->GetPixel(1, 50), white) << "only around the stroke";
    }
}

// A drawer set to draw on initialisation starts at once.
TEST_F(PaintingTest, CalledDrawerCanStartWhenInitialized) {
    auto* drawerObject = engine::GameObject::Create("drawer");
    auto* brush = drawerObject->AddComponent<PaintProperties>();
    brush->SetUpStamp(*Solid(4, 4, {255, 255, 255, 255}));
    auto* drawer = drawerObject->AddComponent<PaintingDrawerOnCall>();
    // Has to be set before Initialize, which reads it. Neither StartPainting nor a frame follows,
    // so painting must begin inside that call.
    drawer->_drawOnInitialized = true;
    drawer->SetPaintProperties(brush);
    drawer->Initialize();
    EXPECT_TRUE(drawer->IsPainting());
    EXPECT_EQ(drawer->_drawPoint.get(), drawerObject->transform()) << "its own transform by default";
}

}  // namespace
}  // namespace TB::Painting
