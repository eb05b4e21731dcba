/*
 * Drives the QA panel as a tester would, against the prefab file from the repository rather than a
 * made-up one. The fixture copies that file into the content folder, turns test mode on and opens
 * the panel; the tests then find entries by label, tap them or move sliders, and read the effect
 * in the app's shared state: time scale, logging, hidden UI, tap blocking and the A/B bucket. Much
 * of that state is static, so a test that changes it has to mind what it leaves behind.
 */
#include "app/shell/QA/QLQAPanel.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/InputBlocker.h"
#include "app/core/QLLogger.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/QLABTestWithBucket.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"

namespace TB::QL::QA {
namespace {

// The panel of the repository's template, in test mode.
class QLQAPanelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab has to be in place before ToggleQAPanel, which builds the panel, and so do
        // both test mode switches.
        std::filesystem::create_directories(contentPath() / "Resources/Utils");
        std::ofstream(contentPath() / "Resources/Utils/QAPanel.prefab.json")
            << engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/Utils/QAPanel.prefab.json");
        Base::TBBaseTestMode::Instance()->SetPermitted(true);
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLQAPanel::ToggleQAPanel(true);
        panel = QLQAPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }

    // An entry is looked up whether or not it is visible; folding the list only deactivates its
    // object.
    bool Shown(const char* label) { return panel->Button(label)->Object()->activeSelf(); }

    // Not owned here: the panel is the shared instance fetched after the toggle in SetUp.
    QLQAPanel* panel = nullptr;
};

TEST_F(QLQAPanelTest, TheMainButtonUnfoldsTheListAndShowingAgainFoldsIt) {
    EXPECT_THAT(panel->Labels(), ::testing::IsSupersetOf({"Unlock to progress", "Skip current activity", "Download all packages",
                                                          "Clear all preferences", "DeepLink Panel", "Hide all UI"}));
    EXPECT_FALSE(Shown("Skip"));
    panel->MainButton()->HandleOnTap();
    EXPECT_TRUE(Shown("Skip"));
    EXPECT_TRUE(panel->IsOpen());

    QLQAPanel::ToggleQAPanel(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    QLQAPanel::ToggleQAPanel(true);
    EXPECT_EQ(QLQAPanel::Instance(), panel) << "made once";
    EXPECT_FALSE(Shown("Skip")) << "only the main button shows";
    EXPECT_TRUE(panel->MainButton()->Object()->activeSelf());
}

TEST_F(QLQAPanelTest, ANormalButtonActsOnceWithin150MsAndAToggleEveryTime) {
    // The starting state is remembered instead of assumed. Two quick taps must leave it flipped:
    // if both acted, the flips would cancel out and the check would fail.
    const bool logging = QLLogger::LogEnabled();
    auto* button = panel->Button("Switch log output");
    button->HandleOnTap();
    button->HandleOnTap();
    EXPECT_NE(QLLogger::LogEnabled(), logging);
    EXPECT_FALSE(button->CanTap());
    // 0.2 s is past the 150 ms pause, so the third tap counts and brings logging back to where it
    // began.
    RunFor(0.2f);
    button->HandleOnTap();
    EXPECT_EQ(QLLogger::LogEnabled(), logging);

    auto* hide = panel->Button("Hide all UI");
    // No wait between these two taps: a toggle has no pause, and the second tap also restores the
    // static flag.
    hide->HandleOnTap();
    EXPECT_TRUE(DataManagement::RuntimeDataManager::HideAllUI);
    EXPECT_EQ(hide->Text(), "Show all UI");
    hide->HandleOnTap();
    EXPECT_FALSE(DataManagement::RuntimeDataManager::HideAllUI);
}

TEST_F(QLQAPanelTest, TheSpeedSliderSetsTheTimeScaleAndAPageBlocksTapsUntilClosed) {
    // The scale is ten times the slider position: 0 stops time, 0.1 gives normal speed and 0.55
    // gives 5.5.
    panel->SpeedSlider()->MoveTo(0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(panel->SpeedSlider()->Label(), "speed is 0.0x");
    panel->SpeedSlider()->MoveTo(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "exactly 1 near it";
    panel->SpeedSlider()->MoveTo(0.55f);
    EXPECT_EQ(panel->SpeedSlider()->Label(), "speed is 5.5x");

    panel->Button("DeepLink Panel")->HandleOnTap();
    EXPECT_TRUE(panel->DeepLinkPanel()->IsShown());
    // While a page is up, taps are blocked for the whole app, not just for the entries beneath it.
    EXPECT_FALSE(Core::InputBlocker::AllowTap());
    auto* close = panel->DeepLinkPanel()->Object()->transform()->Find("Root/CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_NE(panel->DeepLinkPanel()->Object()->transform()->Find("Root/Jump to lesson select"), nullptr);
    // The close button's click event is raised directly, without a simulated touch.
    close->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_FALSE(panel->DeepLinkPanel()->IsShown());
    // Taps are checked after a further 0.6 s of game time, not at the moment the page closes.
    RunFor(0.6f);
    EXPECT_TRUE(Core::InputBlocker::AllowTap());
}

// The A/B page's bucket slider over four buckets: it starts at the device's bucket, moves it at
// once (a half between two buckets goes to the even one), and the device keeps the new bucket,
// with the groups it brings, only when the page is hidden.
TEST_F(QLQAPanelTest, TheBucketSliderMovesTheDevicesBucketAndHidingThePageKeepsIt) {
    using GameManagement::QLABTestWithBucket;
    // Order matters here: the configuration and the stored device data must exist before
    // Initialize reads them, and the page is opened last so that its slider starts from the bucket
    // then in force.
    WriteResource("TBBaseRuntimeData.json", "{}");
    Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData =
        R"({"abTestConfig":{"bucketCount":4,"configs":[{"key":"Tutorial","examGroupChance":100,"bucket":[1,2],)"
        R"("defaultGroup":"B","overrideGroup":""}]}})";
    GameManagement::QLCustomGameDataManager().Initialize();
    const auto stored = [] {
        return QLABTestWithBucket::ReadDeviceData(engine::PlayerPrefs::GetString(QLABTestWithBucket::DeviceDataKey, ""));
    };
    // Bucket 2 belongs to the experiment and has group A, which differs from the default B, so the
    // change of group at the end can be seen.
    engine::PlayerPrefs::SetString(QLABTestWithBucket::DeviceDataKey, R"({"Bucket":2,"Groups":[{"Key":"Tutorial","Value":"A"}]})");
    QLABTestWithBucket test;
    test.Initialize();

    panel->Button("Open ABTest Panel")->HandleOnTap();
    auto* slider = panel->BucketSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Label(), "Bucket: 2");
    // Four buckets span three steps, so bucket 2 sits at (2 - 1) / 3.
    EXPECT_NEAR(slider->Value(), 1.0f / 3.0f, 1e-5f);
    // 0.5 of three steps is 1.5, which rounds to the even 2; counting buckets from 1 makes that
    // bucket 3.
    slider->MoveTo(0.5f);
    EXPECT_EQ(QLABTestWithBucket::GetBucket(), 3) << "1.5 goes to 2";
    slider->MoveTo(1.0f);
    EXPECT_EQ(QLABTestWithBucket::GetBucket(), 4);
    EXPECT_EQ(slider->Label(), "Bucket: 4");
    EXPECT_EQ(stored().Bucket, 2) << "not kept while the page is up";

    auto* close = panel->ABTestPanel()->Object()->transform()->Find("Root/CloseButton");
    ASSERT_NE(close, nullptr);
    // Hiding the page is what writes the bucket. Bucket 4 is not in the list [1,2], so the stored
    // groups become empty and Tutorial falls back to its default group, B.
    close->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_FALSE(panel->ABTestPanel()->IsShown());
    EXPECT_EQ(stored().Bucket, 4);
    EXPECT_TRUE(stored().Groups.empty()) << "bucket 4 is out of the experiment";
    EXPECT_EQ(test.GetGroup("Tutorial"), "B");
}

// Without a bucket test the page has no bucket slider.
TEST_F(QLQAPanelTest, WithoutABucketTestTheABPageHasNoBucketSlider) {
    panel->Button("Open ABTest Panel")->HandleOnTap();
    EXPECT_TRUE(panel->ABTestPanel()->IsShown());
    EXPECT_EQ(panel->BucketSlider(), nullptr);
}

TEST_F(QLQAPanelTest, EveryEntryIsAConsoleLineInTestModeOnly) {
    QLQAPanel::RegisterConsoleCommands();
    EXPECT_TRUE(Base::TBConsole::RunCommand("QL.QA.Tap Hide all UI"));
    EXPECT_TRUE(DataManagement::RuntimeDataManager::HideAllUI);
    Base::TBBaseTestMode::Instance()->SetEnabled(false);
    // The flag is still true from the first command. Had this one been carried out, the toggle
    // would have turned it false, so an unchanged true shows the refusal.
    Base::TBConsole::RunCommand("QL.QA.Tap Hide all UI");
    EXPECT_TRUE(DataManagement::RuntimeDataManager::HideAllUI) << "refused outside test mode";
    EXPECT_TRUE(log().Contains("the QA panel needs test mode"));
    // The flag is static, and the refused command did not switch it back, so it is reset by hand.
    DataManagement::RuntimeDataManager::HideAllUI = false;
}

}  // namespace
}  // namespace TB::QL::QA
