/*
 * Plays tweens on transforms, floats and colours for a counted number of frames, then checks the
 * value they left, the state of their handle and the callbacks that ran. A shortcut such as
 * LocalMoveX returns a handle, and chained setters configure it before Frames or Step moves the
 * clock. Tests that work out a part-way value set a linear ease, so it is start + (end - start) ×
 * elapsed / duration. Callbacks made with Note append to the fixture's calls list, which therefore
 * shows their order as well as their number.
 */
#include "tween/Tween.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "TweenFixture.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;
using tween::Ease;
using tween::LoopType;

namespace {

// Steps of an eighth of a second add up exactly, so frame counts in these tests are exact.
constexpr float kStep = 0.125f;

class TweenTest : public tween::testing::TweenFixture {
protected:
    TweenTest() : TweenFixture(kStep) {}
};

TEST_F(TweenTest, PlaysFromTheNextFrameOnTheFrameClockAndEndsExactlyOnItsEnd) {
    auto* t = NewTransform();
    t->SetPosition({1, 0, 0});
    auto move = tween::Move(t, {5, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(t->position().x, 3.0f);
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
    // Seven frames make 0.875 s, so neither callback is due yet. The eighth brings the clock to
    // exactly 1 s, sets the end value and runs complete before kill; the two frames after that
    // show that neither runs again.
    Frames(3);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(t->position(), Vector3(5, 0, 0));
    EXPECT_THAT(calls, ElementsAre("complete", "kill"));
    EXPECT_FALSE(move.IsActive());
    Frames(2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameWaitsForTheNextOne) {
    auto* t = NewTransform();
    // Makes its tween from inside Update, in the middle of a frame, where the other tests make
    // theirs between frames. The check on made keeps the second frame from starting another tween
    // over the first.
    class Starter : public engine::Behaviour {
    public:
        Transform* target = nullptr;
        tween::Tween made;

    protected:
        void Update() override {
            if (!made) made = tween::LocalMoveX(target, 1.0f, 1.0f).SetEase(Ease::Linear);
        }
    };
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    starter->target = t;
    Step(kStep);
    ASSERT_TRUE(starter->made.IsActive());
    // The tween is active but has been given no time by the frame that made it. The next frame
    // gives it 0.125 of its one second.
    EXPECT_EQ(t->localPosition().x, 0.0f);
    Step(kStep);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.125f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    auto* t = NewTransform();
    bool started = false;
    tween::LocalMoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    Frames(2);
    // Moves the target half-way through the delay. The start value is read when the delay ends, so
    // the tween runs from 2 to 10 and stands at 2 + 8 × 0.5 = 6 four frames later; a start read at
    // creation would give 5.
    t->SetLocalPosition({0, 2, 0});
    Frames(2);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().y, 6.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndReportEachStep) {
    auto* restart = NewTransform("Restart");
    auto* yoyo = NewTransform("Yoyo");
    int steps = 0;
    tween::LocalMoveX(restart, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2);
    tween::LocalMoveX(yoyo, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    // Six frames are 0.75 s: one loop of 0.5 s and half of the next. Both targets pass 0.5 here,
    // one going up again and the other coming back, so only the end of the second loop tells the
    // loop types apart.
    Frames(6);
    EXPECT_FLOAT_EQ(restart->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(yoyo->localPosition().x, 0.5f);
    EXPECT_EQ(steps, 1);
    Frames(2);
    EXPECT_EQ(restart->localPosition().x, 1.0f);
    EXPECT_EQ(yoyo->localPosition().x, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessYoyoGoesOnUntilCompletedAtTheEndOfTheLoopItIsIn) {
    auto* t = NewTransform();
    auto breathe = tween::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 40 × 0.125 = 5 s. An even number of loops leaves a yoyo back at its start, hence the scale
    // of one.
    Frames(40);  // ten loops
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(breathe.CompletedLoops(), 10);
    Frames(1);
    // An endless tween has no last loop to jump to, so Complete takes the end of the current one.
    // The eleventh loop runs outward and ends at 2.
    breathe.Complete();  // in an outward loop
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(breathe.IsActive());

    // Starts from the scale of 2 left by the first tween. After 0.75 s it is in its second loop,
    // from 4 back to 2, so completing it gives 2 and not 4.
    auto again = tween::Scale(t, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(6);  // in the loop back to the start
    again.Kill(true);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIsAndKillWithCompleteRunsTheEnd) {
    auto* a = NewTransform("A");
    auto* b = NewTransform("B");
    auto stop = tween::LocalMoveX(a, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    auto finish = tween::LocalMoveX(b, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    Frames(2);
    // After 0.25 s both tweens stand at 8 × 0.25 = 2. A plain Kill leaves a there and runs just
    // the kill callback, while Kill(true) first moves b to 8 and runs complete, then kill.
    stop.Kill();
    finish.Kill(true);
    EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 8.0f);
    EXPECT_THAT(calls, ElementsAre("a kill", "b complete", "b kill"));
    stop.Kill(true);  // stale: nothing
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndItsHandleGoesStaleWhenTheSlotIsReused) {
    auto* go = GameObject::Create("Doomed");
    auto move = tween::Move(go->transform(), {3, 0, 0}, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    engine::Destroy(go);
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    // Losing the target differs from Kill: not even the kill callback runs, so code that must
    // react to the end of a tween can't count on OnKill here.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tween::ActiveCount(), 0);

    auto next = tween::Move(NewTransform(), {1, 0, 0}, 1.0f);
    // The new tween takes over the old index, so an index alone can't tell the two apart. The old
    // handle must still read as inactive, or a call on it would reach the new tween.
    EXPECT_EQ(next.id().index, move.id().index);  // pooled
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, ValueTweensDieWithTheTargetTheyWereGiven) {
    auto* owner = GameObject::Create("Owner");
    float value = 0.0f;
    // The getter and setter are plain lambdas that name no object, so SetTarget is what ties this
    // tween's life to owner.
    auto t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(owner);
    Frames(1);
    EXPECT_GT(value, 0.0f);
    engine::Destroy(owner);
    Frames(1);
    // Read one frame after Destroy, so whatever that frame still wrote is already in it. The four
    // frames that follow must change nothing.
    const float left = value;
    Frames(4);
    EXPECT_EQ(value, left);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetAndIsTweeningSeeOnlyThatTargetsTweens) {
    auto* a = NewTransform("A");
    auto* b = NewTransform("B");
    tween::LocalMoveX(a, 1.0f, 1.0f);
    tween::Scale(a, 2.0f, 1.0f).OnComplete(Note("a scale"));
    auto other = tween::LocalMoveX(b, 1.0f, 1.0f);
    EXPECT_TRUE(tween::IsTweening(a));
    // Both tweens of a are completed and counted, though just one has a callback to show it.
    EXPECT_EQ(tween::Kill(a, true), 2);
    EXPECT_THAT(calls, ElementsAre("a scale"));
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_TRUE(tween::IsTweening(b));
    // A paused tween doesn't count as tweening, yet it is still there: Kill finds it and returns
    // 1.
    other.Pause();
    EXPECT_FALSE(tween::IsTweening(b));
    EXPECT_EQ(tween::Kill(b), 1);
}

TEST_F(TweenTest, TimeScaleHoldsTweensUnlessTheyIgnoreIt) {
    auto* scaled = NewTransform("Scaled");
    auto* unscaled = NewTransform("Unscaled");
    tween::LocalMoveX(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    tween::LocalMoveX(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // With a scale of zero the frames pass without moving scaled time. The tween that ignores the
    // scale still gets 4 × 0.125 = 0.5 s.
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->localPosition().x, 0.5f);
}

TEST_F(TweenTest, PausedTweensHoldAndPlayOn) {
    auto* t = NewTransform();
    auto move = tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    // Half a second passes during the pause and isn't made up later: two frames after Play the
    // tween stands at 0.5, as after four unpaused frames.
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    move.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    auto* relative = NewTransform("Relative");
    auto* from = NewTransform("From");
    relative->SetLocalPosition({1, 1, 0});
    from->SetLocalPosition({1, 1, 0});
    // A relative end is added to the start: (1, 1, 0) + (2, 0, 0) = (3, 1, 0). From turns the move
    // round, so its target jumps to the given point and travels back to where it was. No ease is
    // set, since just the ends are checked.
    tween::LocalMove(relative, {2, 0, 0}, 0.5f).SetRelative();
    tween::LocalMove(from, {5, 5, 0}, 0.5f).From();
    EXPECT_EQ(from->localPosition(), Vector3(5, 5, 0));  // at once
    Frames(4);
    EXPECT_EQ(relative->localPosition(), Vector3(3, 1, 0));
    EXPECT_EQ(from->localPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, RestartRewindAndGoto) {
    auto* t = NewTransform();
    // Without SetAutoKill(false) the tween would be gone on completing, and Restart, Goto and
    // Rewind would have nothing to act on. The journal holds a single complete because the second
    // run is stopped at 0.75 s and rewound.
    auto move = tween::LocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("complete"));
    Frames(8);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(move.IsActive());
    move.Restart();
    EXPECT_EQ(t->localPosition().x, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    move.Goto(0.75f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);  // Goto pauses
    move.Rewind();
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(TweenTest, RotationTakesTheShortWayOrAddsTurnsAboutItsOwnAxis) {
    auto* shortWay = NewTransform("Short");
    auto* spin = NewTransform("Spin");
    shortWay->SetLocalEulerAngles({0, 0, 350});
    tween::LocalRotate(shortWay, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    tween::LocalRotate(spin, {0, 0, -720}, 1.0f, tween::RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    // Gives the signed difference between two angles, so that equal headings such as 360 and 0
    // compare as equal.
    auto z = [](Transform* t, float expected) { return engine::Mathf::DeltaAngle(t->localEulerAngles().z, expected); };
    Frames(4);
    EXPECT_NEAR(z(shortWay, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(z(spin, 0.0f), 0.0f, 1e-3f);  // one full turn done
    // At 0.625 s the short way has covered 12.5 of its 20 degrees: 350 + 12.5 = 362.5, which is
    // 2.5. The spin has done -720 × 0.625 = -450 degrees, one full turn and -90.
    Frames(1);
    EXPECT_NEAR(z(shortWay, 2.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(z(spin, -90.0f), 0.0f, 1e-2f);
    Frames(3);
    EXPECT_NEAR(z(shortWay, 10.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Quaternion::Angle(spin->localRotation(), engine::Quaternion::identity()), 0.0f, 1e-2f);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyStartedAndShakeTheSameWayEveryRun) {
    auto sample = [this](std::vector<Vector3>& shakes) {
        auto* punched = NewTransform("Punched");
        auto* shaken = NewTransform("Shaken");
        shaken->SetLocalPosition({2, 3, 0});
        float widest = 0.0f;
        tween::PunchScale(punched, {0.2f, 0.2f, 0.2f}, 1.0f, 10, 0.0f);
        tween::ShakePosition(shaken, 1.0f, {1, 1, 0});
        for (int i = 0; i < 8; ++i) {
            Step(kStep);
            widest = std::max(widest, punched->localScale().x);
            EXPECT_GE(punched->localScale().x, 1.0f - 1e-6f);  // elasticity 0: never below the start
            shakes.push_back(shaken->localPosition());
        }
        EXPECT_GT(widest, 1.05f);
        EXPECT_EQ(punched->localScale(), Vector3::one());
        EXPECT_EQ(shaken->localPosition(), Vector3(2, 3, 0));
    };
    std::vector<Vector3> first, second;
    sample(first);
    // Makes sure that the shake moved at all; two runs that stood still would also be equal.
    EXPECT_NE(first[2], Vector3(2, 3, 0));
    // The second sample has to begin from a restarted world, as the runs are compared frame by
    // frame for exact equality.
    Restart();
    sample(second);
    EXPECT_EQ(first, second);
}

TEST_F(TweenTest, JumpsHopOverTheLineToTheirEnd) {
    auto* t = NewTransform();
    tween::LocalJump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    // Two hops in one second take 0.5 s each, so 0.25 s is the middle of the first: a quarter of
    // the way along x and at the full height of 2.
    Frames(2);  // the top of the first hop
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
    Frames(2);  // between hops
    EXPECT_NEAR(t->localPosition().y, 0.0f, 1e-5f);
    Frames(4);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, PathsRunAtASteadySpeedThroughTheirPoints) {
    auto* linear = NewTransform("Linear");
    auto* curve = NewTransform("Curve");
    // The first point repeats the start, as callers often pass it: it is left out.
    const Vector3 points[] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    tween::Path(linear, points, 1.0f).SetEase(Ease::Linear);
    const Vector3 arc[] = {{1, 1, 0}, {2, 0, 0}};
    tween::Path(curve, arc, 1.0f, tween::PathType::CatmullRom, 10).SetEase(Ease::Linear);
    // The path is 3 + 1 = 4 units long and takes one second, so each frame covers half a unit and
    // two frames reach x = 1. Sharing the time equally between the two segments would give 1.5.
    Frames(2);
    EXPECT_NEAR(linear->position().x, 1.0f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(linear->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(curve->position().x, 1.0f, 0.02f);  // the middle of a symmetric arc is its top point
    EXPECT_NEAR(curve->position().y, 1.0f, 0.02f);
    Frames(4);
    EXPECT_EQ(linear->position(), Vector3(3, 1, 0));
    EXPECT_EQ(curve->position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ColourAndAlphaThroughGetterAndSetter) {
    engine::Color colour(1, 0, 0, 1);
    engine::Color faded(0, 0, 1, 1);
    tween::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color(0, 1, 0, 0), 0.5f)
        .SetEase(Ease::Linear);
    tween::ToAlpha([&] { return faded; }, [&](engine::Color c) { faded = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(faded.a, 0.5f);
    // ToAlpha has to read the colour afresh and replace just its alpha. If it wrote back the
    // colour it began with, blue would return to 1.
    faded.b = 0.25f;  // changed by someone else: kept
    Frames(2);
    EXPECT_EQ(colour, engine::Color(0, 1, 0, 0));
    EXPECT_EQ(faded, engine::Color(0, 0, 0.25f, 0));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheFrameRuns) {
    auto* a = NewTransform("A");
    auto* b = NewTransform("B");
    // Declared before the tweens are made because the callback captures both by reference. It
    // first runs in Step, when both handles have been assigned.
    tween::Tween first, second;
    first = tween::LocalMoveX(a, 1.0f, 0.25f).OnUpdate([&] {
        first.Kill();                    // itself, while its callback runs
        second.Kill();                   // one later in the frame
        tween::Scale(a, 3.0f, 0.125f);  // made now, plays from the next frame
    });
    second = tween::LocalMoveX(b, 1.0f, 1.0f);
    Step(kStep);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // The callback ran before second had its turn in the same frame, so the killed tween never
    // wrote to b. The one active tween left is the new Scale, which needs a single frame of 0.125
    // s to finish.
    EXPECT_EQ(b->localPosition().x, 0.0f);
    EXPECT_EQ(tween::ActiveCount(), 1);
    Step(kStep);
    EXPECT_EQ(a->localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, AMissingTransformOrSetterGivesAnInactiveHandleAndAWarning) {
    // The chained setters must accept the inactive handle, so callers need no check between the
    // calls. The callback given to it never runs.
    auto move = tween::Move(nullptr, {1, 0, 0}, 1.0f).SetEase(Ease::InQuad).OnComplete(Note("never"));
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Tween: Move was given no transform"));
    auto value = tween::To(nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(value.IsActive());
    Frames(10);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
