/*
 * Tests the loading overlay that several callers share through named access points. ShowPopup adds
 * a name and ClosePopup removes it; the overlay lasts while at least one name remains. The
 * fixture's helpers look through the current popup's controller to see what is really active on
 * screen, which differs from IsShowing while a delayed reveal is pending. Tests advance time with
 * Step and RunFor, since destruction, reveals and rotation take effect over frames.
 */
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"

#include <gmock/gmock.h>

#include "../PopupTestSupport.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupController.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Screen.h"

namespace TB::Base::Utilities {
namespace {

using ::testing::ElementsAre;

class TBLoadingPopupTest : public testing::PopupTest {
protected:
    // Looks the controller up afresh on each call and answers null once no popup exists, so the
    // helpers below report nothing shown instead of reading a destroyed object.
    static TBLoadingPopupController* Controller() {
        auto* popup = TBLoadingPopup::CurrentPopup();
        return popup ? popup->GetComponent<TBLoadingPopupController>() : nullptr;
    }
    // The variant on screen shows its spinner (and, with it, its background when enabled).
    static bool SpinnerShown() {
        // The array holds circles of more than one layout variant. activeInHierarchy also takes
        // the parents into account, so a circle under a switched-off canvas does not count.
        auto* controller = Controller();
        if (!controller) return false;
        for (const auto& circle : controller->_popupCircle)
            if (circle && circle->activeInHierarchy()) return true;
        return false;
    }
    static bool BackgroundShown() {
        auto* controller = Controller();
        if (!controller) return false;
        for (const auto& background : controller->_popupBackground)
            if (background && background->activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(TBLoadingPopupTest, TheOverlayStaysUntilItsLastAccessPointClosesIt) {
    TBLoadingPopup::ShowPopup("A");
    TBLoadingPopup::ShowPopup("B");
    TBLoadingPopup::ShowPopup("A");  // once is enough
    EXPECT_THAT(TBLoadingPopup::CurrentAccessPoints(), ElementsAre("A", "B"));
    EXPECT_TRUE(SpinnerShown());
    EXPECT_TRUE(BackgroundShown());
    // A was shown twice but is listed once, so this single close removes it and leaves only B.
    TBLoadingPopup::ClosePopup("A");
    Step();
    EXPECT_TRUE(TBLoadingPopup::IsShowing());
    EXPECT_TRUE(SpinnerShown());
    TBLoadingPopup::ClosePopup("B");
    // IsShowing turns false at once, while the object itself is looked for only after the next
    // frame.
    EXPECT_FALSE(TBLoadingPopup::IsShowing());
    Step();
    EXPECT_EQ(engine::GameObject::Find("TBLoadingPopup(Clone)"), nullptr);

    TBLoadingPopup::ClosePopup("C");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBLoadingPopup: Can't close popup as access point C is not in the list"));
}

TEST_F(TBLoadingPopupTest, ADelayedRevealNeverComesWhenClosedFirstAndNeverHidesAShownOverlay) {
    // A float as second argument is the delay; the form with a bool there takes the background
    // choice first and the delay third.
    TBLoadingPopup::ShowPopup("A", 1.0f);
    EXPECT_TRUE(TBLoadingPopup::IsShowing());  // the instance exists while its visuals wait
    RunFor(0.5f);
    EXPECT_FALSE(SpinnerShown());
    TBLoadingPopup::ClosePopup("A");
    // Time reaches 1.5 s, past the 1.0 s at which the reveal was due, so a timer that survived the
    // close would have fired.
    RunFor(1.0f);
    EXPECT_EQ(TBLoadingPopup::CurrentPopup(), nullptr);

    TBLoadingPopup::ShowPopup("A");
    TBLoadingPopup::ShowPopup("B", 2.0f);
    // 15 runs of 0.2 s cover 3 s, so the spinner is sampled both before and after B's reveal at 2
    // s.
    for (int i = 0; i < 15; ++i) {
        RunFor(0.2f);
        EXPECT_TRUE(SpinnerShown()) << i;
    }
}

TEST_F(TBLoadingPopupTest, TheFirstCallsBackgroundChoiceHoldsWhileTheOverlayExists) {
    TBLoadingPopup::ShowPopup("A", false, 0.0f);
    EXPECT_TRUE(SpinnerShown());
    EXPECT_FALSE(BackgroundShown());
    // B asks for a background, but A's overlay already exists without one and is not rebuilt.
    TBLoadingPopup::ShowPopup("B", true, 0.0f);
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(TBLoadingPopupTest, AnOverlayMadeInPortraitKeepsItsPortraitVariantAfterATurn) {
    // Must come before ShowPopup, because the variant is chosen when the overlay is made.
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    TBLoadingPopup::ShowPopup("A");
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->portraitCanvas->activeSelf());
    EXPECT_FALSE(controller->landscapeCanvas->activeSelf());
    TBBaseOrientationController::Instance().ChangeOrientation(engine::ScreenOrientation::LandscapeLeft);
    // Gives the turn time to finish; the check on IsLandscape then proves that it happened, so the
    // unchanged canvases mean something.
    RunFor(0.5f);
    EXPECT_TRUE(TBBaseOrientationController::Instance().IsLandscape());
    EXPECT_TRUE(controller->portraitCanvas->activeSelf());
    EXPECT_FALSE(controller->landscapeCanvas->activeSelf());
}

TEST_F(TBLoadingPopupTest, TheSpinnerTurnsAtEachFixedStep) {
    TBLoadingPopup::ShowPopup("A");
    auto* controller = Controller();
    auto* circle = controller->landscapeCanvas->transform()->Find("Circle/CircleGroup");
    ASSERT_NE(circle, nullptr);
    // Rotation advances in fixed steps, so some simulated time must pass before the angle can
    // differ from zero.
    RunFor(0.5f);
    EXPECT_GT(circle->localEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace TB::Base::Utilities
