/*
 * Checks the components that fit panels, world objects, quads and grids to the screen. Tests set a
 * screen size and safe area, let the component react through Step or a direct call, and compare
 * the anchors, position or scale with numbers worked out by hand. SafeAreaTest shares one panel
 * under a scaler, WorldFittingTest an orthographic main camera, and CustomGridTest builds a new
 * grid on request. Tests that set no resolution count on a screen of 1920 x 1080.
 */
#include <gmock/gmock.h>

#include "TBFramework/common/Events/MonoEventHelper.h"
#include "TBFramework/common/Layout/AutoAnchorEdge.h"
#include "TBFramework/common/Layout/AutoFitScreen.h"
#include "TBFramework/common/Layout/AutoFitScreenByRatio.h"
#include "TBFramework/common/Layout/RenderQuadScaler.h"
#include "TBFramework/common/Layout/ScreenAlign.h"
#include "TBFramework/common/Layout/TBCustomGridLayoutGroup.h"
#include "TBFramework/common/Layout/TBSafeAreaScaler.h"
#include "TBFramework/common/Layout/TBSetCanvasBoundsIPhoneX.h"
#include "TBFramework/common/Layout/UguiSafeArea.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBuilder.h"

namespace TBCommon {
namespace {

using engine::Rect;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Compares with a tolerance because the anchors are quotients such as 60 / 1080, which float can't
// hold exactly.
void ExpectAnchors(const engine::RectTransform* rect, Vector2 min, Vector2 max) {
    EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-5f);
}

class SafeAreaTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UINode canvas = UIBuilder::CreateCanvas("Canvas");
        UINode area = canvas.Child("SafeArea").Stretch();
        scaler = area.Add<TBSafeAreaScaler>();
        panel = area.Child("Panel").Stretch().rectTransform();
        // The panel is a child of the scaler's object, but it is fitted because it is in
        // panelList.
        scaler->panelList.push_back(panel);
        Step();
    }
    // A 2400 x 1080 phone with a notch on the left and a bar at the bottom.
    static void NotchedScreen() {
        Screen::SetResolution(2400, 1080);
        // As fractions of the screen, the left edge is 120 / 2400 = 0.05 and the bottom 60 / 1080
        // = 0.056. The right and top edges reach 2400 and 1080, so the upper anchors stay at 1.
        Screen::SetSafeArea(Rect(120.0f, 60.0f, 2280.0f, 1020.0f));
    }
    TBSafeAreaScaler* scaler = nullptr;
    engine::RectTransform* panel = nullptr;
};

TEST_F(SafeAreaTest, PanelsFollowTheSafeAreaWhenTheScreenChanges) {
    NotchedScreen();
    Step();
    ExpectAnchors(panel, {0.05f, 60.0f / 1080.0f}, {1.0f, 1.0f});

    // The same area and size again leave the panels alone.
    panel->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    // The anchors set by hand act as a marker: if ForceUpdate wrote them again, they would go back
    // to 0.05 and 0.056.
    scaler->ForceUpdate();
    ExpectAnchors(panel, {0.2f, 0.2f}, {0.8f, 0.8f});
}

TEST_F(SafeAreaTest, OnAndroidFittingWaitsUntilSwitchedOnAndFillsTheScreenWhenSwitchedOff) {
    // The platform is set before the screen changes, so the notch is already met under the Android
    // rule and the panel stays full.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    NotchedScreen();
    Step();
    ExpectAnchors(panel, {0.0f, 0.0f}, {1.0f, 1.0f});

    // Both switches act within the call; no Step is needed before the anchors are read.
    scaler->EnableSafeAreaForAndroid();
    ExpectAnchors(panel, {0.05f, 60.0f / 1080.0f}, {1.0f, 1.0f});
    scaler->DisableSafeAreaForAndroid();
    ExpectAnchors(panel, {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(SafeAreaTest, TheObsoleteFormAnchorsToTheAreaItIsGivenAndSaysWhatToUse) {
    UINode node(scaler->gameObject());
    auto* obsolete = node.Add<TBSetCanvasBoundsIPhoneX>();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "This class is obsolote. Please, use TBSafeAreaScaler instead."));
    obsolete->panelList.push_back(panel);
    // This form takes its area from its own field and not from Screen: 960 of 2000 pixels gives
    // the right anchor 0.48.
    obsolete->currentsafeArea = Rect(0.0f, 0.0f, 960.0f, 1080.0f);
    // The new resolution is what makes both components fit the shared panel. The one that hears it
    // last leaves its anchors there.
    Screen::SetResolution(2000, 1080);
    Step();
    // The scaler added before it on the same object hears the change first.
    EXPECT_EQ(obsolete->lastSafeArea, obsolete->currentsafeArea);
    ExpectAnchors(panel, {0.0f, 0.0f}, {0.48f, 1.0f});
}

TEST_F(SafeAreaTest, UguiSafeAreaMovesByTheRightHandInset) {
    NotchedScreen();
    // This replaces the notched area. It ends at 2300 of 2400 pixels, an inset of 100 on the
    // right, so x goes from 10 to -90 and y stays 5.
    Screen::SetSafeArea(Rect(0.0f, 0.0f, 2300.0f, 1080.0f));
    UINode node = UIBuilder::CreateCanvas("Other").Child("Button").Position({10.0f, 5.0f});
    node.Add<UguiSafeArea>();
    EXPECT_EQ(node.rectTransform()->anchoredPosition(), Vector2(-90.0f, 5.0f));
}

TEST(AutoFitScreenTest, ViewportPointsStayInTheSafeAreaAndCloseInOnVeryWideScreens) {
    const Rect full(0.0f, 0.0f, 2400.0f, 1080.0f);
    // 2400 x 1080 is wider than 2.165 : 1, so the right edge moves in.
    EXPECT_NEAR(AutoFitScreen::FittedViewportPoint({1.0f, 0.5f}, full, 2400, 1080).x,
                0.5f + 0.5f * 2.165f / (2400.0f / 1080.0f), 1e-4f);
    // 1920 x 1080 is not: only the safe area clamps.
    const Vector2 clamped = AutoFitScreen::FittedViewportPoint({0.0f, 1.0f}, Rect(96.0f, 0.0f, 1824.0f, 1000.0f), 1920, 1080);
    // 1920 x 1080 is about 1.78 : 1. The left edge of the area is 96 / 1920 = 0.05 and its top
    // 1000 / 1080 = 0.926, so the corner point is pulled in on both axes.
    EXPECT_NEAR(clamped.x, 0.05f, 1e-5f);
    EXPECT_NEAR(clamped.y, 1000.0f / 1080.0f, 1e-5f);
}

class WorldFittingTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view. At 1920 x 1080 the view reaches 5 up and 5 *
        // 1920 / 1080 = 8.889 to the side.
        camera->SetOrthographicSize(5.0f);
    }
    engine::Camera* camera = nullptr;
};

TEST_F(WorldFittingTest, AutoFitScreenPinsToItsViewPositionAndFollowsScreenChanges) {
    TB::QL::Utils::MonoEventHelper::Initialize();
    Step();
    auto* object = engine::GameObject::Create("Badge");
    // The object stays inactive while it is set up, so the first placement already uses this
    // viewPosition and reaches the listener. Activating it places it at once, without a Step.
    object->SetActive(false);
    auto* fit = object->AddComponent<AutoFitScreen>();
    fit->viewPosition = {1.0f, 1.0f};
    int finished = 0;
    fit->_onUpdatePositionFinish.AddListener([&] { ++finished; });
    object->SetActive(true);
    // 1920 x 1080, orthographic size 5: the top-right corner is at (8.889, 5).
    EXPECT_NEAR(object->transform()->position().x, 5.0f * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(object->transform()->position().y, 5.0f, 1e-3f);
    EXPECT_EQ(finished, 1);

    // On a square screen half the width equals half the height, so the corner moves from x = 8.889
    // to 5.
    Screen::SetResolution(1080, 1080);
    Step();
    EXPECT_NEAR(object->transform()->position().x, 5.0f, 1e-3f) << "repositioned after the size change";
    EXPECT_EQ(finished, 2);
    engine::DestroyImmediate(object);
    Screen::SetResolution(1920, 1080);
    Step();  // no handler of the destroyed component is left behind
}

TEST_F(WorldFittingTest, AutoFitScreenByRatioKeepsTheObjectsDepth) {
    auto* object = engine::GameObject::Create("Sun");
    object->transform()->SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    // A width ratio of 0 stands for the left edge of the view, x = -8.889. The depth of 3 must
    // survive the placement.
    object->AddComponent<AutoFitScreenByRatio>()->_widthRatio = 0.0f;
    object->AddComponent<ScreenAlign>();
    Step();
    EXPECT_NEAR(object->transform()->position().x, -5.0f * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_FLOAT_EQ(object->transform()->position().z, 3.0f);
    EXPECT_FALSE(object->GetComponent<ScreenAlign>()->enabled()) << "an editing aid switches itself off";
}

TEST_F(WorldFittingTest, AutoAnchorEdgeSetsTheRenderersBoxAgainstItsEdgeOfTheView) {
    // 1920 x 1080, orthographic size 5: the view spans ±8.889 by ±5; margins of 2 %: 0.356 across, 0.2 up.
    using Anchor = AutoAnchorEdge::AnchorType;
    const float c = 5.0f * 1920.0f / 1080.0f;
    struct Case {
        Anchor anchor;
        Vector2 centre;  // of the 2 x 1 box afterwards
    };
    // Half the box is 1 across and 0.5 up. BottomCenter gives y = -5 + 0.2 + 0.5 = -4.3, and
    // LeftMiddle x = -8.889 + 0.356 + 1 = -7.533. An offset counts only along the edge: OffsetY
    // leaves the -4.3 alone. CustomTop keeps the object's own x of 3.
    const Case cases[] = {
        {Anchor::BottomCenter, {0.5f, -4.3f}},      // OffsetX 0.5
        {Anchor::LeftMiddle, {-c + 0.04f * c + 1.0f, -0.25f}},  // OffsetY -0.25
        {Anchor::CustomTop, {3.0f, 4.3f}},
        {Anchor::RightTop, {c - 0.2f - 1.0f, 4.3f}},  // corners take the smaller margin
        {static_cast<Anchor>(15), {3.0f, 1.0f}},     // no such anchor: nothing moves
    };
    for (const Case& test : cases) {
        auto* object = engine::GameObject::Create("Sign");
        object->transform()->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
        auto* shape = engine::GameObject::Create("Shape", object->transform())->AddComponent<engine::MeshRenderer>();
        // The bounds are centred on the object, so its position can be compared directly with the
        // expected centre of the box.
        shape->SetLocalBounds(engine::Bounds(Vector3::zero(), Vector3(2.0f, 1.0f, 0.0f)));
        auto* anchor = object->AddComponent<AutoAnchorEdge>();
        anchor->AnchorEdge = test.anchor;
        anchor->OffsetX = 0.5f;
        anchor->OffsetY = -0.25f;
        // With this flag the Step below does the first fit; UpdateAnchor is called by hand only
        // for the second.
        anchor->UpdateOnStart = true;
        Step();
        const Vector3 moved = object->transform()->position();
        EXPECT_NEAR(moved.x, test.centre.x, 1e-3f) << static_cast<int>(test.anchor);
        EXPECT_NEAR(moved.y, test.centre.y, 1e-3f) << static_cast<int>(test.anchor);
        anchor->UpdateAnchor();
        EXPECT_NEAR(object->transform()->position().x, moved.x, 1e-4f) << "a second fit moves nothing more";
        engine::DestroyImmediate(object);
    }
}

TEST_F(WorldFittingTest, RenderQuadScalerCoversTheViewAndFillsWithoutDistortion) {
    auto* quad = engine::GameObject::Create("Preview");
    // The tilt is there to be cleared: ResetQuad must leave the quad upright.
    quad->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    auto* scaler = quad->AddComponent<RenderQuadScaler>();
    const float c = 5.0f * 1920.0f / 1080.0f;
    // The quad is stretched from the left edge of the view at -8.889 to x = 2. That makes it
    // 10.889 wide with its centre at -3.444, and as high as the view, 10.
    scaler->ResetQuad(2.0f);
    EXPECT_NEAR(quad->transform()->position().x, (-c + 2.0f) / 2.0f, 1e-3f);
    EXPECT_NEAR(quad->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(quad->transform()->localScale().x, 2.0f + c, 1e-3f);
    EXPECT_NEAR(quad->transform()->localScale().y, 10.0f, 1e-3f);
    EXPECT_NEAR(quad->transform()->eulerAngles().z, 0.0f, 1e-3f);

    quad->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 1.0f));
    // The 4 x 4 quad keeps its height and widens to 4 * 1920 / 1080 = 7.111 for the picture's
    // shape. The last argument mirrors it by turning the y scale negative.
    scaler->ScaleToFill(1920.0f, 1080.0f, true);
    EXPECT_NEAR(quad->transform()->localScale().x, 7.111f, 1e-3f);
    EXPECT_FLOAT_EQ(quad->transform()->localScale().y, -4.0f);
    // The size to cover is now 7.111 x 4, with the sign of y left out. A portrait picture keeps
    // the width and grows to 7.111 * 1920 / 1080 = 12.64 high.
    scaler->ScaleToFill(1080.0f, 1920.0f, false);
    EXPECT_NEAR(quad->transform()->localScale().x, 7.111f, 1e-3f) << "a mirrored quad keeps its size";
    EXPECT_NEAR(quad->transform()->localScale().y, 7.111f * 1920.0f / 1080.0f, 1e-3f);
    // A width of 0 gives no ratio to work with, so the call logs a message and leaves the scale as
    // it was.
    scaler->ScaleToFill(0.0f, 1080.0f, false);
    EXPECT_TRUE(log().Contains("has no shape to fill"));
    EXPECT_NEAR(quad->transform()->localScale().x, 7.111f, 1e-3f);
}

class CustomGridTest : public engine::testing::EngineTest {
protected:
    // Three columns of 100 fill the width of 300 exactly, so a full row has centres at 50, 150 and
    // 250. The rebuild places the cells at once, and the caller can read them without a Step.
    TBCustomGridLayoutGroup* Grid(int cells, engine::ui::GridLayoutGroup::Corner corner) {
        UINode grid = UIBuilder::CreateCanvas("Canvas").Child("Grid").Size({300.0f, 300.0f});
        auto* group = grid.Add<TBCustomGridLayoutGroup>();
        group->SetCellSize({100.0f, 100.0f});
        group->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        group->SetConstraintCount(3);
        group->SetStartCorner(corner);
        group->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
        for (int i = 0; i < cells; ++i) grid.Child("Cell" + std::to_string(i));
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(grid.rectTransform());
        return group;
    }
    static float X(const TBCustomGridLayoutGroup* group, int i) { return group->rectChildren()[i]->anchoredPosition().x; }
    static float Y(const TBCustomGridLayoutGroup* group, int i) { return group->rectChildren()[i]->anchoredPosition().y; }
};

TEST_F(CustomGridTest, TheLastIncompleteRowIsCentredUnderTheFullRows) {
    using Corner = engine::ui::GridLayoutGroup::Corner;
    // Seven cells make rows of 3, 3 and 1. UpperRight fills from the right, so cell 0 is at 250;
    // LowerLeft fills upwards, so the last row is the top one at y = -50 and not the bottom one at
    // -250.
    for (const Corner corner : {Corner::UpperLeft, Corner::UpperRight, Corner::LowerLeft}) {
        SCOPED_TRACE(static_cast<int>(corner));
        const auto* group = Grid(7, corner);
        ASSERT_EQ(group->rectChildren().size(), 7u);
        EXPECT_FLOAT_EQ(X(group, 6), 150.0f) << "the single cell sits in the middle, inside the grid";
        EXPECT_FLOAT_EQ(X(group, 0), corner == Corner::UpperRight ? 250.0f : 50.0f);
        EXPECT_FLOAT_EQ(Y(group, 6), corner == Corner::LowerLeft ? -50.0f : -250.0f);
    }
    // Eight cells leave two in the last row. They take 200 of the 300, with 50 free on each side,
    // so their centres are at 100 and 200.
    const auto* pair = Grid(8, Corner::UpperLeft);
    EXPECT_FLOAT_EQ(X(pair, 6), 100.0f);
    EXPECT_FLOAT_EQ(X(pair, 7), 200.0f);
}

}  // namespace
}  // namespace TBCommon
