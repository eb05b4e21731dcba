/*
 * Puts a TweenAnimation component on a fresh object and follows its x through exact frame counts.
 * Make sets up a linear local move to x = 4, and the tests then let it play by itself or drive it
 * with the DO calls, reading the place back through X. The tween is kept after its end, which is
 * what lets a rewind and a restart follow.
 */
#include "tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween {
namespace {

class TweenAnimationTest : public testing::TweenFixture {
protected:
    TweenAnimationTest() : TweenFixture(0.125f) {}

    TweenAnimation* Make(bool autoPlay) {
        auto* animation = engine::GameObject::Create("Animated")->AddComponent<TweenAnimation>();
        animation->animationType = TweenAnimation::AnimationType::LocalMove;
        animation->endValue = {4.0f, 0.0f, 0.0f};
        animation->easeType = Ease::Linear;
        animation->autoPlay = autoPlay;
        return animation;
    }
    float X(TweenAnimation* animation) { return animation->transform()->localPosition().x; }
};

TEST_F(TweenAnimationTest, AutoPlayStartsAtTheObjectsStartAndTheTweenOutlivesItsEnd) {
    auto* animation = Make(true);
    // One frame goes to starting the component. The other four give 4 × 0.125 = 0.5 s, and x = 2
    // there relies on a default duration of one second, which Make leaves unset.
    Frames(5);
    EXPECT_NEAR(X(animation), 2.0f, 1e-4f) << "half-way after the start frame and four more";
    Frames(8);
    EXPECT_NEAR(X(animation), 4.0f, 1e-4f);
    EXPECT_TRUE(animation->tween().IsActive()) << "kept after completing";

    animation->DORewind();
    EXPECT_NEAR(X(animation), 0.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(X(animation), 0.0f, 1e-4f) << "a rewound tween waits";
    animation->DORestart();
    // No start frame is lost this time: the restarted tween needs four frames, not five, to reach
    // 2.
    Frames(4);
    EXPECT_NEAR(X(animation), 2.0f, 1e-4f);
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsAndARestartAfterAKillMakesItAgain) {
    auto* animation = Make(false);
    Frames(4);
    EXPECT_FLOAT_EQ(X(animation), 0.0f);
    animation->DOKill();
    EXPECT_FALSE(animation->tween().IsActive());
    animation->DORestart();
    Frames(9);
    EXPECT_NEAR(X(animation), 4.0f, 1e-4f);
}

}  // namespace
}  // namespace tween
