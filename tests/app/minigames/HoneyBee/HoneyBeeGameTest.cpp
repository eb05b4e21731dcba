/*
 * Checks the bees of a drag game at three levels: the pure direction arithmetic of a step, one bee
 * wandering over simulated time, and the scoring of a bee dropped on a board. The wander fixture
 * replaces the bee's movement with a recording tween, so a test reads the chosen targets instead
 * of watching positions. The drop test calls the marking method directly, without any dragging,
 * and collects the reported character ids through two callbacks.
 */
#include <gmock/gmock.h>

#include <vector>

#include "app/lesson/activities/LessonAttachArea.h"
#include "app/minigames/HoneyBee/BeeDragItem.h"
#include "app/minigames/HoneyBee/HoneyBeeAttachActivity.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {
namespace {

using ::testing::ElementsAre;

// A bee near the sides of its box steps only inwards.
TEST(BeeStepTest, TheStepsDirectionKeepsTheBeeInItsBox) {
    struct Case {
        bool left, right, bottom, top;
        int from, to;
    };
    // The flags name the sides the bee is near, and the range is in degrees turned from up. Left
    // and bottom give -90 to 0, right to up. With bottom and top both set the range is that of
    // bottom, but with right added it is that of right and top, -270 to -180.
    const Case cases[] = {
        {false, false, false, false, -360, 0}, {true, false, false, false, -180, 0},   {false, true, false, false, -360, -180},
        {false, false, true, false, -90, 90},  {false, false, false, true, -270, -90}, {false, false, true, true, -90, 90},
        {true, false, true, false, -90, 0},    {true, false, false, true, -180, -90},  {false, true, false, true, -270, -180},
        {false, true, true, false, -360, -270}, {true, false, true, true, -90, 0},     {false, true, true, true, -270, -180},
    };
    for (const Case& c : cases) {
        const auto [from, to] = BeeDragItem::StepRange(c.left, c.right, c.bottom, c.top);
        EXPECT_EQ(from, c.from) << c.left << c.right << c.bottom << c.top;
        EXPECT_EQ(to, c.to) << c.left << c.right << c.bottom << c.top;
    }
    // Turning the up vector: -90 points right, -180 down, -270 left.
    struct Turn {
        int degrees;
        float x, y;
    };
    for (const Turn& t : {Turn{0, 0, 2}, Turn{-90, 2, 0}, Turn{-180, 0, -2}, Turn{-270, -2, 0}}) {
        const engine::Vector3 v = BeeDragItem::StepVector(t.degrees, 2.0f);
        EXPECT_NEAR(v.x, t.x, 1e-4f) << t.degrees;
        EXPECT_NEAR(v.y, t.y, 1e-4f) << t.degrees;
    }
}

// Bees under a main camera of half height 5 on a 16:10 screen: the box runs from (-4.8, -3) to
// (4.8, 3), a step is 2.4 long.
class BeeWanderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(5);
        // The half width is 5 × 1280 / 800 = 8, so the box's 4.8 and 3 are 0.6 of each half size.
        engine::Screen::SetResolution(1280, 800);
        auto* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographic(true);
        eye->SetTag("MainCamera");
    }
    BeeDragItem* MakeBee(float x, float y) {
        auto* object = engine::GameObject::Create("Bee");
        object->transform()->SetPosition({x, y, 0.0f});
        auto* bee = object->AddComponent<BeeDragItem>();
        // The target is recorded when a step starts, not when it ends. Passing done to the tween
        // reports the end of the step a second later. The bee has no parent, so local and world
        // targets agree.
        bee->moveFunc = [this, object](const engine::Vector3& target, std::function<void()> done, tween::Ease) {
            targets.push_back(target);
            return tween::LocalMove(object->transform(), target, 1.0f).OnComplete(std::move(done));
        };
        return bee;
    }
    std::vector<engine::Vector3> targets;
};

TEST_F(BeeWanderTest, ABeeInTheLowerLeftCornerStepsUpOrRightAndStopsWhenWanderingIsOff) {
    BeeDragItem* bee = MakeBee(-4.5f, -2.8f);
    EXPECT_NEAR(bee->StepLength(), 2.4f, 1e-3f);
    // A step left would reach x = -6.9 and a step down y = -5.2, both outside the box.
    const auto [from, to] = bee->StepRangeAt(bee->transform()->position());
    EXPECT_EQ(from, -90);
    EXPECT_EQ(to, 0);
    bee->ToggleWander(true);
    RunFor(1.9f);
    EXPECT_TRUE(targets.empty()) << "the first pause lasts 2 s at least";
    // At 4.1 s a first pause of up to 4 s is over, while a second step needs at least 3 s more
    // after the first.
    RunFor(2.2f);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_GE(targets[0].x, -4.5f - 1e-3f);
    EXPECT_GE(targets[0].y, -2.8f - 1e-3f);
    EXPECT_NEAR((targets[0] - engine::Vector3{-4.5f, -2.8f, 0.0f}).magnitude(), 2.4f, 1e-3f);
    // Even the slowest bee steps at about 4, 9 and 14 s, within the 14.1 s run so far.
    RunFor(10.0f);
    EXPECT_GE(targets.size(), 3u) << "a step every 3 to 5 s";
    bee->ToggleWander(false);
    const size_t steps = targets.size();
    RunFor(10.0f);
    EXPECT_EQ(targets.size(), steps);
    EXPECT_FALSE(bee->IsWandering());
}

// A bee belongs to one area; dropped on another board it counts its own character wrong, not the
// board's, and on its own board right.
TEST_F(BeeWanderTest, AWrongDropCountsTheBeesCharacterNotTheBoards) {
    auto* activity = engine::GameObject::Create("Attach")->AddComponent<HoneyBeeAttachActivity>();
    std::vector<Lesson::LessonAttachArea*> areas;
    std::vector<BeeDragItem*> bees;
    for (int i = 0; i < 3; ++i) {
        bees.push_back(MakeBee(static_cast<float>(i), 0.0f));
        auto* area = engine::GameObject::Create("Board" + std::to_string(i))->AddComponent<Lesson::LessonAttachArea>();
        // Only this entry ties a bee to its area; the area's index then leads to the character id.
        area->allowedItems.emplace_back(bees.back());
        areas.push_back(area);
    }
    activity->SetAreas(areas);
    activity->SetExamCharacterIDList({31, 32, 33});
    std::vector<int> right, wrong;
    activity->SetMarkCorrect([&](int id) { right.push_back(id); });
    activity->SetMarkWrong([&](int id) { wrong.push_back(id); });
    activity->markCharacter(areas[2], bees[0], false);
    activity->markCharacter(areas[1], bees[1], true);
    EXPECT_THAT(wrong, ElementsAre(31)) << "the bee of 31 on the board of 33";
    EXPECT_THAT(right, ElementsAre(32));
    auto* stray = MakeBee(9.0f, 0.0f);
    activity->markCharacter(areas[0], stray, false);
    EXPECT_THAT(wrong, ElementsAre(31)) << "a bee of no board of the round marks nothing";
}

}  // namespace
}  // namespace TB::QL::Minigame
