/*
 * Tests the center's life from loading through the gate to closing and unloading. The fixture
 * records each on-screen report as text, so a test can compare the whole sequence and catch a
 * missing or doubled report. TryOpenMyCenter merely asks the gate; the screen appears once
 * PassGate has answered it, and the tests also refuse the gate or unload the center while it
 * waits. The last tests look at the screen objects, the multi-touch setting and the hub entry that
 * go with these states.
 */
#include "TBFramework/TBMyCenter/TBMyCenter.h"

#include <gmock/gmock.h>

#include "MyCenterTestContent.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::ElementsAre;
using TB::Base::TBParentsLockManager;
using TB::MyCenter::TBMyCenter;

// A loaded parents' center on a framework root whose gate asks for a year of birth.
class TBMyCenterTest : public engine::testing::EngineTest {
protected:
    // The English text file is written before the center loads and gives the title a wording that
    // the template lacks.
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        my_center_test::WriteScreenFiles(contentPath());
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        WriteResource("TBMyCenter/Language/English.po", "msgid \"Parents' Center\"\nmsgstr \"Grown-ups' corner\"\n");
        // Added before the load, so the exact sequences expected below also show that loading by
        // itself reports nothing.
        TB::Base::TBBase::Instance()->OnIsOnScreen.Add([this](std::string key, bool on) { reports.push_back(key + (on ? " on" : " off")); });
        center.Initialize();
        TBMyCenter::LoadMyCenter();
    }
    void PassGate() { ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime())); }

    TBMyCenter center;
    std::vector<std::string> reports;
};

TEST_F(TBMyCenterTest, APassedGateShowsTheCenterUntilItIsClosed) {
    // True means that the gate was asked, not that the center is open; the next checks depend on
    // that difference.
    EXPECT_TRUE(TBMyCenter::TryOpenMyCenter());
    EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter()) << "a second press while the gate is up asks nothing";
    EXPECT_FALSE(center.IsModuleOnScreen()) << "nothing opens before the gate is passed";
    PassGate();
    EXPECT_TRUE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on"));
    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter()) << "already showing";

    TBMyCenter::CloseMyCenter();
    // The second close finds nothing to take down, so just one "off" appears in the reports.
    TBMyCenter::CloseMyCenter();
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off"));
}

// The screen's title is the module's text in the device's language, not the template's English.
TEST_F(TBMyCenterTest, TheTitleReadsTheModulesTexts) {
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    PassGate();
    auto* title = engine::GameObject::FindObjectOfType<TB::MyCenter::TBMyCenterLanguageTextSnippet>(true);
    ASSERT_NE(title, nullptr);
    auto* label = title->GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    // The text may arrive some frames after the screen, so it is polled. The expected wording
    // comes from the fixture's file, so the template's own title cannot pass.
    EXPECT_TRUE(StepUntilRealTime([label] { return label->text() == "Grown-ups' corner"; }, 10)) << label->text();
}

TEST_F(TBMyCenterTest, ARefusedGateLeavesTheCenterClosedAndSaysSo) {
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    RunFor(0.5f);
    TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    EXPECT_FALSE(center.IsModuleOnScreen());
    // A refusal reports "off" although no "on" came before it, so a listener hears how the attempt
    // ended.
    EXPECT_THAT(reports, ElementsAre("TBMyCenter off"));
    EXPECT_TRUE(TBMyCenter::TryOpenMyCenter()) << "the button works again";
}

TEST_F(TBMyCenterTest, AnUnloadedCenterNeitherOpensNorStaysOnScreen) {
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    PassGate();
    TBMyCenter::UnloadMyCenter();
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off"));

    // An unloaded center refuses at once and does not bring up the gate.
    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter());
    EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());

    // Unloaded while its gate is up: passing it opens nothing.
    TBMyCenter::LoadMyCenter();
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    TBMyCenter::UnloadMyCenter();
    PassGate();
    EXPECT_FALSE(center.IsModuleOnScreen());
    // The second "off" belongs to the attempt cut short by unloading; no "on" precedes it, because
    // passing the gate afterwards opened nothing.
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off", "TBMyCenter off"));
}

// Past the gate the center's screen covers the app until its close button, the back key or
// CloseMyCenter takes it down; multi-touch is off meanwhile.
TEST_F(TBMyCenterTest, TheScreenShowsPastTheGateAndEachWayOfClosingTakesItDown) {
    using TB::MyCenter::TBMyCenterUI;
    // The screen is looked up when an action runs, not when the table is built.
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"close button", [] { TBMyCenter::UI()->_closeCenterButton->Press(); }},
        {"back key", [this] {
             engine::Input::InjectKeyPress(engine::KeyCode::Escape);
             Step();
             Step();
         }},
        {"CloseMyCenter", [] { TBMyCenter::CloseMyCenter(); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        reports.clear();
        // Switched on before each round, so that the "off" seen while the center shows is the
        // center's doing and the "on" after closing is its restoring.
        engine::Input::SetMultiTouchEnabled(true);
        ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
        PassGate();
        // The pointer is still used after closing: closing deactivates the screen's objects and
        // does not destroy them, unlike unloading.
        TBMyCenterUI* ui = TBMyCenter::UI();
        ASSERT_NE(ui, nullptr);
        // While open, the overlay's parents must be active too; after closing, the overlay's own
        // flag must be off.
        EXPECT_TRUE(ui->_fullScreenOverlay->activeInHierarchy());
        EXPECT_TRUE(ui->_myCenterCameraObject->activeSelf());
        EXPECT_FALSE(engine::Input::multiTouchEnabled());
        close();
        EXPECT_FALSE(TBMyCenter::IsShowing());
        EXPECT_FALSE(ui->_fullScreenOverlay->activeSelf());
        EXPECT_FALSE(ui->_myCenterCameraObject->activeSelf());
        EXPECT_TRUE(engine::Input::multiTouchEnabled());
        EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off"));
    }
    // reports still holds the last round's two entries, so an unchanged list shows that the key
    // had no effect.
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    Step();
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off")) << "the back key of a closed center reports nothing";
}

TEST_F(TBMyCenterTest, TheScreenAndTheHubEntryLastOnlyWhileTheCenterIsLoaded) {
    auto* screen = TBMyCenter::UI();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(TBMyCenter::IsOpenButtonShowing()) << "a load starts with the entry hidden";
    TBMyCenter::ShowMyCenter();
    EXPECT_TRUE(TBMyCenter::IsOpenButtonShowing());
    TBMyCenter::HideMyCenterInstantly();
    EXPECT_FALSE(TBMyCenter::IsOpenButtonShowing());
    // The entry is shown again so that the check after unloading has something to prove.
    TBMyCenter::ShowMyCenter();

    // Counted before the unload and compared as one fewer afterwards, so the test does not assume
    // that this is the sole screen. The frame after unloading lets the object go before the second
    // count.
    const int screens = static_cast<int>(engine::GameObject::FindObjectsOfType<TB::MyCenter::TBMyCenterUI>().size());
    TBMyCenter::UnloadMyCenter();
    Step();
    EXPECT_EQ(TBMyCenter::UI(), nullptr);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TB::MyCenter::TBMyCenterUI>().size(), static_cast<size_t>(screens - 1));
    EXPECT_FALSE(TBMyCenter::IsOpenButtonShowing());
    TBMyCenter::ShowMyCenter();
    EXPECT_FALSE(TBMyCenter::IsOpenButtonShowing()) << "nothing to show while unloaded";

    center.Launch();  // the module's launch loads it
    EXPECT_TRUE(TBMyCenter::IsLoaded());
    EXPECT_NE(TBMyCenter::UI(), nullptr);
    // Although the entry had been shown before the unload, the new load starts with it hidden.
    EXPECT_FALSE(TBMyCenter::IsOpenButtonShowing());
}

}  // namespace
