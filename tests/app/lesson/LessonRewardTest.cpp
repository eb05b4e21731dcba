/*
 * Checks that the reward answers each caller of Play after its delay and sizes itself to the main
 * camera.
 */
#include "app/lesson/LessonReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using LessonRewardTest = engine::testing::EngineTest;

// Without the fix the second Play replaced the stored callback and the first was never made.
TEST_F(LessonRewardTest, ASecondPlayWithinTheDelayKeepsTheFirstCallersCallback) {
    auto* reward = engine::GameObject::Create("Reward")->AddComponent<LessonReward>();
    std::vector<std::string> calls;
    reward->Play([&calls] { calls.push_back("first"); });
    // The second call comes at 0.3 s, while the first is still waiting. At 0.65 s only the first
    // may have been answered, and at 0.95 s both, in the order of the calls.
    RunFor(0.3f);
    reward->Play([&calls] { calls.push_back("second"); });
    RunFor(0.35f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    RunFor(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "each caller is answered once";
}

TEST_F(LessonRewardTest, TheRewardIsScaledToTheMainCamera) {
    auto* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // A size of 7.5 gives a scale of 1.5, a fifth of it, already set when Play returns.
    camera->SetOrthographicSize(7.5f);
    auto* reward = engine::GameObject::Create("Reward")->AddComponent<LessonReward>();
    reward->Play({});
    EXPECT_EQ(reward->transform()->localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
}  // namespace TB::QL::Lesson
