#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KitFixture.h"
#include "app/lesson/activities/GeneralRotateActivity.h"
#include "app/lesson/activities/GeneralRotateObject.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// Wheels a finger turns by circling their centre, 1.5 units out.
class RotateActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        activity = engine::GameObject::Create("Rotate")->AddComponent<GeneralRotateActivity>();
        activity->rewardType = LessonUtils::RewardFXType::Middle;
    }

    GeneralRotateObject* Wheel(const std::string& name, Vector3 at) {
        auto* go = Tappable(name, at);
        go->GetComponent<engine::BoxCollider2D>()->SetSize({4, 4});
        auto* visual = engine::GameObject::Create(name + "Visual", go->transform());
        auto* wheel = go->AddComponent<GeneralRotateObject>();
        wheel->drag.rotateTransform = visual->transform();
        activity->rotateObjects.push_back(wheel);
        return wheel;
    }

    void Start() {
        activity->InitializeActivity();
        activity->ToggleEnable(true);
        activity->StartActivity({});
        Step();
    }

    // The finger at `degrees` clockwise from the top of the circle around `centre`.
    static Vector3 On(Vector3 centre, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return centre + Vector3(1.5f * std::sin(r), 1.5f * std::cos(r), 0);
    }

    // Puts a finger on the wheel's rim and sweeps it by `sweep` degrees (negative: anticlockwise)
    // in 10-degree steps, one a frame; `release` lifts it afterwards.
    void Sweep(Vector3 centre, float sweep, bool release = true) {
        Down(0, On(centre, 0));
        Step();
        const int steps = static_cast<int>(std::fabs(sweep) / 10.0f);
        for (int i = 1; i <= steps; ++i) {
            Move(0, On(centre, std::copysign(10.0f * i, sweep)));
            Step();
        }
        if (release) {
            Up(0);
            Step();
        }
    }

    GeneralRotateActivity* activity = nullptr;
};

struct LimitCase {
    const char* name;
    bool clockwise, anticlockwise;
    float clockwiseDegree, anticlockwiseDegree;
    bool clockwiseFinish, anticlockwiseFinish;
    float sweep;
    bool finished;
    float pointer;  // where the turning ends
};

// The limits and directions: a turn never passes its limit, a barred direction does not turn at
// all, and an object finishes only past the finishing angle of a direction that finishes it.
TEST_F(RotateActivityTest, TurningStopsAtItsLimitAndFinishesOnlyPastTheFinishingAngle) {
    const LimitCase cases[] = {
        {"clockwise to the limit", true, false, 90, 0, true, false, 180, true, 90},
        {"clockwise barred", false, true, 90, 90, true, false, 180, false, 0},
        {"anticlockwise to its limit", false, true, 0, 45, false, true, -90, true, -45},
        {"anticlockwise does not finish a clockwise wheel", true, true, 90, 45, true, false, -90, false, -45},
    };
    const Vector3 places[] = {{-3, 2.5f, 0}, {3, 2.5f, 0}, {-3, -2.5f, 0}, {3, -2.5f, 0}};
    int at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* wheel = Wheel(c.name, places[at++]);
        wheel->drag.clockwise = c.clockwise;
        wheel->drag.anticlockwise = c.anticlockwise;
        wheel->drag.clockwiseDegree = c.clockwiseDegree;
        wheel->drag.anticlockwiseDegree = c.anticlockwiseDegree;
        wheel->clockwiseTriggerFinish = c.clockwiseFinish;
        wheel->anticlockwiseTriggerFinish = c.anticlockwiseFinish;
    }
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        auto* wheel = activity->rotateObjects[i].get();
        Sweep(wheel->transform()->position(), c.sweep);
        RunFor(0.5f);
        EXPECT_EQ(wheel->IsTriggered(), c.finished);
        EXPECT_NEAR(wheel->CurrentDegree(), c.pointer, 0.01f);
        // A positive turn is clockwise on screen: the top of the wheel goes right.
        const Vector3 top = wheel->drag.rotateTransform->up();
        const float r = c.pointer * 3.14159265f / 180.0f;
        EXPECT_NEAR(top.x, std::sin(r), 1e-3f);
        EXPECT_NEAR(top.y, std::cos(r), 1e-3f);
    }
}

// Let go halfway, the wheel coasts on (slowing by 20°/s²) and finishes once it passes 89°; while
// the finger is held the smoothing carries it a little past the finger.
TEST_F(RotateActivityTest, AFlickReleasedBeforeTheLimitCoastsOnAndFinishesTheActivity) {
    auto* wheel = Wheel("Wheel", {0, 0, 0});
    wheel->drag.clockwiseDegree = 90;
    Start();
    Sweep({0, 0, 0}, 30);
    EXPECT_FALSE(wheel->IsTriggered());
    EXPECT_LT(wheel->CurrentDegree(), 89.0f);
    ASSERT_TRUE(RunUntil([&] { return wheel->IsTriggered(); }, 2.0f));
    EXPECT_GT(wheel->CurrentDegree(), 89.0f);
    EXPECT_LE(wheel->CurrentDegree(), 90.0f);
    const float stopped = wheel->CurrentDegree();
    RunFor(0.5f);
    EXPECT_EQ(wheel->CurrentDegree(), stopped) << "a finished wheel coasts no more";
    ASSERT_TRUE(RunUntil([&] { return static_cast<const Core::Activity*>(activity)->State() == Core::Activity::ActivityState::Finished; }, 2.0f));
}

// Only correct objects count: a wrong wheel turned to its end stops (its collider off) without
// finishing the activity; the correct one does.
TEST_F(RotateActivityTest, AWrongWheelFinishesAloneAndTheCorrectOneEndsTheActivity) {
    auto* wrong = Wheel("Wrong", {-3, 0, 0});
    wrong->isCorrect = false;
    wrong->drag.clockwiseDegree = 40;
    auto* right = Wheel("Right", {3, 0, 0});
    right->drag.clockwiseDegree = 40;
    Start();
    EXPECT_TRUE(right->InHint());
    Sweep({-3, 0, 0}, 60);
    RunFor(0.3f);
    EXPECT_TRUE(wrong->IsTriggered());
    EXPECT_FALSE(wrong->drag.working);
    EXPECT_NE(static_cast<const Core::Activity*>(activity)->State(), Core::Activity::ActivityState::Finished);
    EXPECT_EQ(activity->RemainingCount(), 1);
    // The finished wheel takes no more turning.
    Sweep({-3, 0, 0}, 60);
    EXPECT_NEAR(wrong->CurrentDegree(), 40.0f, 0.01f);
    Sweep({3, 0, 0}, 60);
    ASSERT_TRUE(RunUntil([&] { return static_cast<const Core::Activity*>(activity)->State() == Core::Activity::ActivityState::Finished; }, 2.0f));
    EXPECT_FALSE(right->InHint());
}

}  // namespace
}  // namespace TB::QL::Lesson
