/*
 * Runs timed behaviours on simulated time and checks two things: when they report back, and what
 * pose they leave on their transform. A test adds the component to a new game object, sets its
 * fields, initialises it and then calls StartInteract with a counting callback. It then runs the
 * clock to just before the expected end and to just after it, so a report that comes too early or
 * too late fails. The counter belongs to the fixture, so loops over cases reset it, while other
 * tests read it as a running total.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/BounceBehaviour.h"
#include "app/activities/LockRotationBehaviour.h"
#include "app/activities/MoveBehaviour.h"
#include "app/activities/PopupBehaviour.h"
#include "app/activities/SpeedBasedMoveBehaviour.h"
#include "app/activities/TweenControlBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using testing::Reports;

class MotionBehavioursTest : public engine::testing::EngineTest {
protected:
    // The component sits on a new object of its own. When a test sets no controlled transform, it
    // reads the result from that object's transform.
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    engine::Transform* Object(const std::string& name, const engine::Vector3& position = {}) {
        auto* transform = engine::GameObject::Create(name)->transform();
        transform->SetPosition(position);
        return transform;
    }
    // Counts the reports of a whole test. A second start in the same test adds to the first unless
    // the count is set back to 0.
    Reports reports;
};

TEST_F(MotionBehavioursTest, MoveTakesItsDurationAndReportsOnce) {
    struct Case {
        const char* what;
        bool position, rotation, scale;
        bool underParent;
        bool sameStart;
        // True just for the case that applies nothing: with no part to tween there is nothing to
        // wait for, so the report comes inside StartInteract.
        bool reportedInStart;
    } cases[] = {
        {"a full move at the root", true, true, true, false, false, false},
        {"a move under a moved parent", true, false, false, true, false, false},
        {"onto where it stands", true, true, true, false, true, false},
        {"only a turn", false, true, false, false, false, false},
        {"only a scale", false, false, true, false, false, false},
        {"nothing applied", false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        reports.count = 0;
        auto* mover = Object("Mover");
        // Under this parent the target's world position (3, 1) is local ((3 - 5) / 2, (1 + 2) / 2)
        // = (-1, 1.5). A move that mixed up the two spaces would therefore end in the wrong place.
        if (c.underParent) {
            auto* parent = Object("Parent", {5.0f, -2.0f, 0.0f});
            parent->SetLocalScale({2.0f, 2.0f, 1.0f});
            mover->SetParent(parent, true);
        }
        // With sameStart the target stands at the origin like the mover. There is no distance to
        // cover, yet the move must still take its full time before it reports.
        auto* target = Object("Target", c.sameStart ? engine::Vector3() : engine::Vector3(3.0f, 1.0f, 0.0f));
        target->SetLocalScale({2.0f, 2.0f, 1.0f});
        target->SetEulerAngles({0.0f, 0.0f, 90.0f});
        auto* move = Make<MoveBehaviour>("Move");
        move->SetControlledTransform(mover);
        move->SetTargetPosition(target);
        move->SetApplyPosition(c.position);
        move->SetApplyRotation(c.rotation);
        move->SetApplyScale(c.scale);
        // The offset may change the way but not the end: the mover still has to land within 0.001
        // of the target.
        move->SetPathOffset({0.0f, 1.0f, 0.0f});
        move->DoInitialize();
        move->StartInteract(reports.Callback());
        EXPECT_EQ(reports.count == 1, c.reportedInStart) << c.what;
        if (c.reportedInStart) continue;
        // The duration keeps its default, and the two runs bracket it: no report by 0.9 s, exactly
        // one by 1.1 s.
        RunFor(0.9f);
        EXPECT_EQ(reports.count, 0) << c.what;
        RunFor(0.2f);
        EXPECT_EQ(reports.count, 1) << c.what;
        if (c.position) {
            EXPECT_NEAR((mover->position() - target->position()).magnitude(), 0.0f, 1e-3f) << c.what << ": arrives exactly";
        }
        // Compared with the target's own scale of 2, and below with its turn of 90 degrees. The
        // case under the parent applies neither, so the parent's scale does not disturb these
        // checks.
        if (c.scale) { EXPECT_NEAR(mover->localScale().x, 2.0f, 1e-4f) << c.what; }
        if (c.rotation) { EXPECT_NEAR(mover->eulerAngles().z, 90.0f, 1e-2f) << c.what; }
    }
}

TEST_F(MotionBehavioursTest, ARestartHalfWayReportsOnlyForTheSecondStart) {
    auto* target = Object("Target", {2.0f, 0.0f, 0.0f});
    auto* move = Make<MoveBehaviour>("Move");
    move->SetTargetPosition(target);
    move->playType = FinishListener::PlayType::Once;
    move->DoInitialize();
    Reports first, second;
    move->StartInteract(first.Callback());
    RunFor(0.5f);
    // The first start would have ended 0.5 s into the next run, so its count of 0 shows that it
    // was dropped. The second begins at 0.5 s, ends at about 1.5 s and is checked at 1.6 s.
    move->StartInteract(second.Callback());
    RunFor(1.1f);
    EXPECT_EQ(first.count, 0) << "the first start's tweens were killed";
    EXPECT_EQ(second.count, 1);

    // Without a target it logs and reports at once, so the chain goes on.
    auto* lost = Make<MoveBehaviour>("Lost");
    lost->DoInitialize();
    Reports third;
    lost->StartInteract(third.Callback());
    EXPECT_EQ(third.count, 1);
}

TEST_F(MotionBehavioursTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    // The distance is the square root of 9 + 16, exactly 5, so the height alone never decides the
    // time.
    auto* target = Object("Target", {3.0f, 4.0f, 0.0f});
    auto* move = Make<SpeedBasedMoveBehaviour>("Move");
    move->SetTargetPosition(target);
    move->moveSpeed = 2.5f;  // 5 units: 2 s
    move->DoInitialize();
    move->StartInteract(reports.Callback());
    RunFor(1.9f);
    EXPECT_EQ(reports.count, 0);
    RunFor(0.2f);
    EXPECT_EQ(reports.count, 1);
    EXPECT_NEAR(move->transform()->position().y, 4.0f, 1e-4f);
}

TEST_F(MotionBehavioursTest, BounceDefaultsPlaySevenStepsAndEndAtRest) {
    using T = BounceBehaviour::Type;
    struct Case {
        T type;
        // Reads the one number that the type animates, so that the same checks serve all four
        // types.
        std::function<float(engine::Transform*)> read;
        float rest;
        // The value at the end of the first step and at the end of the second (within a frame or so).
        float firstPeak, secondPeak;
        float firstStepTime;
    } cases[] = {
        {T::Pulse, [](engine::Transform* t) { return t->localScale().y; }, 1.0f, 1.3f, 1.0f, 0.1f},
        {T::Shake_Horizontal, [](engine::Transform* t) { return t->localPosition().x; }, 0.0f, 0.3f, -0.3f, 0.7f / 12.0f},
        {T::Shake_Vertical, [](engine::Transform* t) { return t->localPosition().y; }, 0.0f, 0.3f, -0.3f, 0.7f / 12.0f},
        {T::Wave,
         [](engine::Transform* t) {
             // Euler angles are read in the range 0 to 360, so a swing to -27 degrees comes back
             // as 333. Taking off 360 makes it comparable with the signed peaks.
             const float z = t->localEulerAngles().z;
             return z > 180.0f ? z - 360.0f : z;
         },
         0.0f, 27.0f, -27.0f, 0.7f / 12.0f},
    };
    for (const auto& c : cases) {
        reports.count = 0;
        auto* bounce = Make<BounceBehaviour>("Bounce");
        bounce->bounceType = c.type;
        bounce->DoInitialize();
        bounce->StartInteract(reports.Callback());
        auto* controlled = bounce->transform();
        // A shake or wave first goes from rest to one side, then across to the other, which is
        // twice as far and takes twice as long: 0.7/12 s, then 0.7/6 s. The pulse has even steps
        // of 0.1 s.
        const float secondStep = c.type == T::Pulse ? 0.1f : 2.0f * c.firstStepTime;
        RunFor(c.firstStepTime + 0.001f, 1000.0f);
        // The tolerance grows with the swing, since a frame past the peak costs more on a large
        // one: 0.04 * 27 + 0.01 = 1.09 degrees for the wave, but 0.022 for a shake.
        EXPECT_NEAR(c.read(controlled), c.firstPeak, 0.04f * std::abs(c.firstPeak - c.rest) + 0.01f) << static_cast<int>(c.type);
        RunFor(secondStep, 1000.0f);
        EXPECT_NEAR(c.read(controlled), c.secondPeak, 0.04f * std::abs(c.secondPeak - c.rest) + 0.01f) << static_cast<int>(c.type);
        // Together with the two runs above this reaches 0.681 s, just short of the end at 0.7 s.
        // The next run passes it, to 0.731 s.
        RunFor(0.7f - c.firstStepTime - secondStep - 0.02f, 1000.0f);
        EXPECT_EQ(reports.count, 0) << static_cast<int>(c.type) << ": lasts 0.7 s";
        RunFor(0.05f, 1000.0f);
        EXPECT_EQ(reports.count, 1) << static_cast<int>(c.type);
        EXPECT_NEAR(c.read(controlled), c.rest, 1e-3f) << static_cast<int>(c.type) << ": ends at rest";
        // Removed at once, so that the next case runs with its own bounce alone.
        engine::DestroyImmediate(bounce->gameObject());
    }
}

TEST_F(MotionBehavioursTest, PopupShowsThenHidesAndWaitsItsDelay) {
    auto* popup = Make<PopupBehaviour>("Popup");
    // Set before Initialize, which flattens the popup to 0: this scale of 2 is the size that
    // showing has to bring back.
    popup->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    popup->Initialize();
    EXPECT_FLOAT_EQ(popup->transform()->localScale().y, 0.0f) << "initialised flat";
    popup->StartInteract(reports.Callback());
    RunFor(1.05f);
    EXPECT_EQ(reports.count, 1);
    EXPECT_NEAR(popup->transform()->localScale().y, 2.0f, 1e-4f);
    // The same call now hides, because the popup is shown. The count is not reset, so the second
    // report makes it 2.
    popup->StartInteract(reports.Callback());
    RunFor(0.55f);
    EXPECT_EQ(reports.count, 2);
    EXPECT_NEAR(popup->transform()->localScale().y, 0.0f, 1e-4f);

    bool shown = false;
    popup->Show(0.5f, [&] { shown = true; });
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().y, 0.0f) << "flat until the delay has passed";
    // 1.6 s in total, enough for the delay of 0.5 s and a show, which was seen above to end within
    // 1.05 s.
    RunFor(1.2f);
    EXPECT_TRUE(shown);
}

TEST_F(MotionBehavioursTest, LockRotationHoldsTheAnglesOfTheMomentItLocks) {
    auto* lock = Make<LockRotationBehaviour>("Lock");
    lock->playType = FinishListener::PlayType::Once;  // it never reports, so a waiting start would stay owed
    lock->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    lock->DoInitialize();
    // Turned after DoInitialize has locked 30 degrees. The next frame must put 30 back, which
    // shows that the lock holds its stored angle and not the current one.
    lock->transform()->SetEulerAngles({0.0f, 0.0f, 80.0f});
    Step();
    EXPECT_NEAR(lock->transform()->eulerAngles().z, 30.0f, 1e-3f);
    lock->myAction = LockRotationBehaviour::ActionType::Lock;
    lock->StartInteract(reports.Callback());
    lock->transform()->SetEulerAngles({0.0f, 0.0f, 50.0f});
    Step();
    EXPECT_NEAR(lock->transform()->eulerAngles().z, 30.0f, 1e-3f) << "locking while locked keeps the earlier angles";
    // Toggle on a locked behaviour releases it, so the 50 degrees set next survive the frame.
    lock->myAction = LockRotationBehaviour::ActionType::Toggle;
    lock->StartInteract(reports.Callback());
    lock->transform()->SetEulerAngles({0.0f, 0.0f, 50.0f});
    Step();
    EXPECT_NEAR(lock->transform()->eulerAngles().z, 50.0f, 1e-3f);
    EXPECT_EQ(reports.count, 0) << "it never passes control on";
}

TEST_F(MotionBehavioursTest, TweenControlRestartsKillsAndRewindsAContentTween) {
    auto* control = Make<TweenControlBehaviour>("Control");
    control->playType = FinishListener::PlayType::Once;
    auto* animation = control->gameObject()->AddComponent<tween::TweenAnimation>();
    animation->animationType = tween::TweenAnimation::AnimationType::LocalMove;
    animation->endValue = {3.0f, 0.0f, 0.0f};
    animation->duration = 0.5f;
    // The report must fall between 0.45 s and 0.55 s. Had the delay been added, it would come at
    // 0.75 s.
    animation->delay = 0.25f;  // not counted
    animation->autoPlay = false;
    control->DoInitialize();
    Step();

    Reports restart;
    control->StartInteract(restart.Callback());
    RunFor(0.45f);
    EXPECT_EQ(restart.count, 0);
    RunFor(0.1f);
    EXPECT_EQ(restart.count, 1) << "after the tween's duration";

    struct Case {
        TweenControlBehaviour::TweenControlActionType action;
        bool active;
    } cases[] = {{TweenControlBehaviour::TweenControlActionType::Rewind, true},
                 {TweenControlBehaviour::TweenControlActionType::Kill, false}};
    // Rewind has to come before Kill, as it expects the tween to be still active and Kill ends it.
    for (const auto& c : cases) {
        Reports at;
        control->actionType = c.action;
        control->StartInteract(at.Callback());
        EXPECT_EQ(at.count, 1) << "at once";
        EXPECT_EQ(animation->tween().IsActive(), c.active);
    }
    // Changed after earlier starts, so this also shows that the duration is taken at the start and
    // not kept from DoInitialize.
    animation->duration = 0.0f;
    control->actionType = TweenControlBehaviour::TweenControlActionType::Restart;
    Reports instant;
    control->StartInteract(instant.Callback());
    EXPECT_EQ(instant.count, 1) << "a tween of no duration reports at once";
}

}  // namespace
}  // namespace TB::QL::Core
