/*
 * Drives a Scroller directly, without a scene, through DoTouch, DoUpdate and DoUntouch, and checks
 * the offsets it returns, the container bounds it keeps and the speed left at release. DoUpdate
 * takes the finger's absolute position and the time passed. After the release the same call
 * carries the roll back or the slowing down.
 */
#include "TBFramework/common/Scrolling/Scroller.h"

#include <gtest/gtest.h>

namespace TBCommon {
namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

// A 100-wide viewport and a 300-wide container whose left edge sits on the viewport's.
Bounds Viewport() { return Bounds(Vector3(50, 0, 0), Vector3(100, 100, 0)); }
// Spans x from 0 to 300 over a viewport from 0 to 100, so a move to the right is past the edge at
// once, while a move to the left has 200 to spare.
Bounds Container() { return Bounds(Vector3(150, 0, 0), Vector3(300, 100, 0)); }

TEST(ScrollerTest, PastAnEdgeTheContainerFollowsAtAQuarterAndRollsBack) {
    Scroller scroller(Viewport(), Container(), 100.0f, 30.0f);
    scroller.DoTouch({0, 0});
    const Vector2 moved = scroller.DoUpdate({40, 0}, 0.1f);
    EXPECT_FLOAT_EQ(moved.x, 10.0f) << "a quarter of 40 past the left edge";
    scroller.DoUntouch();
    EXPECT_LE(scroller.speed().magnitude(), 100.0f);
    // Released out of bounds it comes back at 4 × the distance left per second.
    const Vector2 back = scroller.DoUpdate({0, 0}, 0.01f);
    EXPECT_NEAR(back.x, -10.0f * 4.0f * 0.01f, 1e-4f);
    // The limit of 2000 steps keeps a container that never settles from hanging the test.
    for (int i = 0; i < 2000 && scroller.state() != Scroller::ScrollerState::Idle; ++i) scroller.DoUpdate({0, 0}, 0.01f);
    EXPECT_EQ(scroller.state(), Scroller::ScrollerState::Idle);
    EXPECT_NEAR(scroller.containerBounds().min().x, 0.0f, 0.05f);
}

TEST(ScrollerTest, APaddingStopsTheContainerWhereItEnds) {
    Scroller scroller(Viewport(), Container(), 50.0f, -1.0f, -1.0f, -1.0f, 100.0f, 30.0f);
    scroller.DoTouch({0, 0});
    // The left edge may travel from 0 to the padding of 50, so a finger movement of 80 ends there.
    scroller.DoUpdate({80, 0}, 0.1f);
    EXPECT_FLOAT_EQ(scroller.containerBounds().min().x, 50.0f);
}

TEST(ScrollerTest, TheReleaseSpeedIsTheMeanOfTheLastFiveSamplesCapped) {
    Scroller scroller(Viewport(), Container(), 100.0f, 30.0f);
    scroller.DoTouch({0, 0});
    scroller.DoUntouch();
    EXPECT_EQ(scroller.speed(), Vector2::zero()) << "a release with no movement";

    scroller.DoTouch({0, 0});
    float x = 0;
    // The first step gives -100 / 0.1 = -1000 per second and the five others -10 each; with all
    // six counted the mean would be -175.
    for (float step : {-100.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}) scroller.DoUpdate({x += step, 0}, 0.1f);
    scroller.DoUntouch();
    EXPECT_NEAR(scroller.speed().x, -10.0f, 1e-4f) << "the old fast sample has left the window";
    // 30 × 0.1 = 3 is taken off the speed, so -10 becomes -7.
    scroller.DoUpdate({0, 0}, 0.1f);
    EXPECT_NEAR(scroller.speed().x, -7.0f, 1e-3f) << "slowing by 30 per second";

    Scroller fast(Viewport(), Container(), 100.0f, 30.0f);
    fast.DoTouch({0, 0});
    fast.DoUpdate({-100, 0}, 0.1f);
    fast.DoUpdate({-100, 0}, 0.0f);  // a step of no time records no speed
    fast.DoUntouch();
    // The one sample is -1000 per second, cut to the limit of 100.
    EXPECT_FLOAT_EQ(fast.speed().magnitude(), 100.0f);
    EXPECT_EQ(Scroller(Viewport(), Container(), 1, 1).DoUpdate({5, 5}, 0.1f), Vector2::zero()) << "idle";
}

}  // namespace
}  // namespace TBCommon
