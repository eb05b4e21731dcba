/*
 * Checks when a simple button runs its action, what it blocks meanwhile and how its visual scales.
 * Tap sends a touch at a position, while Click addresses a button made without a tap checker. The
 * button's hooks and its action write to one list, so a single comparison covers what ran and in
 * which order. A tap first takes input blockers and animates; the action follows at the end, so
 * tests run time forward before they look at the list.
 */
#include <gmock/gmock.h>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubInputBlocker.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/UISimpleButton.h"
#include "app/core/InputBlocker.h"
#include "ButtonTestSupport.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::Vector3;

// Overrides the two hooks a family member changes, and records them.
class RecordingButton : public UISimpleButton {
public:
    // Must be set before the first toggle or tap, since both overrides write through it unchecked.
    std::vector<std::string>* journal = nullptr;
    void ToggleVisual(bool on, bool withTween) override {
        journal->push_back(on ? "show" : "hide");
        UISimpleButton::ToggleVisual(on, withTween);
    }

protected:
    // Replaces the base's logic without calling it; the finger number shows which tap got through.
    void TapLogic(const TapInfo& tapInfo) override { journal->push_back("logic " + std::to_string(tapInfo.FingerID)); }
};

class SimpleButtonTest : public testing::ButtonTest {
protected:
    // The action logs the button's bare name and the hook logs "logic" with the finger, so one
    // completed tap on "a" with finger 4 reads "a", "logic 4".
    RecordingButton* Make(const std::string& name, Vector3 at, bool withTapChecker = true) {
        auto* button = MakeButton<RecordingButton>(name, at, withTapChecker);
        button->journal = &ran;
        button->Setup([this, name] { ran.push_back(name); }, {});
        return button;
    }
};

TEST_F(SimpleButtonTest, WhileTheTapAnimationPlaysEveryOtherTapIsRefusedAndTheActionRunsOnceAfter) {
    auto* a = Make("a", {1, 1, 0});
    Make("b", {3, 1, 0});
    auto* c = Make("c", {5, 1, 0}, false);
    Step();

    Tap({1, 1, 0}, 4);
    EXPECT_THAT(ran, IsEmpty()) << "the action waits for the animation";
    EXPECT_FALSE(InputBlocker::AllowTap());
    EXPECT_FALSE(InputBlocker::AllowSwap());
    EXPECT_FALSE(Cards::MainHub::IsAllowToInteract());
    RunFor(0.05f);
    EXPECT_LT(a->visual->localScale().x, 1.0f) << "the visual squeezes";
    // Three refusals at once: the same button, another button by touch, and another one by UI
    // click.
    Tap({1, 1, 0});
    Tap({3, 1, 0});
    Click(c);

    RunFor(0.2f);
    // Finger 4 belongs to the first tap, so the refused ones neither ran nor replaced its data.
    // The action comes before the hook.
    EXPECT_THAT(ran, ElementsAre("a", "logic 4"));
    EXPECT_EQ(a->visual->localScale(), Vector3::one());
    EXPECT_TRUE(Cards::MainHub::IsAllowToInteract());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);

    // UI clicks come back at once; touches half a second after the last tap blocker left.
    Click(c);
    // Covers the click's animation, done within 0.25 s as above, plus the half second before
    // touches return: 0.75 s in all.
    RunFor(0.8f);
    Tap({3, 1, 0}, 2);
    RunFor(0.25f);
    // A UI click has no finger and is logged as -1.
    EXPECT_THAT(ran, ElementsAre("a", "logic 4", "c", "logic -1", "b", "logic 2"));
}

TEST_F(SimpleButtonTest, WhileFrameworkUIIsOnScreenATapAnimatesButRunsNoAction) {
    WriteResource("TBBaseRuntimeData.json",
                  R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
    TB::Base::TBFrameworkRegistry::RegisterPrefabs();
    auto* c = Make("c", {5, 1, 0}, false);
    using TB::Base::GenericPopup::TBGenericPopupConfiguration;
    TB::Base::GenericPopup::TBGenericPopupManager::ShowPopup(
        TBGenericPopupConfiguration("Offline?", "OK", TB::Base::GenericPopup::HeaderIcons::None, "", true, false), [](bool) {});
    RunFor(0.5f);
    // Without this the empty list below could simply mean that the popup never came up.
    ASSERT_TRUE(TB::Base::GenericPopup::TBGenericPopupManager::IsShowing());

    Click(c);
    // The tap is accepted and takes its blockers even under the popup; what is left out is the
    // action at the end.
    EXPECT_FALSE(Cards::MainHub::IsAllowToInteract());
    RunFor(0.3f);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_TRUE(Cards::MainHub::IsAllowToInteract()) << "the blockers are given back all the same";
}

TEST_F(SimpleButtonTest, AHiddenButtonCannotBeTappedAndShowsAgainAtItsOwnScale) {
    auto* a = MakeButton<RecordingButton>("a", {1, 1, 0});
    a->journal = &ran;
    auto* c = Make("c", {5, 1, 0}, false);
    // Set before the first Setup, which takes the current scale as the one to return to. Make
    // would have called Setup too early for that.
    a->visual->SetLocalScale({2, 2, 1});
    int updates = 0;
    a->Setup([this] { ran.push_back("a"); }, [&updates] { ++updates; });
    Step();

    // One hide without a tween and one with: the first is at zero scale immediately, the second is
    // checked after 0.4 s.
    a->ToggleVisual(false, false);
    c->ToggleVisual(false, true);
    EXPECT_FALSE(a->Shown());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(a->visual->localScale(), Vector3::zero());
    // A set-up while hidden keeps the scale of the first one.
    a->Setup([this] { ran.push_back("a"); }, [&updates] { ++updates; });
    Tap({1, 1, 0});
    Click(c);
    RunFor(0.4f);
    // The tap and the click on the hidden buttons added nothing.
    EXPECT_THAT(ran, ElementsAre("hide", "hide"));
    EXPECT_EQ(c->visual->localScale(), Vector3::zero());

    a->ToggleVisual(true, true);
    RunFor(0.35f);
    EXPECT_EQ(a->visual->localScale(), Vector3(2, 2, 1));
    EXPECT_TRUE(a->Shown());
    Tap({1, 1, 0}, 1);
    RunFor(0.25f);
    EXPECT_THAT(ran, ElementsAre("hide", "hide", "show", "a", "logic 1"));
}

TEST_F(SimpleButtonTest, AButtonStoppedOrDestroyedMidTapGivesItsBlockersBack) {
    auto* c = Make("c", {5, 1, 0}, false);
    auto* d = Make("d", {7, 1, 0}, false);
    Step();
    Click(c);
    // Hiding ends the tap within the call: interaction is allowed again before another frame runs.
    c->ToggleVisual(false, false);
    EXPECT_TRUE(Cards::MainHub::IsAllowToInteract());
    Click(d);
    d->StartTapAnimation(TapInfo{});
    EXPECT_EQ(Cards::MainHub::InputBlocker().Blockers().size(), 1u) << "a restarted tap holds one id";
    // The destruction takes effect as the frame ends, hence the step before checking that the
    // blockers are gone.
    engine::Destroy(d->gameObject());
    Step();
    EXPECT_TRUE(Cards::MainHub::IsAllowToInteract());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    // Longer than a tap animation, so an action that had survived the hiding or the destruction
    // would have shown up by now.
    RunFor(0.3f);
    EXPECT_THAT(ran, ElementsAre("hide"));
}

TEST_F(SimpleButtonTest, WithAllUIHiddenTheVisualStaysOff) {
    // Set before the button is made. No frame runs before the check, so making and setting up the
    // button is what switches the visual off.
    DataManagement::RuntimeDataManager::HideAllUI = true;
    auto* a = Make("a", {1, 1, 0});
    EXPECT_FALSE(a->visual->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Core
