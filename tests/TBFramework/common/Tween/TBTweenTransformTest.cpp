/*
 * Drives tweens on transforms frame by frame and checks positions, scales, sizes and the frame in
 * which finish callbacks run. A tween call puts a record into the queue of a TBTweenObjManager on
 * the target and, if nothing is running there, takes its first step at once. Each later Step
 * advances the running tween, and the frame after it reaches its target runs its callback and
 * starts the next. Callbacks write to the fixture's journal, which the tests compare with frame
 * numbers worked out through At.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "TBFramework/common/Tween/TBTweenObjManager.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace TBCommon;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

// A quarter is exact in binary, so four steps make exactly one second and positions such as 25 and
// 75 come out without drift.
constexpr float Frame = 0.25f;

class TBTweenTransformTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Step(Frame);  // every queuing call below sees a frame of 0.25 s
    }
    engine::Transform* Make(const std::string& name) { return engine::GameObject::Create(name)->transform(); }
    // Builds a finish callback. The frame count is read when the callback runs, not when it is
    // made, so the journal shows when the tween completed.
    TBTweenTransform::Callback Note(const std::string& what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }
    // Predicts a journal entry relative to the current frame, so it matters whether it is called
    // before or after a Step.
    std::string At(const std::string& what, int framesFromNow) {
        return what + "@" + std::to_string(engine::Time::frameCount() + framesFromNow);
    }
    std::vector<std::string> journal;
};

TEST_F(TBTweenTransformTest, MotionWritesWithinTheCallAndCompletesTheFrameAfterReachingItsTarget) {
    auto* t = Make("Target");
    // Taken before any step: the call itself covers the first quarter, three steps reach the
    // target and the fourth completes, hence 4.
    const std::string done = At("done", 4);
    TBTweenTransform::TBMoveLocal(t, Vector3(100, 0, 0), Note("done"));
    EXPECT_FLOAT_EQ(t->localPosition().x, 25.0f);
    Step(Frame);
    Step(Frame);
    EXPECT_FLOAT_EQ(t->localPosition().x, 75.0f);
    Step(Frame);
    EXPECT_FLOAT_EQ(t->localPosition().x, 100.0f);
    EXPECT_TRUE(journal.empty());
    // Reaching the target does not end the tween. It stays current for one more frame, so anything
    // queued behind it waits as well.
    EXPECT_TRUE(t->GetComponent<TBTweenObjManager>()->IsRunning());
    Step(Frame);
    EXPECT_THAT(journal, ElementsAre(done));
    EXPECT_FALSE(t->GetComponent<TBTweenObjManager>()->IsRunning());
    EXPECT_EQ(t->GetComponent<TBTweenObjManager>()->QueuedCount(), 0);
}

TEST_F(TBTweenTransformTest, OneTargetsMotionsRunInTurnAndTwoTargetsSideBySide) {
    auto* a = Make("A");
    auto* b = Make("B");
    TBTweenTransform::TBScale(a, Vector3(3, 3, 3), 0.5f, TBTweenEaseType::LinearNone, Note("scaled"));
    TBTweenTransform::TBMove(a, Vector3(0, 40, 0), 0.5f, TBTweenEaseType::LinearNone, Note("moved"));
    TBTweenTransform::TBRotate(b, Vector3(0, 0, 90), 0.5f, TBTweenEaseType::LinearNone, Note("turned"));
    // The call's own step is 0.25 s of 0.5 s, so the scale is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(a->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(b->localEulerAngles().z, 45.0f);
    EXPECT_FLOAT_EQ(a->position().y, 0.0f);  // the move waits

    Step(Frame);  // scale and turn reach their targets
    EXPECT_FLOAT_EQ(a->localScale().x, 3.0f);
    EXPECT_NEAR(b->localEulerAngles().z, 90.0f, 1e-3);
    // Had the start been read when the move was queued, it would be 0 and the first step would
    // give 20. From 20 it gives 30.
    a->SetLocalPosition(Vector3(0, 20, 0));  // the move reads its start when it begins
    const std::string completion = At("scaled", 1);
    Step(Frame);  // the scale completes, and the move starts in the same frame
    // The second entry uses an offset of 0 because the step has already run; both name the same
    // frame.
    EXPECT_THAT(journal, ElementsAre(completion, At("turned", 0)));
    EXPECT_FLOAT_EQ(a->position().y, 30.0f);
    Step(Frame);
    Step(Frame);
    EXPECT_EQ(journal.back(), At("moved", 0));
    EXPECT_FLOAT_EQ(a->position().y, 40.0f);
}

TEST_F(TBTweenTransformTest, ZeroDurationAndStoppedTimeAndTheTweenPhase) {
    auto* t = Make("Target");
    TBTweenTransform::TBMoveLocal(t, Vector3(5, 5, 5), 0.0f, TBTweenEaseType::QuadIn, Note("done"));
    // No duration still means a target written within the call and a callback in the next frame,
    // never inside the call.
    EXPECT_EQ(t->localPosition(), Vector3(5, 5, 5));
    Step(Frame);
    EXPECT_EQ(journal.size(), 1u);

    // The tween step comes after the UI phase and before the audio phase of each frame.
    std::vector<float> seen;
    runtime().AddPhaseWork(engine::FramePhase::UI, [&] { seen.push_back(t->localPosition().x); });
    runtime().AddPhaseWork(engine::FramePhase::Audio, [&] { seen.push_back(t->localPosition().x); });
    TBTweenTransform::TBMoveLocal(t, Vector3(105, 5, 5), Note("second"));  // 1 s from 5
    Step(Frame);
    // The call wrote 5 + 25 = 30, which the UI phase still sees. The tween step then adds 25
    // before the audio phase.
    EXPECT_THAT(seen, ElementsAre(30.0f, 55.0f));

    // Tweens follow scaled time: at scale 0 frames pass but the position holds at 55, and the
    // tween resumes from there.
    engine::Time::SetTimeScale(0.0f);
    RunFor(1.0f, 4.0f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 55.0f);
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.0f, 4.0f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 105.0f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TBTweenTransformTest, StopCurrentStartsTheNextFromWhereTheFirstWasHalted) {
    auto* t = Make("Target");
    TBTweenTransform::TBMoveLocal(t, Vector3(100, 0, 0), Note("first"));
    TBTweenTransform::TBMoveLocal(t, Vector3(0, 0, 0), 0.5f, TBTweenEaseType::LinearNone, Note("second"));
    TBTweenTransform::TBMoveLocal(t, Vector3(0, 80, 0), 0.5f, TBTweenEaseType::LinearNone, Note("third"));
    Step(Frame);
    EXPECT_FLOAT_EQ(t->localPosition().x, 50.0f);
    // Halting drops the first tween without its callback, so the journal later holds only the
    // second and third.
    TBTweenTransform::StopCurrent(t);
    EXPECT_FLOAT_EQ(t->localPosition().x, 25.0f);  // the second's first step, from 50 halfway to 0
    RunFor(2.0f, 4.0f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 80, 0));
    ASSERT_EQ(journal.size(), 2u);
    // Only the name is compared, as the frame of completion is not the point here.
    EXPECT_EQ(journal[0].substr(0, 7), "second@");
    EXPECT_EQ(journal[1].substr(0, 6), "third@");

    TBTweenTransform::TBMoveLocal(t, Vector3(9, 9, 9), Note("fourth"));
    TBTweenTransform::TBMoveLocal(t, Vector3(1, 1, 1), Note("fifth"));
    // Drops the running tween and the waiting one, neither of which calls back.
    TBTweenTransform::StopAll(t);
    RunFor(3.0f, 4.0f);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(t->GetComponent<TBTweenObjManager>()->QueuedCount(), 0);
    TBTweenTransform::StopAll(Make("Untouched"));  // no manager: nothing happens
}

// The two records are alike in every field, so removing a finished one by comparing values could
// take both. The count has to go 2, 1, 0, with one callback per frame.
TEST_F(TBTweenTransformTest, EqualRecordsCompleteOneAtATime) {
    auto* t = Make("Target");
    int calls = 0;
    const TBTweenTransform::Callback counted = [&calls] { ++calls; };
    TBTweenTransform::TBScale(t, Vector3(2, 2, 2), 0.25f, TBTweenEaseType::LinearNone, counted);
    TBTweenTransform::TBScale(t, Vector3(2, 2, 2), 0.25f, TBTweenEaseType::LinearNone, counted);
    // Fetched only after a tween call, which is what puts the manager on the object.
    auto* manager = t->GetComponent<TBTweenObjManager>();
    EXPECT_EQ(manager->QueuedCount(), 2);
    Step(Frame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->QueuedCount(), 1);
    Step(Frame);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(manager->QueuedCount(), 0);
}

TEST_F(TBTweenTransformTest, AFinishCallbackThatQueuesStartsItAtOnce) {
    auto* t = Make("Target");
    TBTweenTransform::TBMoveLocal(t, Vector3(10, 0, 0), 0.25f, TBTweenEaseType::LinearNone, [&] {
        TBTweenTransform::TBMoveLocal(t, Vector3(10, 20, 0), 0.5f, TBTweenEaseType::LinearNone, Note("next"));
        EXPECT_FLOAT_EQ(t->localPosition().y, 10.0f);
    });
    Step(Frame);
    // Still 10, not 20: a tween started from a callback takes its first step at once but no second
    // one in the same frame.
    EXPECT_FLOAT_EQ(t->localPosition().y, 10.0f);
}

TEST_F(TBTweenTransformTest, ADestroyedTargetTakesItsQueueWithoutCallbacks) {
    auto* t = Make("Target");
    TBTweenTransform::TBMoveLocal(t, Vector3(10, 0, 0), 0.25f, TBTweenEaseType::LinearNone, Note("done"));
    // The target was already reached within the call, so the callback was due in the next frame.
    // Destroying the object first cancels it.
    engine::Destroy(t->gameObject());
    RunFor(1.0f, 4.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TBTweenTransformTest, ShakeMovesOneAxisForItsWholeLengthAndEndsAtRest) {
    auto* t = Make("Target");
    t->SetLocalPosition(Vector3(10, 20, 30));
    constexpr float frame = 1.0f / 40.0f;
    // Makes the shake's first step use the short frame as well; 0.5 s then takes 20 steps of 0.05
    // progress.
    Step(frame);
    TBTweenTransform::TBShake(t, TBTweenShakeHorizontal, 0.5f, 70.0f, Note("done"));
    // Per frame: the progress before the step and the x it gave.
    std::vector<std::pair<float, float>> samples;
    float before = 0.0f;
    samples.emplace_back(before, t->localPosition().x);
    while (journal.empty()) {
        before = std::min(1.0f, before + frame / 0.5f);
        Step(frame);
        EXPECT_FLOAT_EQ(t->localPosition().y, 20.0f);
        EXPECT_FLOAT_EQ(t->localPosition().z, 30.0f);
        // Leaves out the frames at full progress, where the shake is over and the position is back
        // at rest.
        if (journal.empty() && before < 1.0f) samples.emplace_back(before, t->localPosition().x);
    }
    EXPECT_EQ(t->localPosition(), Vector3(10, 20, 30));
    float peak = 0.0f;
    bool movedInSecondHalf = false;
    for (const auto& [progress, x] : samples) {
        const float after = std::min(1.0f, progress + frame / 0.5f);
        // The upper limit grows with progress and fades over the last quarter. At progress 0.5 it
        // is 0.5 * 70 = 35; at 0.85 the fade is 4 * 0.9 - 3 = 0.6, leaving 0.85 * 0.4 * 70 = 23.8.
        const float envelope = progress * (1.0f - std::clamp(4.0f * after - 3.0f, 0.0f, 1.0f)) * 70.0f;
        EXPECT_LE(std::abs(x - 10.0f), envelope + 1e-3f) << "at " << progress;
        peak = std::max(peak, std::abs(x - 10.0f));
        if (progress > 0.5f && progress < 0.75f && std::abs(x - 10.0f) > 1.0f) movedInSecondHalf = true;
    }
    // The envelope is only an upper limit, which a target that never moved would also meet.
    EXPECT_GT(peak, 20.0f);
    EXPECT_TRUE(movedInSecondHalf);  // a short shake does not stand still for its second half
}

TEST_F(TBTweenTransformTest, ARectangleTweensItsAnchoredPositionAndSizeNotItsScale) {
    auto* rect = engine::RectTransform::Ensure(engine::GameObject::CreateUI("Panel"));
    rect->SetSizeDelta(engine::Vector2(100, 50));
    // For a rectangle the scale call changes sizeDelta. The three calls share one queue, 1.25 s of
    // motion, so the shake takes the moved position as its centre.
    TBTweenTransform::TBScale(rect, engine::Vector2(200, 150), 0.5f, TBTweenEaseType::LinearNone, Note("sized"));
    TBTweenTransform::TBMoveLocal(rect, engine::Vector2(40, -20), 0.25f, TBTweenEaseType::LinearNone, Note("moved"));
    TBTweenTransform::TBShake(rect, TBTweenShakeVertical, 0.5f, TBTweenEaseType::BounceIn, 30.0f, Note("shaken"));
    RunFor(2.0f, 4.0f);
    EXPECT_THAT(journal, ::testing::SizeIs(3));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(200, 150));
    EXPECT_EQ(rect->localScale(), Vector3::one());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(40, -20));  // the shake ends where it began
}

}  // namespace
