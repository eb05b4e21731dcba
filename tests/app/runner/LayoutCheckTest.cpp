#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/runner/LayoutCheck.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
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
    if (GetParam().problem) EXPECT_THAT(problems.front(), HasSubstr(GetParam().problem));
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

}  // namespace
}  // namespace TB::QL
