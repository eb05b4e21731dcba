/*
 * Checks what lets taps, swipes and the back key through. Blockers join a shared static list from
 * which the tap and swap answers follow; forbidding taps switches touch input off at once, and
 * allowing them again switches it on after a delay. The back key goes to the keyboard manager,
 * which runs a single listener, the one of highest priority, in the frame after the release,
 * unless a keyboard blocker or a framework popup stands in the way. Keyboard blockers leave a
 * frame late while a world runs, so the tests count frames exactly.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/InputBlocker.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/core/QLLogger.h"
#include "engine/input/Input.h"
#include "platform/engine/ui/UITest.h"

using TB::QL::Common::MobileKeyboardManager;
using TB::QL::Core::IInputBlocker;
using TB::QL::Core::InputBlocker;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives the answers fixed at construction. The list is handed raw pointers to objects on the
// stack, so a test has to remove each blocker before it goes out of scope.
struct FixedBlocker : IInputBlocker {
    FixedBlocker(bool tap, bool swap) : tap(tap), swap(swap) {}
    bool BlockTap() const override { return tap; }
    bool BlockSwap() const override { return swap; }
    bool tap;
    bool swap;
};

// A blocker given back once the world has gone (a service's state reset after its run) only
// updates the state: with no frame loop there are no touches to switch.
TEST(InputBlockerWithoutAWorld, ABlockerGivenBackAfterTheWorldHasGoneOnlyUpdatesTheState) {
    // A plain test without a fixture: the reset leaves no current runtime, which the assertion
    // confirms before anything is registered.
    engine::StaticState::ResetAll();
    ASSERT_EQ(engine::Runtime::Current(), nullptr);
    FixedBlocker blocker(true, true);
    InputBlocker::AddBlocker(&blocker);
    EXPECT_FALSE(InputBlocker::AllowTap());
    InputBlocker::AddKeyboardBlocker(&blocker);
    InputBlocker::RemoveBlocker(&blocker);
    InputBlocker::RemoveKeyboardBlocker(&blocker);
    EXPECT_TRUE(InputBlocker::AllowTap());
    EXPECT_TRUE(InputBlocker::AllowKeyboard()) << "at once: there is no next frame to wait for";
    // The blocker lists are static, so they are cleared again for whichever test runs next.
    engine::StaticState::ResetAll();
}

class InputAndBackKeyTest : public engine::ui::test::UITest {
protected:
    void TurnAppLoggerOn() {
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        TB::QL::QLLogger::Initialize();
    }
    // Key down in one frame, up in the next; the chosen listener runs in the frame after that.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
        Step();
    }
    // Each call makes a new callback. To register again or remove a listener, a test must keep the
    // returned value and pass that same one.
    MobileKeyboardManager::Callback Listener(const std::string& name) {
        return MobileKeyboardManager::Callback([this, name] { ran.push_back(name); });
    }

    std::vector<std::string> ran;
};

TEST_F(InputAndBackKeyTest, TapsAndSwipesAreAllowedOnlyWhileNoBlockerForbidsThem) {
    FixedBlocker tapOnly(true, false), swapOnly(false, true), both(true, true), neither(false, false);
    struct Case {
        std::vector<IInputBlocker*> blockers;
        bool allowTap;
        bool allowSwap;
    };
    // Each blocker has a veto. With tapOnly and swapOnly together neither forbids both, yet both
    // are forbidden; a neutral blocker lifts nothing.
    for (const Case& c : {Case{{}, true, true}, Case{{&neither}, true, true}, Case{{&swapOnly}, true, false},
                          Case{{&tapOnly}, false, true}, Case{{&tapOnly, &swapOnly}, false, false},
                          Case{{&both, &neither}, false, false}}) {
        for (auto* blocker : c.blockers) InputBlocker::AddBlocker(blocker);
        EXPECT_EQ(InputBlocker::AllowTap(), c.allowTap) << c.blockers.size();
        EXPECT_EQ(InputBlocker::AllowSwap(), c.allowSwap) << c.blockers.size();
        // Emptied after each case, so that the next one starts with everything allowed.
        for (auto* blocker : c.blockers) InputBlocker::RemoveBlocker(blocker);
        EXPECT_TRUE(InputBlocker::AllowTap());
        EXPECT_TRUE(InputBlocker::AllowSwap());
    }
}

TEST_F(InputAndBackKeyTest, ATapBlockerCancelsTouchesAtOnceAndTouchesReturnHalfASecondAfterTheLastOneLeft) {
    auto* touches = TBCommon::TBInput::Instance();
    std::vector<std::string> ups;
    TBCommon::TBInput::OnTouchUp.Add([&ups](TBCommon::TBTouch* touch) { ups.push_back(std::to_string(touch->fingerId)); });
    // This finger is never lifted by the test, so the touch-up recorded for id 3 below can only
    // come from the blocker cancelling it.
    engine::Input::InjectPointerDown(3, {100, 100});
    Step();
    ASSERT_EQ(TBCommon::TBInput::TouchCount(), 1);

    FixedBlocker swapOnly(false, true), tap(true, false);
    InputBlocker::AddBlocker(&swapOnly);
    // Forbidding swipes alone leaves the touch input running.
    EXPECT_TRUE(touches->inputEnabled());
    InputBlocker::AddBlocker(&tap);
    EXPECT_FALSE(touches->inputEnabled());
    EXPECT_THAT(ups, ElementsAre("3"));

    InputBlocker::RemoveBlocker(&tap);
    RunFor(0.4f);
    EXPECT_FALSE(touches->inputEnabled());
    // Back within the half second: the pending switch-on is dropped.
    InputBlocker::AddBlocker(&tap);
    InputBlocker::RemoveBlocker(&tap);
    // The wait starts afresh with the second removal. Here 0.8 seconds have passed since the first
    // removal but only 0.4 since the second; the next 0.15 bring it to 0.55, past the half second.
    RunFor(0.4f);
    EXPECT_FALSE(touches->inputEnabled());
    RunFor(0.15f);
    // The swipe blocker is still registered, so only blockers that forbid taps hold this switch.
    EXPECT_TRUE(touches->inputEnabled());
    InputBlocker::RemoveBlocker(&swapOnly);
}

TEST_F(InputAndBackKeyTest, ChangesAreLoggedWithTheBlockersAndRepeatsChangeNothing) {
    TurnAppLoggerOn();
    FixedBlocker blocker(true, true);
    InputBlocker::AddBlocker(&blocker);
    // A second add of the same blocker is ignored rather than counted, so one removal is enough to
    // empty the list and the next finds nothing. Four calls thus leave two log lines.
    InputBlocker::AddBlocker(&blocker);
    InputBlocker::RemoveBlocker(&blocker);
    InputBlocker::RemoveBlocker(&blocker);
    EXPECT_EQ(log().Count("QLLog-InputBlocker"), 2);
    EXPECT_TRUE(log().Contains("Add FixedBlocker, allowTap is False, allowSwap is False, blockers count is 1. \n"
                               "Blockers are:(anonymous namespace)::FixedBlocker\n"));
    EXPECT_TRUE(log().Contains("Remove FixedBlocker, allowTap is True, allowSwap is True, blockers count is 0. \n"));
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
}

TEST_F(InputAndBackKeyTest, TheHighestPriorityRunsOneFrameAfterTheReleaseAndTheLaterOneOnATie) {
    auto* keys = MobileKeyboardManager::Instance();
    keys->AddBackListener(Listener("scene"), 1);
    keys->AddBackListener(Listener("first popup"), 5);
    keys->AddBackListener(Listener("second popup"), 5);
    keys->AddBackListener(Listener("button"), 0);
    keys->AddBackListener(Listener("never"), -3);
    // Stepped by hand instead of through PressBack, to show that nothing has run by the end of the
    // release frame.
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    Step();
    EXPECT_THAT(ran, IsEmpty());
    Step();
    EXPECT_THAT(ran, ElementsAre("second popup"));
}

TEST_F(InputAndBackKeyTest, ReRegisteringMovesAListenerToTheEndWithItsNewPriority) {
    auto* keys = MobileKeyboardManager::Instance();
    // Kept in a variable because the manager has to recognise the same callback when it is added
    // again and when it is removed.
    const auto popup = Listener("popup");
    keys->AddBackListener(popup, 5);
    keys->AddBackListener(Listener("scene"), 1);
    keys->AddBackListener(Listener("overlay"), 2);
    // Replaces the earlier entry: with priority 0 instead of 5 the popup now loses to the
    // overlay's 2.
    keys->AddBackListener(popup, 0);
    PressBack();
    keys->RemoveBackListener(popup);
    // A single removal leaves only the scene and the overlay, so adding the popup twice did not
    // store it twice.
    EXPECT_EQ(keys->Listeners().size(), 2u);
    PressBack();
    EXPECT_THAT(ran, ElementsAre("overlay", "overlay"));
}

TEST_F(InputAndBackKeyTest, AKeyboardBlockerAtKeyDownOrKeyUpSwallowsTheRelease) {
    auto* keys = MobileKeyboardManager::Instance();
    keys->AddBackListener(Listener("scene"), 1);
    // A keyboard blocker is known by its address alone, so a plain int will do as the owner.
    int owner = 0;
    // There when the key goes down, gone by the release.
    InputBlocker::AddKeyboardBlocker(&owner);
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    InputBlocker::RemoveKeyboardBlocker(&owner);
    // Removal takes effect only in a later frame, so the keyboard is still blocked right after the
    // call.
    EXPECT_FALSE(InputBlocker::AllowKeyboard());
    Step();
    Step();
    EXPECT_TRUE(InputBlocker::AllowKeyboard());
    EXPECT_THAT(ran, IsEmpty());
    // Added after the key went down and removed in the frame of the release: it leaves a frame
    // later, after the release has been seen.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Step();
    InputBlocker::AddKeyboardBlocker(&owner);
    // Down and up are injected separately here, so that the blocker can be added between them.
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    InputBlocker::RemoveKeyboardBlocker(&owner);
    Step();
    Step();
    EXPECT_TRUE(InputBlocker::AllowKeyboard());
    EXPECT_THAT(ran, IsEmpty());
    // An undisturbed press reaches the listener again: a swallowed release leaves no lasting
    // block.
    PressBack();
    EXPECT_THAT(ran, ElementsAre("scene"));
}

TEST_F(InputAndBackKeyTest, WhileAFrameworkPopupShowsOnlyFrameworkPriorityListenersRun) {
    WriteResource("TBBaseRuntimeData.json",
                  R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
    TB::Base::TBFrameworkRegistry::RegisterPrefabs();
    auto* keys = MobileKeyboardManager::Instance();
    // Priority 5 beats the scene in the other tests but is too low while a framework popup shows.
    keys->AddBackListener(Listener("popup stack"), 5);
    using TB::Base::GenericPopup::TBGenericPopupConfiguration;
    auto show = [] {
        TB::Base::GenericPopup::TBGenericPopupManager::ShowPopup(
            TBGenericPopupConfiguration("Offline?", "OK", TB::Base::GenericPopup::HeaderIcons::None, "", true, false),
            [](bool) {});
    };
    show();
    RunFor(0.5f);
    // Makes sure the popup is really up, or an empty list after the press would prove nothing.
    ASSERT_TRUE(TB::Base::GenericPopup::TBGenericPopupManager::IsShowing());
    PressBack();
    EXPECT_THAT(ran, IsEmpty());

    RunFor(1.0f);
    show();
    RunFor(0.5f);
    // With 101 the listener runs although the popup is up, so the limit for framework priority
    // lies above 5 and no higher than 101.
    keys->AddBackListener(Listener("download dialog"), 101);
    PressBack();
    EXPECT_THAT(ran, ElementsAre("download dialog"));
}

}  // namespace
