#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/runner/LayoutCheck.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using ::testing::HasSubstr;

// A world piece: a box in world units, centre and size.
struct Piece {
    const char* name;
    float x, y, width, height;
};

struct WorldCase {
    const char* what;
    std::vector<Piece> pieces;
    int problems;
    const char* problem;  // part of the one problem's line, when there is one
};

void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.what; }

// A 1280 x 800 screen: a world camera ten units high over x -8..8, y -5..5, taps reaching the
// world through it, and a scene's screen with one button at its top-left corner, over world
// x -7.4..-6.4, y 3.6..4.4 or so.
class LayoutCheckTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<WorldCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1280, 800);
        auto* camera = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->gameObject()->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
        const Core::UIOverlay screen = Core::UIOverlay::CreateForScene("Test");
        screen.KeepToCanvas();
        auto button = screen.canvas.Child("BackButton");
        button.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({110.0f, -90.0f}).Size({140.0f, 110.0f});
        button.AddButton("<", 36);
    }
    void Place(const Piece& piece) {
        auto* go = engine::GameObject::Create(piece.name);
        go->transform()->SetPosition({piece.x, piece.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({piece.width, piece.height});
        go->AddComponent<TBCommon::TBRaycastReceiver>();
    }
};

TEST_P(LayoutCheckTest, WorldPiecesLieUnderNoButtonAndCrossNoOtherPiece) {
    for (const Piece& piece : GetParam().pieces) Place(piece);
    RunFor(0.1f);
    int buttons = 0, pieces = 0;
    const auto problems = LayoutCheck::Problems(&buttons, &pieces);
    EXPECT_EQ(buttons, 1);
    ASSERT_EQ(static_cast<int>(problems.size()), GetParam().problems) << ::testing::PrintToString(problems);
    if (GetParam().problem) {
        EXPECT_THAT(problems.front(), HasSubstr(GetParam().problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCheckTest,
    ::testing::Values(
        WorldCase{"apart", {{"Left", -3.0f, 0.0f, 2.0f, 2.0f}, {"Right", 3.0f, 0.0f, 2.0f, 2.0f}}, 0, nullptr},
        // A sign whose middle is clear of the back button but whose edge runs under it.
        WorldCase{"under the button", {{"Sign", -5.6f, 4.0f, 2.0f, 1.0f}}, 1, "/Sign at"},
        WorldCase{"crossing", {{"Left", -0.5f, 0.0f, 2.0f, 2.0f}, {"Right", 1.2f, 0.8f, 2.0f, 2.0f}}, 1, "overlap"},
        // A card on a board that answers taps of its own: the card is the board's.
        WorldCase{"a card on its board", {{"Board", 0.0f, 0.0f, 8.0f, 6.0f}, {"Card", 1.0f, 0.0f, 1.0f, 1.0f}}, 0, nullptr},
        // Covered at its middle by the button, the piece takes no tap: nothing to check.
        WorldCase{"covered", {{"Hidden", -6.9f, 4.0f, 0.4f, 0.4f}}, 0, nullptr}),
    [](const ::testing::TestParamInfo<WorldCase>& info) {
        std::string name = info.param.what;
        std::string out;
        bool upper = true;
        for (const char c : name) {
            if (c == ' ') {
                upper = true;
                continue;
            }
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return out;
    });

// What is drawn over what, on a 1280 x 800 screen: a scene canvas in pixels, drawn by a camera at
// depth 0, with a backdrop and a "Play" button from (200, 200) to (400, 300), and the world in front of it,
// drawn by a camera at depth 1 whose units are 100 pixels with (0, 0) at the screen's corner.
struct CoverCase {
    const char* what;
    std::function<void(const engine::ui::UINode& scene)> arrange;
    const char* problem;  // the one problem's line begins so; none: no problem
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

// An image over the pixels from (x, y), w x h; `taps`: a raycast target.
engine::ui::UINode Box(const engine::ui::UINode& parent, const char* name, float x, float y, float w, float h, engine::Color color,
                       bool taps = true) {
    auto node = parent.Child(name);
    node.Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Pivot({0.0f, 0.0f}).Position({x, y}).Size({w, h});
    node.AddImage(color)->SetRaycastTarget(taps);
    return node;
}

engine::Camera* PixelCamera(const std::string& name, float depth) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(depth);
    camera->transform()->SetPosition({6.4f, 4.0f, -10.0f});
    return camera;
}

// A camera at `depth` and a pixel canvas it draws, kept to it or seeing the world as well.
engine::ui::UINode Overlay(const char* name, float depth, bool keptToCanvas = true) {
    auto* camera = PixelCamera(std::string(name) + "Camera", depth);
    auto canvas = engine::ui::UIBuilder::CreateCanvas(name, nullptr, camera);
    if (keptToCanvas) engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas);
    return canvas;
}

// A white sprite of the world over the pixels from (x, y), w x h.
void Sprite(const char* name, float x, float y, float w, float h) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({(x + w * 0.5f) / 100.0f, (y + h * 0.5f) / 100.0f, 0.0f});
    go->transform()->SetLocalScale({w, h, 1.0f});  // the one-pixel picture is a hundredth of a unit
    go->AddComponent<engine::SpriteRenderer>()->SetSprite("White");
}

class LayoutCoverTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<CoverCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1280, 800);
        engine::render::RenderSystem::Install(false);
        auto white = std::make_shared<engine::Texture2D>(1, 1);
        white->SetPixel(0, 0, engine::Color32(255, 255, 255, 255));
        engine::TextureCache::Register("White", white);
        // The scene's camera sees its canvas and the world, as a scene's does; the world camera
        // is in front of it.
        scene = Overlay("Scene", 0.0f, false);
        Box(scene, "Backdrop", 0, 0, 1280, 800, engine::Color(0.9f, 0.9f, 0.8f, 1.0f), false);
        Box(scene, "Play", 200, 200, 200, 100, engine::Color(0.2f, 0.6f, 0.3f, 1.0f)).Add<engine::ui::Button>();
        PixelCamera("WorldCamera", 1.0f)->SetCullingMask(1);
    }
    engine::ui::UINode scene;
};

TEST_P(LayoutCoverTest, WhatIsDrawnOverAButtonOrAScreenIsNamed) {
    GetParam().arrange(scene);
    RunFor(0.1f);
    const auto problems = LayoutCheck::Problems();
    if (!GetParam().problem) {
        EXPECT_THAT(problems, ::testing::IsEmpty());
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_THAT(problems.front(), ::testing::StartsWith(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCoverTest,
    ::testing::Values(
        CoverCase{"a decoration of the world over the button", [](const engine::ui::UINode&) { Sprite("Train", 140, 150, 120, 100); },
                  "/Scene/Play at (200, 200)-(400, 300) is covered by /Train (15% of it)"},
        CoverCase{"a decoration beside it", [](const engine::ui::UINode&) { Sprite("Train", 500, 150, 120, 120); }, nullptr},
        // A badge on the corner of a button in a group of its own, reaching past the button.
        CoverCase{"its own badge",
                  [](const engine::ui::UINode& scene) {
                      auto card = scene.Child("Card");
                      card.Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Pivot({0.0f, 0.0f}).Size({1280.0f, 800.0f});
                      Box(card, "Entry", 600, 200, 200, 100, engine::Color::blue()).Add<engine::ui::Button>();
                      Box(card, "Sticker", 770, 270, 50, 50, engine::Color::red(), false);
                  },
                  nullptr},
        // Another screen's bubble over the button's corner: a few per cent, still a cover.
        CoverCase{"a bubble of another screen over its corner",
                  [](const engine::ui::UINode&) {
                      Box(Overlay("News", 31.0f), "Bubble", 370, 100, 200, 120, engine::Color::white(), false);
                  },
                  "/Scene/Play at (200, 200)-(400, 300) is covered by /News/Bubble (3% of it)"},
        // A popup's dimming over the scene hides the button; a camera that sees the world as well
        // draws the crab again over the popup.
        CoverCase{"the world drawn again over a popup",
                  [](const engine::ui::UINode&) {
                      Sprite("Crab", 700, 500, 100, 100);
                      Box(Overlay("Popup", 50.0f), "Dim", 0, 0, 1280, 800, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
                      Overlay("Loose", 60.0f, false);
                  },
                  "/Crab lies over the screen of /Popup/Dim"},
        CoverCase{"a popup whose camera keeps to it",
                  [](const engine::ui::UINode&) {
                      Sprite("Crab", 700, 500, 100, 100);
                      Box(Overlay("Popup", 50.0f), "Dim", 0, 0, 1280, 800, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
                  },
                  nullptr},
        CoverCase{"the eye shield tinting everything",
                  [](const engine::ui::UINode&) {
                      Box(Overlay("Shield", 200.0f), "Tint", 0, 0, 1280, 800, engine::Color(1.0f, 0.78f, 0.2f, 0.16f), false);
                  },
                  nullptr},
        // A screen that is not drawn (its camera does not see it) but takes taps: the child sees
        // the scene and taps the unseen screen's button.
        CoverCase{"a screen that takes taps but is not drawn",
                  [](const engine::ui::UINode&) {
                      auto unseen = Overlay("Unseen", 60.0f);
                      unseen.gameObject()->SetLayer(0);  // not on the layer its camera sees
                      Box(unseen, "Enter", 600, 400, 200, 100, engine::Color::green()).Add<engine::ui::Button>();
                  },
                  "/Unseen/Enter at (600, 400)-(800, 500) takes taps but is not drawn: the screen shows /Scene/Backdrop there"},
        // A video that shows its controls when tapped anywhere, and its close button over it.
        CoverCase{"a full screen tap area under its own buttons",
                  [](const engine::ui::UINode&) {
                      auto player = Overlay("Player", 40.0f);
                      Box(player, "VideoArea", 0, 0, 1280, 800, engine::Color::black()).Add<engine::ui::Button>();
                      Box(player, "Close", 1160, 680, 100, 100, engine::Color::white()).Add<engine::ui::Button>();
                  },
                  nullptr},
        // An opaque page that takes no taps: the button hidden under it still answers them.
        CoverCase{"a page that lets taps through",
                  [](const engine::ui::UINode&) {
                      Box(Overlay("Page", 96.0f), "Background", 0, 0, 1280, 800, engine::Color::white(), false);
                  },
                  "/Scene/Play at (200, 200)-(400, 300) can be tapped through the screen of /Page/Background"}),
    [](const ::testing::TestParamInfo<CoverCase>& info) {
        std::string out;
        bool upper = true;
        for (const char c : std::string(info.param.what)) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                upper = true;
                continue;
            }
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return out;
    });

}  // namespace
}  // namespace TB::QL
