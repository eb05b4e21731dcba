/*
 * Plays tween sequences in fixed time steps and checks positions, callbacks and lifetimes after a
 * counted number of frames. Frames moves time on, and Note makes callbacks that add their name to
 * calls, so the order of events can be compared. Expected positions come from locating the elapsed
 * time on the sequence's timeline. Linear easing is set wherever a position in mid-tween is
 * checked, because it makes that position proportional to time.
 */
#include "tween/Sequence.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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

// A sixteenth of a second, which binary floating point holds exactly, as it does the durations
// used here. Frame times therefore add up without error, and 0.25 s is exactly four frames.
constexpr float kStep = 0.0625f;

class SequenceTest : public tween::testing::TweenFixture {
protected:
    SequenceTest() : TweenFixture(kStep) {}
    float X(Transform* t) const { return t->localPosition().x; }
};

TEST_F(SequenceTest, StepsThatFollowEachOtherStartFromWhereTheOneBeforeEnded) {
    // Left, right and back four times, then home: each step starts where the last one ended.
    auto* t = NewTransform();
    t->SetLocalPosition({2, 0, 0});
    const float x0 = 2.0f;
    // The yoyo step takes 0.125 s for each of its four passes, so the whole lasts 0.125 + 0.5 +
    // 0.125 = 0.75 s, or 12 frames. An even number of passes ends it where it began, at 1.5, and
    // the last step goes home from there.
    auto shake = tween::NewSequence()
                     .Append(tween::LocalMoveX(t, x0 - 0.5f, 0.125f).SetEase(Ease::Linear))
                     .Append(tween::LocalMoveX(t, x0 + 0.5f, 0.125f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo))
                     .Append(tween::LocalMoveX(t, x0, 0.125f).SetEase(Ease::Linear))
                     .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(shake.Duration(), 0.75f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(t), x0 - 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(t), x0 + 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(t), x0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(t), x0 - 0.5f);
    // This is frame 11, halfway through the last step, so x is midway between 1.5 and 2.
    Frames(5);
    EXPECT_FLOAT_EQ(X(t), x0 - 0.25f);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_FLOAT_EQ(X(t), x0);
    EXPECT_THAT(calls, ElementsAre("complete"));
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, JoinsIntervalsAndCallbacksTakeTheirPlaceOnTheTimeline) {
    auto* a = NewTransform("A");
    auto* b = NewTransform("B");
    // The moves of a and b share 0 to 0.25 because Join starts with the tween appended before it.
    // The pause runs to 0.5, where the second callback sits, the delay to 0.625 and the last move
    // to 0.75. The inserted callback takes a place at 0.0625 without making the sequence longer.
    auto seq = tween::NewSequence()
                   .AppendCallback(Note("at start"))
                   .Append(tween::LocalMoveX(a, 1.0f, 0.25f).SetEase(Ease::Linear))
                   .Join(tween::LocalMoveY(b, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete(Note("b done")))
                   .AppendInterval(0.25f)
                   .AppendCallback(Note("after the pause"))
                   .Append(tween::LocalMoveX(b, 2.0f, 0.125f).SetEase(Ease::Linear).SetDelay(0.125f))
                   .InsertCallback(0.0625f, Note("inserted"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("at start", "inserted"));
    Frames(1);
    EXPECT_FLOAT_EQ(X(a), 0.5f);
    EXPECT_FLOAT_EQ(b->localPosition().y, 0.5f);
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("at start", "inserted", "b done"));
    // Frame 7, one short of the callback at 0.5 s.
    Frames(3);
    EXPECT_EQ(calls.size(), 3u);
    Frames(1);
    EXPECT_EQ(calls.back(), "after the pause");
    Frames(2);  // the delay of the last tween
    EXPECT_EQ(X(b), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(b), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(b), 2.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndCallbacksRunGoingForwards) {
    auto* t = NewTransform();
    int passes = 0;
    tween::NewSequence()
        .Append(tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; })
        .Append(tween::LocalMoveX(t, 3.0f, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Eight frames are one whole pass. The next two go back halfway through the second move, from
    // 3 to 2, and four more reach the middle of the first at 0.5. The callback is crossed again on
    // the way back, but passes stays 1.
    Frames(8);
    EXPECT_FLOAT_EQ(X(t), 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(X(t), 0.5f);
    Frames(2);
    EXPECT_EQ(X(t), 0.0f);
    EXPECT_EQ(passes, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValuesTakenTheFirstTime) {
    auto* t = NewTransform();
    t->SetLocalPosition({5, 0, 0});
    int passes = 0;
    int childCompletes = 0;
    // The relative move turns into 5 to 6 on the first loop, and later loops reuse those values.
    // If the start were taken anew each time, the third loop would end at 8 and not at 6.
    tween::NewSequence()
        .AppendCallback([&] { ++passes; })
        .Append(tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).SetRelative().OnComplete([&] { ++childCompletes; }))
        .SetLoops(3);
    Frames(3);
    EXPECT_FLOAT_EQ(X(t), 5.75f);
    // The frame that lands on the end of a loop already shows the start of the next one: x is back
    // at 5, and the callback at the start has run a second time.
    Frames(1);  // a loop ends and the next begins
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(childCompletes, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(X(t), 5.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(X(t), 6.0f);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(childCompletes, 3);
}

TEST_F(SequenceTest, ItsEaseShapesTheWholeTimeline) {
    auto* t = NewTransform();
    // After half the time InQuad has covered a quarter of the timeline, so the linear move inside
    // stands at 4 * 0.25 = 1.
    tween::NewSequence().Append(tween::LocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Frames(8);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(X(t), 4.0f);
}

TEST_F(SequenceTest, KillingOrCompletingItActsOnEverythingInside) {
    auto* a = NewTransform("A");
    auto* b = NewTransform("B");
    auto first = tween::LocalMoveX(a, 1.0f, 0.25f).OnComplete(Note("a done"));
    auto second = tween::LocalMoveX(b, 1.0f, 0.25f).OnComplete(Note("b done"));
    auto seq = tween::NewSequence().Append(first).Append(second).OnComplete(Note("seq done")).OnKill(Note("seq kill"));
    EXPECT_TRUE(first.IsNested());
    first.Kill();  // refused: the sequence owns it
    EXPECT_TRUE(first.IsActive());
    Frames(1);
    // Finishes the second tween too, though its turn has not come. The inner callbacks run first
    // in timeline order, then the sequence's own completion, and its kill last.
    seq.Complete();
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(X(b), 1.0f);
    EXPECT_THAT(calls, ElementsAre("a done", "b done", "seq done", "seq kill"));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());

    calls.clear();
    auto other = tween::LocalMoveX(a, 3.0f, 0.25f).OnComplete(Note("never"));
    auto killed = tween::NewSequence().Append(other).OnKill(Note("killed"));
    Frames(1);
    // Killing runs no completion callback, neither of the sequence nor of the tween inside, and
    // the inner handle goes inactive along with it.
    killed.Kill();
    EXPECT_FALSE(other.IsActive());
    EXPECT_THAT(calls, ElementsAre("killed"));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, DiesWithTheTargetOfItsFirstTweenAndSkipsTweensOfOtherLostTargets) {
    auto* first = GameObject::Create("First");
    auto* later = GameObject::Create("Later");
    auto seq = tween::NewSequence()
                   .Append(tween::LocalMoveX(first->transform(), 1.0f, 0.25f))
                   .Append(tween::LocalMoveX(later->transform(), 1.0f, 0.25f))
                   .OnComplete(Note("complete"));
    // With no target set, the sequence takes that of its first tween, so destroying that object
    // ends all of it, including the move of the other.
    EXPECT_EQ(seq.Target(), first->transform());
    Frames(1);
    engine::Destroy(first);
    Frames(1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);

    auto* keeper = GameObject::Create("Keeper");
    auto* lost = GameObject::Create("Lost");
    auto* kept = GameObject::Create("Kept");
    // SetTarget ties the sequence to keeper. The lost object belongs to the first tween, so
    // without this the sequence would die with it; now only that tween is skipped and its time
    // still passes.
    auto owned = tween::NewSequence()
                     .Append(tween::LocalMoveX(lost->transform(), 1.0f, 0.25f))
                     .Append(tween::LocalMoveX(kept->transform(), 1.0f, 0.25f))
                     .SetTarget(keeper)
                     .OnComplete(Note("complete"));
    Frames(1);
    engine::Destroy(lost);
    Frames(8);
    EXPECT_EQ(kept->transform()->localPosition().x, 1.0f);
    // The single entry also shows that the first sequence, ended by its lost target, never
    // reported completion.
    EXPECT_THAT(calls, ElementsAre("complete"));
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(calls.size() == 1);
}

TEST_F(SequenceTest, TakesOnlyFreshTweensAndPrependMovesTheRestLater) {
    auto* t = NewTransform();
    auto running = tween::LocalMoveY(t, 1.0f, 1.0f);
    // One frame is enough to make the tween a started one, which Append turns down with a warning,
    // leaving the sequence empty and the tween running on its own.
    Frames(1);
    auto seq = tween::NewSequence().Append(running);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Sequence: only a tween that has not started"));
    EXPECT_FALSE(running.IsNested());
    // Killed by hand, since the sequence did not take it over.
    running.Kill();

    // Each prepend goes in front of what is already there, so the last call comes first on the
    // timeline: pause to 0.125, move to 1 until 0.375, move to 2 until 0.625.
    seq.Append(tween::LocalMoveX(t, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Prepend(tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear))
        .PrependInterval(0.125f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.625f);
    Frames(2);
    EXPECT_EQ(X(t), 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndGotoAnywhereIsTheSameStateAsPlayingThere) {
    auto* t = NewTransform();
    auto build = [&] {
        // The inner sequence moves x and then y in 0.5 s, and the outer one brings x back in
        // another 0.5 s, so 12 frames end halfway through the way back, at x 0.5 and y 1.
        auto inner = tween::NewSequence()
                         .Append(tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear))
                         .Append(tween::LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear));
        return tween::NewSequence().Append(inner).Append(tween::LocalMoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear));
    };
    auto played = build().SetAutoKill(false);
    Frames(12);
    const Vector3 atThreeQuarters = t->localPosition();
    EXPECT_FLOAT_EQ(atThreeQuarters.x, 0.5f);
    EXPECT_FLOAT_EQ(atThreeQuarters.y, 1.0f);
    // Jumping back to 0.125 has to undo the finished y move as well as set x, which is halfway
    // through its first move there.
    played.Goto(0.125f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    // The jump forwards passes over the ends of both inner moves, and they must leave their final
    // values behind for the state to equal the played one.
    played.Goto(0.75f);
    EXPECT_EQ(t->localPosition(), atThreeQuarters);
    played.Kill();
}

}  // namespace
