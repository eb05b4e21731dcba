/*
 * Builds small canvases, steps the engine and checks what a frame of UI work yields: which graphic
 * a screen point hits, how much layout and hit-area work was done, what a mask culls and what the
 * tree dump prints. A change to a node is followed by a step before its effect is read. The work
 * counters are static and keep running, so a test takes a reading first and compares against it.
 * On the default 1920 x 1080 screen a canvas unit is a pixel and the centre is (960, 540), which
 * is how the hit points are worked out. The last test does without the fixture, because it makes
 * and destroys its own worlds.
 */
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDump.h"
#include "UITest.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UISystemTest : public UITest {};

// Counts the UI's news that its rect's dimensions changed.
class DimensionWatcher : public UIBehaviour {
public:
    // Runs from the moment the component is added, so tests compare two readings and do not expect
    // a fixed number.
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// Guards the cost of a still screen: frames in which nothing changed must leave the counters where
// they were, and a plain move may cost one hit-area update and nothing more.
TEST_F(UISystemTest, UnchangedFramesDoNoLayoutOrHitAreaWork) {
    UINode canvas = Canvas();
    UINode panel = canvas.Child("Panel").Size({300, 300});
    panel.AddImage();
    Step();
    // Read after the first step, so the work of building the panel is not counted.
    const int layouts = UISystem::layoutPasses();
    const int rebuilds = UISystem::hitAreaRebuilds();
    RunFor(0.5f);
    EXPECT_EQ(UISystem::layoutPasses(), layouts);
    EXPECT_EQ(UISystem::hitAreaRebuilds(), rebuilds);

    const int updates = UISystem::hitAreaUpdates();
    panel.Position({10, 0});  // a move: its hit area, in place, and no layout
    Step();
    EXPECT_EQ(UISystem::layoutPasses(), layouts);
    EXPECT_EQ(UISystem::hitAreaRebuilds(), rebuilds);
    // Exactly one, as the panel carries the one graphic that moved.
    EXPECT_EQ(UISystem::hitAreaUpdates(), updates + 1);
    // The panel covers x 810 to 1110 before the move and 820 to 1120 after it, so x 1115 is hit
    // only if the hit area moved too.
    EXPECT_EQ(UISystem::RaycastTop({960 + 155, 540}), panel.Get<Image>());
}

TEST_F(UISystemTest, AMovedRowsHitsMoveWithItAndOnlyItsLayoutRootIsLaidOut) {
    UINode canvas = Canvas();
    std::vector<UINode> rows;
    for (int r = 0; r < 3; ++r) {
        // With anchors and pivot at the bottom left, a row's position is its lower left corner in
        // screen pixels: row 1 covers y 100 to 140.
        UINode row = canvas.Child("Row" + std::to_string(r)).Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({300, 40});
        row.Position({0, static_cast<float>(r) * 100.0f});
        row.Add<ui::HorizontalLayoutGroup>();
        for (int b = 0; b < 3; ++b) row.Child("Cell" + std::to_string(b)).AddImage();
        rows.push_back(row);
    }
    Step();
    // Three cells share the row's 300, 100 each, so the first spans x 0 to 100 and holds the point
    // (50, 120).
    Image* cell = rows[1].rectTransform()->GetChild(0)->gameObject()->GetComponent<Image>();
    ASSERT_EQ(UISystem::RaycastTop({50, 120}), cell);
    const int rebuilds = UISystem::hitAreaRebuilds();
    rows[1].Position({500, 100});
    Step();
    EXPECT_EQ(UISystem::RaycastTop({550, 120}), cell);
    // The rows have no graphic of their own, so once the cells have gone nothing is left here to
    // hit.
    EXPECT_EQ(UISystem::RaycastTop({50, 120}), nullptr);
    EXPECT_EQ(UISystem::hitAreaRebuilds(), rebuilds);
    // Resizing one row lays out that row alone.
    const int roots = UISystem::layoutRootsLaidOut();
    rows[2].Size({600, 40});
    Step();
    EXPECT_EQ(UISystem::layoutRootsLaidOut(), roots + 1);
    // 600 shared by three cells is 200 each, which shows that the one root counted was the resized
    // row.
    EXPECT_NEAR(rows[2].rectTransform()->GetChild(2)->GetComponent<RectTransform>()->rect().width, 200.0f, 1e-3f);
    // A move that hides a graphic under a rect mask walks the canvas again.
    UINode clip = canvas.Child("Clip").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({100, 100});
    clip.Position({1000, 0});
    clip.Add<ui::RectMask2D>();
    UINode inside = clip.Child("Inside").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({50, 50});
    inside.AddImage();
    Step();
    const int before = UISystem::hitAreaRebuilds();
    // From x 0 to 50 inside a clip 100 wide, the graphic goes to 400 to 450, wholly outside. Its
    // culled state changes, so an update in place is not enough.
    inside.Position({400, 0});
    Step();
    EXPECT_EQ(UISystem::hitAreaRebuilds(), before + 1);
    EXPECT_TRUE(inside.Get<Image>()->culled());
}

// A popup that scales in over a screen walked whole every frame (a nested canvas moving on it, as
// a card carousel does) takes the taps once it has grown: its moves are not lost to the screen's
// walk.
TEST_F(UISystemTest, APopupScalingInOverAScreenWalkedEveryFrameTakesItsTaps) {
    UINode screen = Canvas("Screen");
    UINode card = screen.Child("Card").Size({200, 200});
    // A canvas nested in the screen's own, with a raycaster to take its hits; moving it each frame
    // is what keeps the screen being walked.
    card.Add<ui::Canvas>()->SetOverrideSorting(true);
    card.Add<GraphicRaycaster>();
    card.AddImage();
    UINode popup = Canvas("Popup");
    // Above the screen's canvas, so where both have a graphic under the point the popup's wins.
    popup.Get<ui::Canvas>()->SetSortingOrder(10);
    UINode panel = popup.Child("Panel").Size({400, 400});
    panel.AddImage();
    // At scale zero the panel has no area, and the tap point falls through to the card.
    panel.rectTransform()->SetLocalScale(Vector3::zero());
    Step();
    ASSERT_EQ(UISystem::RaycastTop({960, 540}), card.Get<Image>()) << "nothing of the popup yet";
    // The panel grows by a fifth per frame, from 80 to 400 across. The card ends 50 to the right
    // and, being 200 wide, still covers x 960, so the last hit is decided by sorting order and not
    // by the card having left.
    for (int frame = 1; frame <= 5; ++frame) {
        card.Position({10.0f * static_cast<float>(frame), 0.0f});
        panel.rectTransform()->SetLocalScale(Vector3::one() * (static_cast<float>(frame) / 5.0f));
        Step();
    }
    EXPECT_EQ(UISystem::RaycastTop({960, 540}), panel.Get<Image>());
}

TEST_F(UISystemTest, ScreenSpaceCanvasFollowsTheScreenAndItsScaler) {
    UINode canvas = UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, Vector2(1920, 1080), 1.0f);
    UINode fill = canvas.Child("Fill").Stretch();
    fill.AddImage();
    // Its own rect stays 50 x 50 throughout, so any news it gets comes from the change around it.
    auto* badge = canvas.Child("Badge").Size({50, 50}).Add<DimensionWatcher>();
    Step();
    const int before = badge->changes;
    EXPECT_FLOAT_EQ(canvas.Get<ui::Canvas>()->scaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(fill.rectTransform()->rect().width, 1920);

    Screen::SetOrientation(ScreenOrientation::Portrait);
    RunFor(0.1f);
    // Matching the height: 1920 px high is 1080 units, so 1080 px across is 607.5.
    const float scale = 1920.0f / 1080.0f;
    EXPECT_FLOAT_EQ(canvas.Get<ui::Canvas>()->scaleFactor(), scale);
    EXPECT_NEAR(fill.rectTransform()->rect().width, 1080 / scale, 1e-3);
    EXPECT_NEAR(fill.rectTransform()->rect().height, 1080, 1e-3);
    // The last pixel of a 1080 x 1920 screen; on the unturned screen y 1919 would lie above the
    // top.
    EXPECT_EQ(UISystem::RaycastTop({1079, 1919}), fill.Get<Image>()) << "the canvas covers the turned screen";
    EXPECT_GT(badge->changes, before) << "a fixed-size rect hears of the new screen too";
    const int after = badge->changes;
    RunFor(0.2f);
    // The news comes with the turn and must not repeat on the frames after it.
    EXPECT_EQ(badge->changes, after);
}

TEST_F(UISystemTest, RectMaskCullsWhatLiesWhollyOutsideAndSaysSo) {
    UINode canvas = Canvas();
    UINode viewport = canvas.Child("Viewport").Size({400, 400});
    viewport.Add<RectMask2D>();
    UINode item = viewport.Child("Item").Size({100, 100});
    Image* image = item.AddImage();
    std::vector<bool> changes;
    image->onCullStateChanged().AddListener([&changes](bool culled) { changes.push_back(culled); });
    Step();
    EXPECT_FALSE(image->culled());

    item.Position({260, 0});  // partly inside: drawn
    Step();
    item.Position({300, 0});  // touching the edge is still inside
    Step();
    item.Position({400, 0});
    Step();
    EXPECT_TRUE(image->culled());
    EXPECT_EQ(UISystem::RaycastTop({960 + 400, 540}), nullptr);
    item.Position({0, 0});
    Step();
    // The listener hears changes of state, not frames: nothing for the first frame, where the item
    // was already visible, then once for going and once for coming back.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(UISystemTest, DumpShowsTheActiveTreeWithTextsAndStates) {
    UINode canvas = Canvas("Popup");
    canvas.Child("Message").Size({400, 100}).AddText("Line one\nline \"two\"");
    Button* ok = canvas.Child("OK").Size({200, 80}).AddButton("OK");
    canvas.Child("Cancel").Size({200, 80}).AddButton("Cancel");
    canvas.gameObject()->transform()->Find("Cancel")->gameObject()->SetActive(false);
    ok->SetInteractable(false);
    Step();

    // An inactive object gets its name and nothing below it, so the label of "Cancel" is missing.
    // A button shows its label on its own line and again on its child's. Quotes and line breaks in
    // a text are escaped, which keeps each object on one line.
    EXPECT_EQ(UIDump::ActiveTree(),
              "\"Popup\" Canvas[ScreenSpaceOverlay order 0 scale 1 1920x1080]\n"
              "  \"Message\" Text \"Line one\\nline \\\"two\\\"\"\n"
              "  \"OK\" Image Button not-interactable \"OK\"\n"
              "    \"Text\" Text \"OK\"\n"
              "  \"Cancel\" (inactive)\n");
}

TEST_F(UISystemTest, UiPrefabBuildsACanvasWithChildrenUnderItsResourcePath) {
    // The builder stands in for a prefab file: it runs on Instantiate, is handed the parent and
    // returns the root it made.
    Resources::RegisterPrefab("TestPopup", [](Transform* parent) {
        UINode root = UIBuilder::CreateCanvas("TestPopup", parent);
        UINode card = root.Child("Card").Size({600, 400});
        card.AddImage(Color(1, 1, 1, 0.9f));
        card.Child("Title").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 80}).AddText("Hello", 40);
        return root.gameObject();
    });
    GameObject* popup = Resources::LoadPrefab("TestPopup")->Instantiate();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "TestPopup(Clone)");
    Step();
    auto* title = popup->transform()->Find("Card/Title");
    ASSERT_NE(title, nullptr);
    // Stretched between the card's left and right edges with a width of 0, the title takes the
    // card's 600.
    EXPECT_NEAR(static_cast<RectTransform*>(title)->rect().width, 600, 1e-3);
    EXPECT_THAT(UIDump::ActiveTree(), HasSubstr("\"Title\" Text \"Hello\""));
}

// A world torn down ends its components without disabling them (the runner restarting, a
// benchmark building its scene again): the UI must forget them and serve the next world.
TEST(UIWorldTest, NextWorldAfterATornDownOneLaysOutAndHitsItsOwnWidgets) {
    // No fixture prepares this test, so it clears the static state itself, here and again at the
    // end for whichever test runs next.
    StaticState::ResetAll();
    for (int world = 0; world < 2; ++world) {
        // Local to the loop body, so the first world is destroyed before the second is made, with
        // its widgets still enabled.
        Runtime runtime;
        UIBuilder::EnsureEventSystem();
        UINode canvas = UIBuilder::CreateCanvas("Canvas");
        UINode row = canvas.Child("Row").Size({400, 100});
        row.Add<HorizontalLayoutGroup>();
        Button* button = row.Child("Button").AddButton("Go");
        runtime.Step(1.0f / 60.0f);
        // Both worlds put a button at the same point. Anything kept from the first would show in
        // the second as a hit on a widget that no longer exists.
        EXPECT_EQ(UISystem::RaycastTop({960, 540}), button->targetGraphic()) << "world " << world;
        EXPECT_NEAR(button->rectTransform()->rect().width, 400, 1e-3);
    }
    StaticState::ResetAll();
}

}  // namespace
}  // namespace engine::ui::test
