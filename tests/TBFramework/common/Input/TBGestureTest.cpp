/*
 * Checks swipe, pinch, twist, tap, hold and one-finger rotation by calling their touch methods
 * directly. Down, Move and Up rewrite one of two shared touch records and pass its address to the
 * gesture under test, while Step and RunFor let game time pass, so a test decides separately where
 * a finger is and how long it took. Handlers added to the gestures' events collect results for the
 * assertions. The last test takes the other route: it registers gestures with TBGestureRecognizer
 * and sends a touch through TBInput.
 */
#include "TBFramework/common/Input/TBGestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TBFramework/common/Input/TBFingerRotate.h"
#include "TBFramework/common/Input/TBHold.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBPinch.h"
#include "TBFramework/common/Input/TBSwipe.h"
#include "TBFramework/common/Input/TBTap.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/Input/TBTwist.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"

namespace TBCommon {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Gestures fed by hand: fingers are records moved in centimetres of a 320 dpi screen, one frame
// of game time apart.
class TBGestureTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At 320 dpi one centimetre is 320 / 2.54, about 126 pixels. Cm uses the same number, so
        // the two have to change together.
        engine::Screen::SetDpi(320);
    }
    static Vector2 Cm(float x, float y) { return Vector2(x, y) * (320.0f / 2.54f); }

    // The finger id is the record's index in fingers, found by pointer subtraction, so t must be
    // an element of that array. Init sets the position, phase and frame time of 1/60 s anew, which
    // lets a record be reused after a lift or with another gesture.
    void Down(TBGesture& g, TBTouch& t, Vector2 at) {
        t.Init(static_cast<int>(&t - fingers), TouchPhase::Began, at, Vector2::zero(), 1.0f / 60.0f, false, false);
        g.TouchDown(&t);
    }
    // The delta is taken before touchPosition is overwritten; the other way round it would be zero
    // for every move. No game time passes here, so a test that needs some calls Step itself.
    void Move(TBGesture& g, TBTouch& t, Vector2 to) {
        t.deltaPosition = to - t.touchPosition;
        t.touchPosition = to;
        t.touchPhase = TouchPhase::Moved;
        g.Touching(&t);
    }
    // Leaves touchPosition alone, so the finger lifts where it was last put. A test may set the
    // position beforehand to lift it elsewhere without a move.
    void Up(TBGesture& g, TBTouch& t) {
        t.touchPhase = TouchPhase::Ended;
        g.TouchUp(&t);
    }

    TBTouch fingers[2];
};

TEST_F(TBGestureTest, SwipeDirectionsTurnAtTheirBoundaries) {
    struct Case {
        float angle;
        SwipeDirection direction;
    };
    // Angles grow clockwise from 0 at the right: 90 is down, 180 left, 270 up. Right, for example,
    // runs from just past 337.5 through 0 to just below 22.5, 45 degrees in all. Of the edges
    // listed, the diagonals own 22.5, 112.5, 202.5, 292.5 and 337.5, but 247.5 belongs to Up, so a
    // plain rounding to the nearest 45 degrees has to treat that edge differently.
    for (const Case c : {Case{292.5f, SwipeDirection::UpRight}, Case{337.5f, SwipeDirection::UpRight},
                         Case{337.6f, SwipeDirection::Right}, Case{270.0f, SwipeDirection::Up},
                         Case{247.5f, SwipeDirection::Up}, Case{202.5f, SwipeDirection::UpLeft},
                         Case{180.0f, SwipeDirection::Left}, Case{112.5f, SwipeDirection::DownLeft},
                         Case{90.0f, SwipeDirection::Down}, Case{22.5f, SwipeDirection::DownRight},
                         Case{22.4f, SwipeDirection::Right}, Case{0.0f, SwipeDirection::Right},
                         Case{360.0f, SwipeDirection::Right}}) {
        EXPECT_EQ(TBSwipe::GetDirection(c.angle), c.direction) << c.angle;
    }
    EXPECT_TRUE(Contains(SwipeDirection::DiagonalUp, SwipeDirection::UpRight));
    EXPECT_FALSE(Contains(SwipeDirection::Horizontal, SwipeDirection::Up));
}

TEST_F(TBGestureTest, ASwipeIsAStraightQuickFlickRecognisedWhileTheFingerIsDown) {
    TBSwipe swipe(1.0f, 0.5f);
    std::vector<TBSwipeResult> results;
    swipe.OnSwipe.Add([&](TBSwipeResult r) { results.push_back(r); });

    Down(swipe, fingers[0], Cm(0, 0));
    Step();
    // Half a centimetre each way is 0.71 cm of travel, short of the 1 cm minimum. The next move
    // brings it to 1.41 cm and completes the swipe without a lift.
    Move(swipe, fingers[0], Cm(0.5f, 0.5f));
    Step();
    Move(swipe, fingers[0], Cm(1, 1));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].swipeDirection, SwipeDirection::UpRight);
    // 1.41 cm in two steps of 1/60 s is about 42.4 cm per second.
    EXPECT_NEAR(results[0].velocity, std::sqrt(2.0f) / (2.0f / 60.0f), 0.5f);
    EXPECT_EQ(swipe.State(), TBGestureState::Idle);

    // A crooked path never completes; a slow one fails at the lift.
    Down(swipe, fingers[0], Cm(0, 0));
    // The path ends 1.58 cm from its start, far enough for a swipe, but it turns by 90 degrees
    // between the two moves.
    Move(swipe, fingers[0], Cm(0, 0.5f));
    Move(swipe, fingers[0], Cm(1.5f, 0.5f));
    Up(swipe, fingers[0]);
    Down(swipe, fingers[0], Cm(0, 0));
    RunFor(0.6f);
    Up(swipe, fingers[0]);
    EXPECT_EQ(results.size(), 1u);

    // Down and lift in one instant: a speed over the touch's frame, not a division by zero.
    Down(swipe, fingers[0], Cm(0, 0));
    // Setting the position directly skips Touching, so the lift alone has to find the swipe. The 2
    // cm are divided by the touch's own 1/60 s, which gives 120 cm per second.
    fingers[0].touchPosition = Cm(0, -2);
    Up(swipe, fingers[0]);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].swipeDirection, SwipeDirection::Down);
    EXPECT_TRUE(std::isfinite(results[1].velocity));
    EXPECT_NEAR(results[1].velocity, 2.0f * 60.0f, 0.5f);
    fingers[0].deltaTime = 0.0f;
    Down(swipe, fingers[0], Cm(0, 0));
    // Down puts 1/60 back into deltaTime through Init, so the zero has to be written after it.
    fingers[0].deltaTime = 0.0f;
    fingers[0].touchPosition = Cm(2, 0);
    Up(swipe, fingers[0]);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].velocity, 0.0f) << "no time at all: no speed";
}

TEST_F(TBGestureTest, APinchScalesFromTheDistanceAtRecognition) {
    TBPinch pinch(0.5f);
    std::vector<std::pair<std::string, TBPinchResult>> heard;
    pinch.OnPinchStart.Add([&](TBPinchResult r) { heard.emplace_back("start", r); });
    pinch.OnPinch.Add([&](TBPinchResult r) { heard.emplace_back("pinch", r); });
    pinch.OnPinchEnd.Add([&](TBPinchResult r) { heard.emplace_back("end", r); });
    Down(pinch, fingers[0], Cm(0, 0));
    Down(pinch, fingers[1], Cm(4, 0));
    // The gap grows by 0.4 cm, less than the 0.5 asked for; at 4.5 cm the pinch starts.
    Move(pinch, fingers[1], Cm(4.4f, 0));
    EXPECT_TRUE(heard.empty());
    Move(pinch, fingers[1], Cm(4.5f, 0));
    Move(pinch, fingers[1], Cm(5, 0));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "start");
    // The gap at recognition, 4.5 cm, is the reference, so the start reports scale 1 and no change
    // instead of jumping to 4.5 / 4. The move to 5 cm then gives 5 / 4.5, about 1.111, with a
    // change of 0.111.
    EXPECT_EQ(heard[0].second.accumulatedScale, 1.0f);
    EXPECT_EQ(heard[0].second.deltaScale, 0.0f);
    EXPECT_NEAR(heard[1].second.accumulatedScale, 5.0f / 4.5f, 1e-4f);
    EXPECT_NEAR(heard[1].second.deltaScale, 0.5f / 4.5f, 1e-4f);
    Up(pinch, fingers[1]);
    EXPECT_EQ(heard.back().first, "end");
    EXPECT_EQ(pinch.TrackedTouches().size(), 1u) << "the other finger stays for a new measurement";

    // Both fingers on one point: the distance never reaches zero.
    Down(pinch, fingers[1], Cm(0, 0));
    // fingers[0] is still tracked from before, so one more finger makes a pair again. Their gap
    // begins at zero, and a scale divided by that would not be finite.
    Move(pinch, fingers[1], Cm(1, 0));
    EXPECT_TRUE(std::isfinite(heard.back().second.accumulatedScale));
}

TEST_F(TBGestureTest, ATwistWithoutAMinimumStartsAtTheSecondFinger) {
    TBTwist twist(0.0f);
    std::vector<TBTwistResult> starts, twists;
    twist.OnTwistStart.Add([&](TBTwistResult r) { starts.push_back(r); });
    twist.OnTwist.Add([&](TBTwistResult r) { twists.push_back(r); });
    Down(twist, fingers[0], Cm(0, 0));
    Down(twist, fingers[1], Cm(0, 2));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].deltaAngle, 0.0f);
    EXPECT_EQ(starts[0].accumulatedAngle, 0.0f);
    Move(twist, fingers[1], Cm(2, 0));  // a quarter turn clockwise
    ASSERT_EQ(twists.size(), 1u);
    // The line between the fingers swings from straight up to straight right. Only the size of the
    // angle is checked here; fabs leaves its sign open.
    EXPECT_NEAR(std::fabs(twists[0].accumulatedAngle), 90.0f, 1e-3f);

    TBTwist late(30.0f);
    starts.clear();
    late.OnTwistStart.Add([&](TBTwistResult r) { starts.push_back(r); });
    Down(late, fingers[0], Cm(0, 0));
    Down(late, fingers[1], Cm(0, 2));
    // The turn is atan(0.5 / 2), about 14 degrees. With the finger at (2, 2) it becomes 45, past
    // the minimum.
    Move(late, fingers[1], Cm(0.5f, 2));
    EXPECT_TRUE(starts.empty()) << "14 degrees are not yet 30";
    Move(late, fingers[1], Cm(2, 2));
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(TBGestureTest, TapsAndHoldsKeepToTheirTimesAndDistances) {
    TBTap tap(2, 0.5f, 1.0f);
    int taps = 0;
    tap.OnTap.Add([&](int count) { taps += count; });
    Down(tap, fingers[0], Cm(0, 0));
    Step();
    Up(tap, fingers[0]);
    Down(tap, fingers[0], Cm(0, 0));
    Step();
    Up(tap, fingers[0]);
    EXPECT_EQ(taps, 2);
    Down(tap, fingers[0], Cm(0, 0));
    Up(tap, fingers[0]);
    RunFor(0.6f);
    Down(tap, fingers[0], Cm(0, 0));
    EXPECT_EQ(tap.State(), TBGestureState::Idle) << "the second tap came too late";
    Down(tap, fingers[0], Cm(0, 0));
    Move(tap, fingers[0], Cm(1.1f, 0));
    EXPECT_EQ(tap.State(), TBGestureState::Idle) << "a tap that moves more than 1 cm fails";

    // Positions for this gesture are plain pixels, not Cm: the last argument allows a drift of 10
    // of them.
    TBHold hold(1, 0.5f, 10.0f);
    std::vector<std::string> heard;
    hold.OnHold.Add([&](float) { heard.push_back("hold"); });
    hold.OnHoldEnd.Add([&](float seconds) { heard.push_back(seconds > 0.5f ? "end late" : "end early"); });
    Down(hold, fingers[1], Vector2(0, 0));
    RunFor(0.4f);
    Move(hold, fingers[1], Vector2(1, 0));
    EXPECT_TRUE(heard.empty());
    // 0.4 s and 0.2 s together pass the 0.5 s needed. The two moves that follow must produce a
    // single hold between them.
    RunFor(0.2f);
    Move(hold, fingers[1], Vector2(2, 0));
    Move(hold, fingers[1], Vector2(3, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"hold"})) << "once";
    // The step from 3 to 11 is only 8 pixels, but the finger is now 11 from where it went down,
    // past the 10 allowed.
    Move(hold, fingers[1], Vector2(11, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"hold", "end late"}));
}

TEST_F(TBGestureTest, AFingerRotationKeepsToItsAllowedDirection) {
    TBFingerRotate rotate(0.0f, 0.0f, 0.0f, RotateDirection::Left);
    std::vector<TBFingerRotateResult> heard;
    rotate.OnRotate.Add([&](TBFingerRotateResult r) { heard.push_back(r); });
    // Counter-clockwise around the origin.
    Down(rotate, fingers[0], Cm(1, 0));
    for (int i = 1; i <= 6; ++i) {
        // Each step is 0.3 rad, about 17.2 degrees, along a circle of 1 cm radius. A turn lies
        // between two successive moves, so six moves make five turns, about 86 degrees;
        // counter-clockwise ones count as negative.
        const float a = static_cast<float>(i) * 0.3f;
        Move(rotate, fingers[0], Cm(std::cos(a), std::sin(a)));  // no time passes between moves
    }
    ASSERT_FALSE(heard.empty());
    for (const auto& r : heard) {
        EXPECT_LE(r.deltaAngle, 0.0f);
        EXPECT_EQ(r.rotateDirection, RotateDirection::Left);
        // All moves fall in the same instant, so a speed taken over the elapsed time would divide
        // by zero.
        EXPECT_TRUE(std::isfinite(r.rotateValocity));
    }
    EXPECT_LT(heard.back().deltaAngle, -10.0f);
    EXPECT_LT(heard.back().accumulatedAngle, -50.0f);

    heard.clear();
    Up(rotate, fingers[0]);
    Down(rotate, fingers[0], Cm(1, 0));
    for (int i = 1; i <= 4; ++i) {
        const float a = -static_cast<float>(i) * 0.3f;
        Move(rotate, fingers[0], Cm(std::cos(a), std::sin(a)));
    }
    for (const auto& r : heard) EXPECT_EQ(r.deltaAngle, 0.0f) << "clockwise turns count as none";

    // With thresholds, it starts once the turn is large and quick enough.
    TBFingerRotate picky(0.5f, 45.0f, 10.0f);
    int starts = 0;
    picky.OnRotateStart.Add([&](TBFingerRotateResult) { ++starts; });
    Down(picky, fingers[1], Cm(1, 0));
    // The Step before each move gives the speed threshold some time to measure against. Two moves
    // make one turn, well under the 45 degrees asked for; four moves make three turns, about 52.
    for (int i = 1; i <= 2; ++i) {
        Step();
        Move(picky, fingers[1], Cm(std::cos(i * 0.3f), std::sin(i * 0.3f)));
    }
    EXPECT_EQ(starts, 0) << "one turn of 17 degrees so far";
    for (int i = 3; i <= 6; ++i) {
        Step();
        Move(picky, fingers[1], Cm(std::cos(i * 0.3f), std::sin(i * 0.3f)));
    }
    EXPECT_GT(starts, 0);
}

TEST_F(TBGestureTest, TheRecognizerFeedsEveryRegisteredGestureInOrder) {
    TBTap first(1, 1.0f, 1.0f), second(1, 1.0f, 1.0f);
    std::vector<std::string> order;
    first.OnTap.Add([&](int) { order.push_back("first"); });
    second.OnTap.Add([&](int) { order.push_back("second"); });
    TBGestureRecognizer::AddGesture(&first);
    TBGestureRecognizer::AddGesture(&second);
    // A repeated registration is kept, so each touch goes to first, second and first again. The
    // extra delivery must not add another "first" to the order.
    TBGestureRecognizer::AddGesture(&first);
    TBTouch touch(5, TouchPhase::Began, Cm(1, 1), Vector2::zero(), 0.0f, false, true);
    TBInput::Instance()->HandleFakeTouch(&touch);
    touch.touchPhase = TouchPhase::Ended;
    TBInput::Instance()->HandleFakeTouch(&touch);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})) << "the twice-fed one taps once, then fails";
    // The recognizer was given the addresses of two locals, so they have to be taken out before
    // the test returns.
    TBGestureRecognizer::RemoveAllGestures();
    // With a dpi of 0 the conversion falls back to 160: 62.992126 * 2.54 / 160 is 1 cm.
    engine::Screen::SetDpi(0);
    EXPECT_NEAR(TBGestureRecognizer::ScreenPixelsToCM(62.992126f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace TBCommon
