/*
 * Checks the state Screen keeps: resolution, density, safe area, orientation and the autorotation
 * switches, with their defaults, refusals and reset. The state is static, and the tests count on
 * starting from 1920 by 1080 at 320 dpi in landscape left. A requested orientation is applied some
 * frames later, and a turn between landscape and portrait swaps width and height and carries the
 * safe area round. The rotation tests therefore make a request, run frames and then read the
 * screen.
 */
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;

class ScreenTest : public engine::testing::EngineTest {};

TEST_F(ScreenTest, StartsAsALandscapeFullHdScreen) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}

TEST_F(ScreenTest, SafeAreaFollowsTheResolutionUntilSetAndANewResolutionClearsIt) {
    Screen::SetResolution(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));

    // Leaves out 60 at one end and 2340 - 60 - 2200 = 80 at the other, so it differs from the full
    // screen and the next resolution change visibly drops it.
    Screen::SetSafeArea(Rect(0, 60, 1080, 2200));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 1080, 2200));

    Screen::SetResolution(2340, 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2340, 1080)) << "a stale notch must not outlive its screen";
}

TEST_F(ScreenTest, RefusesImpossibleSizesAndDensities) {
    // Four bad calls must leave the old values and log one error apiece. Not-a-number needs its
    // own case because any ordered comparison with it is false, so a plain check for less than
    // zero would let it in.
    Screen::SetResolution(0, 100);
    Screen::SetResolution(100, -1);
    Screen::SetDpi(-1.0f);
    Screen::SetDpi(std::nanf(""));
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Screen.Set"), 4);

    Screen::SetDpi(0.0f);
    EXPECT_EQ(Screen::dpi(), 0.0f) << "0 is how devices say they do not know";
}

TEST_F(ScreenTest, StaticResetRestoresEveryDefault) {
    // Values are moved off their defaults first, so that the checks after the reset cannot pass
    // merely because nothing had changed.
    Screen::SetResolution(800, 600);
    Screen::SetDpi(160.0f);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetSafeArea(Rect(10, 10, 100, 100));

    engine::StaticState::ResetAll();

    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}

TEST_F(ScreenTest, OrientationChangeCompletesFramesLaterWithTheScreenTurned) {
    Screen::SetSafeArea(Rect(80, 0, 1840, 1080));  // a notch on the left edge
    std::vector<std::string> events;
    // Both handlers write to one list, so it also shows the order: the orientation event comes
    // before the resolution event.
    Screen::orientationChanged().Add([&](ScreenOrientation o) { events.push_back(engine::ToString(o)); });
    Screen::resolutionChanged().Add([&](int w, int h) { events.push_back(std::to_string(w) + "x" + std::to_string(h)); });

    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::isOrientationChanging());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // By default the turn takes two frames: after the first the screen still reports the old
    // orientation and width, and the second changes both together.
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "the system takes its time";
    EXPECT_EQ(Screen::width(), 1920);
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Screen::isOrientationChanging());
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // The 80 cut off at x = 0 is now cut off at the top. The area starts at y = 0 and ends at 1840
    // of 1920, so y grows upwards.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1840)) << "landscape left's left edge is the top in portrait";
    EXPECT_EQ(events, (std::vector<std::string>{"Portrait", "1080x1920"}));

    // Within the family only the orientation changes; the notch goes to the other side.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    RunFor(0.1f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Asking for the current orientation cancels the pending turn to LandscapeLeft. The next
    // request counts its frames from the start: with 5 set, four steps change nothing and the
    // fifth turns the screen.
    Screen::SetOrientationChangeFrames(5);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(Screen::isOrientationChanging()) << "asked back before it turned";
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 1840, 1080));
}

TEST_F(ScreenTest, AutoRotationFollowsTheDeviceWhereTheSwitchesAllow) {
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetDeviceOrientation(ScreenOrientation::Portrait);
    // Switched off before a frame has run, so the device's portrait position never gets to turn
    // the screen.
    Screen::SetAutorotateToPortrait(false);
    RunFor(0.2f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "portrait is switched off";

    // The device has not moved since; allowing portrait again is enough to start the turn.
    Screen::SetAutorotateToPortrait(true);
    RunFor(0.2f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    // Leaving a switched-off orientation goes to the other one of its family first.
    Screen::SetAutorotateToPortrait(false);
    RunFor(0.2f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    // The request and the result are kept apart: autorotation stays requested while orientation()
    // reports the concrete side it chose.
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);

    // Takes effect within the call, with no frame in between: the width goes from portrait's 1080
    // back to 1920.
    Screen::SetCurrentOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1920);
    // The cast makes a value outside the enum, which must be refused with an error.
    Screen::SetOrientation(static_cast<ScreenOrientation>(9));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Screen.SetOrientation: refused"));
}

TEST_F(ScreenTest, OrientationNamesAndValuesMatchTheLoggedOnes) {
    // Pins the numbers, so that reordering the enum cannot change what a stored or logged value
    // means.
    EXPECT_EQ(static_cast<int>(ScreenOrientation::Portrait), 1);
    EXPECT_EQ(static_cast<int>(ScreenOrientation::AutoRotation), 5);
    EXPECT_STREQ(engine::ToString(ScreenOrientation::PortraitUpsideDown), "PortraitUpsideDown");
    EXPECT_STREQ(engine::ToString(ScreenOrientation::LandscapeRight), "LandscapeRight");
}

}  // namespace
