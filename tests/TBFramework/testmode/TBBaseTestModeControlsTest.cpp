/*
 * Drives the test mode strip, its selectors, its snapping and its place beside the console,
 * without the test mode logic behind it. The fixture creates the strip from the repository's own
 * template and records the tiers and toggles it reports. The tests then click buttons or call the
 * strip's handlers, run frames until the animations end, and read scales, positions and texts.
 * Much of what is checked is order in time: a choice shows at once, but is reported only when the
 * buttons have folded.
 */
#include "TBFramework/testmode/TBBaseTestModeControls.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Base {
namespace {

// The strip of the repository's template on a 1920 x 1080 canvas.
class TBBaseTestModeControlsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The stream is a temporary that closes at the end of the statement, so the template is
        // completely written before Create is called.
        std::ofstream(contentPath() / "Resources" / "TBBaseTestModeControls.prefab.json")
            << engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/TBBaseTestModeControls.prefab.json");
        controls = TBBaseTestModeControls::Create();
        ASSERT_NE(controls, nullptr);
        controls->OnTierSelected.Add([this](TBBaseTestModeTierType tier) { tiers.push_back(tier); });
        controls->OnClickTestModeToggle.Add([this] { ++toggles; });
        controls->EnableControls(false);
        // Two seconds let the strip's entrance finish, so the tests begin with settled scales and
        // positions.
        RunFor(2.0f);
    }

    // Invokes the button's handler directly, with no pointer or hit test, so even a button scaled
    // to 0 can be clicked.
    static void Click(TBBaseTestModeButton* button) { button->Button()->onClick().Invoke(); }
    static float Scale(TBBaseTestModeButton* button) { return button->transform()->localScale().x; }

    TBBaseTestModeControls* controls = nullptr;
    std::vector<TBBaseTestModeTierType> tiers;
    int toggles = 0;
};

TEST_F(TBBaseTestModeControlsTest, ATierIsChosenFromTheUnfoldedButtonsOnceTheyHaveFolded) {
    auto* selector = controls->TierSelector();
    const auto& buttons = selector->Buttons();
    // Button 0 shows the current tier and unfolds the list; the other three are the options, with
    // Production at 1 and Staging at 3.
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_FLOAT_EQ(Scale(buttons[0]), 1) << "the selected tier shows with the strip";
    Click(buttons[3]);
    EXPECT_FALSE(selector->AreOptionsVisible()) << "a folded option does nothing";

    Click(buttons[0]);
    // 1.25 s in all, with one 0.2 s delay for each of the three options.
    RunFor(0.2f + 3 * 0.2f + 0.35f + 0.1f);
    for (size_t i = 1; i < buttons.size(); ++i) EXPECT_FLOAT_EQ(Scale(buttons[i]), 1);
    Click(buttons[1]);  // Production, the tier shown
    RunFor(1.0f);
    EXPECT_TRUE(tiers.empty()) << "the selected tier only folds";
    EXPECT_FLOAT_EQ(Scale(buttons[1]), 0);

    Click(buttons[0]);
    RunFor(1.5f);
    Click(buttons[3]);
    // The label changes with the click, while the event waits for the fold; the 0.8 s run below
    // covers it.
    EXPECT_EQ(buttons[0]->Text()->text(), "Tier:\nStaging");
    EXPECT_TRUE(tiers.empty()) << "raised when the fold ends";
    RunFor(0.15f + 3 * 0.15f + 0.15f + 0.05f);
    EXPECT_EQ(tiers, std::vector<TBBaseTestModeTierType>{TBBaseTestModeTierType::Staging});
}

// Positions are measured from the top centre with y pointing down as negative. Along a side the
// strip is turned by 90 degrees, so its centre has to stay 560 / 2 = 280 from both ends: a drop at
// -100 moves to -280, and one at -1000 to -1080 + 280 = -800.
TEST_F(TBBaseTestModeControlsTest, AReleasedStripSnapsToTheNearerEdge) {
    struct Case {
        engine::Vector2 dropped;
        engine::Vector2 position;
        float rotation;
    };
    // The strip is 560 wide; the screen 1920 x 1080 with its origin at the top centre.
    const auto screen = dynamic_cast<engine::RectTransform*>(controls->transform())->rect();
    // The expected positions below hold only for this canvas size, so a different one stops the
    // test here.
    ASSERT_EQ(screen.width, 1920);
    ASSERT_EQ(screen.height, 1080);
    const Case cases[] = {
        {{100, -120}, {100, 0}, 0},          // nearer the top
        {{-500, -5}, {-500, 0}, 0},          // at the top
        {{850, -100}, {960, -280}, -90},     // nearer the right edge, kept half its length from the top
        {{-850, -1000}, {-960, -800}, 90},   // the left edge, half its length from the foot
    };
    for (const auto& c : cases) {
        // SnapTarget returns the placement, so no animation has to run between the cases.
        const auto placement = controls->SnapTarget(c.dropped, false);
        EXPECT_EQ(placement.position, c.position) << c.dropped.x << "," << c.dropped.y;
        EXPECT_EQ(placement.rotation, c.rotation);
    }
}

TEST_F(TBBaseTestModeControlsTest, TheConsoleMovesTheStripAndTheRedBarAsideAndBlocksItsClicks) {
    auto* content = controls->Content();
    controls->HandleOnConsoleToggled(true);
    RunFor(2.5f);
    EXPECT_EQ(content->anchoredPosition().x, -960) << "the left edge when centred";
    // -1080 / 2.3 is about -469.6, and half the strip's length below that gives -749.6.
    EXPECT_NEAR(content->anchoredPosition().y, -1080 / 2.3f - 280, 0.5f) << "below the console";
    // The remainder brings equal angles together before comparing: 450 and -270 both become 90,
    // and 359.995 becomes -0.005, close to 0.
    EXPECT_NEAR(std::remainder(content->localEulerAngles().z, 360.0f), 90, 0.01f);
    auto* bar = dynamic_cast<engine::RectTransform*>(controls->RedBar()->transform());
    EXPECT_EQ(bar->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(bar->anchoredPosition(), engine::Vector2(0, 30));

    controls->HandleOnConsoleToggled(false);
    RunFor(2.5f);
    EXPECT_EQ(content->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_NEAR(std::remainder(content->localEulerAngles().z, 360.0f), 0, 0.01f);
    EXPECT_EQ(bar->anchorMin(), engine::Vector2(0, 1));

    // The clicks are blocked only while the console is maximized: lifting that alone, with the
    // window still visible, lets the same click through.
    TBConsole::Toggle(true);
    TBConsole::SetWindowVisible(true);
    TBConsole::SetMaximized(true);
    Click(controls->ModeToggle());
    EXPECT_EQ(toggles, 0) << "the console covers the strip";
    TBConsole::SetMaximized(false);
    Click(controls->ModeToggle());
    EXPECT_EQ(toggles, 1);
}

TEST_F(TBBaseTestModeControlsTest, TheStripShowsTheStoredStateAndLeavesAtOnceWhenAskedTo) {
    controls->DisplayTestMode(true, TBBaseTestModeTierType::Preview, TBBaseTestModeForcedRegion::US);
    EXPECT_EQ(controls->ModeToggle()->Text()->text(), "Test Mode\nON");
    EXPECT_EQ(controls->TierSelector()->Buttons()[0]->Text()->text(), "Tier:\nPreview");
    EXPECT_EQ(controls->ForcedRegionSelector()->SelectedRegion(), TBBaseTestModeForcedRegion::US);
    // This caption stays the same whatever region is chosen; the choice shows in the region's flag
    // instead.
    EXPECT_EQ(controls->ForcedRegionSelector()->Buttons()[0]->Text()->text(), "Forced\nRegion");
    EXPECT_TRUE(controls->transform()->Find("Content/RegionSelector/US/Flag")->gameObject()->activeSelf());

    // With false the strip scales out first and is deactivated between 0.2 and 0.4 s; with true,
    // at the end, it is gone without a frame.
    controls->DisableControls(false);
    RunFor(0.2f);
    EXPECT_TRUE(controls->gameObject()->activeSelf()) << "while the buttons scale out";
    RunFor(0.2f);
    EXPECT_FALSE(controls->gameObject()->activeSelf());
    controls->EnableControls(true);
    EXPECT_TRUE(controls->RedBar()->activeSelf()) << "the build forces test mode on";
    controls->DisableControls(true);
    EXPECT_FALSE(controls->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::Base
