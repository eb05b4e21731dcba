/*
 * Runs the privacy popup on its own, without the manager or a privacy service. Load builds a popup
 * whose agree, disagree and link callbacks write into the fixture, and the tests then press the
 * buttons of whichever panel is showing. Panels need time to scale in before they take taps, so
 * presses are spaced by simulated time. The answer flags are static and outlive a popup, so a test
 * that runs several flows has to reset them.
 */
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"

#include <gmock/gmock.h>

#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanel.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyPopupAnalytics.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using namespace TB::Base;
using Flags = TBPrivacyPolicyPopupAnalytics;

class TBPrivacyPolicyPopupUITest : public engine::testing::EngineTest {
protected:
    // The callbacks are attached before LoadUI, so nothing the popup reports can be missed.
    // Destroy the previous popup before calling this again, since the pointer is simply replaced.
    void Load() {
        popup = TBPrivacyPolicyPopupUI::BuildTemplate(nullptr)->GetComponent<TBPrivacyPolicyPopupUI>();
        popup->OnAgreePrivacyPolicy.Add([this] { outcome = "agreed"; });
        popup->OnDisagreePrivacyPolicy.Add([this] { outcome = "disagreed"; });
        popup->OnHrefTextTapped.Add([this](std::string reference) { links.push_back(reference); });
        popup->LoadUI(nullptr);
    }
    // The panel on screen, once its entrance and the pause between panels are over.
    TBPrivacyPolicyPopupUIPanel* Showing() {
        // Longer than the 0.5 s scale-in, so the panel found is ready for a tap.
        RunFor(0.6f);
        TBPrivacyPolicyPopupUIPanel* shown = nullptr;
        for (auto* panel : popup->gameObject()->GetComponentsInChildren<TBPrivacyPolicyPopupUIPanel>()) shown = panel;
        return shown;
    }
    // Any name other than "agree" presses the cancel button.
    void Tap(const char* button) {
        auto* panel = Showing();
        ASSERT_NE(panel, nullptr);
        (std::string(button) == "agree" ? panel->_agreeButton : panel->_cancelButton)->Press();
    }
    TBPrivacyPolicyPopupUI* popup = nullptr;
    std::string outcome;
    std::vector<std::string> links;
};

// Each case lists the panels in the order they must appear and the button pressed on each. A first
// refusal leads to another panel; refusing there as well ends in "disagreed".
TEST_F(TBPrivacyPolicyPopupUITest, TheFlowsThroughThePanels) {
    struct Case {
        const char* name;
        bool update;
        std::vector<std::pair<const char*, const char*>> taps;  // panel expected on screen, button
        const char* outcome;
    };
    const std::vector<Case> cases = {
        {"agree, agree", false, {{"FirstStepPanel", "agree"}, {"AgeGuardPanel", "agree"}}, "agreed"},
        {"second chances",
         false,
         {{"FirstStepPanel", "cancel"}, {"SecondStepPanel", "agree"}, {"AgeGuardPanel", "cancel"}, {"AgeGuardCancelPanel", "agree"}},
         "agreed"},
        {"refused twice", false, {{"FirstStepPanel", "cancel"}, {"SecondStepPanel", "cancel"}}, "disagreed"},
        {"too young", false, {{"FirstStepPanel", "agree"}, {"AgeGuardPanel", "cancel"}, {"AgeGuardCancelPanel", "cancel"}}, "disagreed"},
        {"update agreed", true, {{"UpdatePrivacyStepPanel", "agree"}, {"AgeGuardPanel", "agree"}}, "agreed"},
        {"update refused once", true, {{"UpdatePrivacyStepPanel", "cancel"}, {"SecondStepPanel", "agree"}, {"AgeGuardPanel", "agree"}}, "agreed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcome.clear();
        // These flags are static, so answers from the previous case would otherwise carry over.
        Flags::PrivacyPolicyPopup_1_Agree = Flags::PrivacyPolicyPopup_2_Agree = Flags::PrivacyPolicyPopup_3_Agree = false;
        Flags::PrivacyPolicyPopup_AgeGuard_Agree = Flags::PrivacyPolicyPopup_AgeGuardCancel_Agree = false;
        Load();
        // Switches the loaded popup to the update flow before the first panel is looked at; the
        // other cases keep the flow LoadUI starts.
        if (c.update) popup->StartFlowFromUpdatePrivacyPopup();
        for (const auto& [panel, button] : c.taps) {
            auto* shown = Showing();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->gameObject()->name(), panel);
            ASSERT_TRUE(shown->IsReady());
            (std::string(button) == "agree" ? shown->_agreeButton : shown->_cancelButton)->Press();
        }
        RunFor(0.6f);
        EXPECT_EQ(outcome, c.outcome);
        // Removed at once, so the next case does not find two popups in the scene.
        engine::DestroyImmediate(popup->gameObject());
    }
}

// Two agreeing taps pass through the first step and the age guard, so just those flags are set and
// the steps never shown stay false.
TEST_F(TBPrivacyPolicyPopupUITest, TheStepFlagsRecordTheAnswers) {
    Load();
    Tap("agree");
    Tap("agree");
    RunFor(0.5f);
    EXPECT_EQ(outcome, "agreed");
    EXPECT_TRUE(Flags::PrivacyPolicyPopup_1_Agree);
    EXPECT_FALSE(Flags::PrivacyPolicyPopup_2_Agree);
    EXPECT_FALSE(Flags::PrivacyPolicyPopup_3_Agree);
    EXPECT_TRUE(Flags::PrivacyPolicyPopup_AgeGuard_Agree);
}

TEST_F(TBPrivacyPolicyPopupUITest, TapsDuringTheScaleInDoNothingAndLinksPassThrough) {
    Load();
    auto* first = popup->_firstStepPanel;
    // The clock reads 0.2 s at the press, 0.3 s when the panel is found still active, and 0.6 s
    // when it is ready.
    RunFor(0.2f);
    EXPECT_FALSE(first->IsReady());
    first->_agreeButton->Press();
    RunFor(0.1f);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "a tap during the 0.5 s scale-in does nothing";
    RunFor(0.3f);
    ASSERT_TRUE(first->IsReady());
    // Invoked on the panel but received through the popup's own callback, with the quotation marks
    // kept.
    first->OnHrefTextTapped.Invoke("\"privacy\"");
    EXPECT_EQ(links, std::vector<std::string>{"\"privacy\""});
    popup->Dispose();
    Step();
    EXPECT_EQ(engine::GameObject::Find(TBPrivacyPolicyPopupUI::ClassName), nullptr);
}

TEST_F(TBPrivacyPolicyPopupUITest, TheCanvasMatchesHeightInLandscapeAndWidthInPortrait) {
    // Set before Load, so the popup is built in this orientation. A match value of 1 scales by
    // height and 0 by width.
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::LandscapeLeft);
    Load();
    EXPECT_FLOAT_EQ(popup->_canvasScaler->matchWidthOrHeight(), 1.0f);
    engine::DestroyImmediate(popup->gameObject());
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    Load();
    EXPECT_FLOAT_EQ(popup->_canvasScaler->matchWidthOrHeight(), 0.0f);
}

}  // namespace
