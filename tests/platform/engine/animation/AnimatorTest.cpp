#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A clip that writes its time into one axis of the object's position, so a pose shows which
// clip posed last and where it was.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, int axis, WrapMode mode) {
    return std::make_shared<AnimationClip>(name, length, [axis](GameObject& go, float time) {
        Vector3 p = go.transform()->localPosition();
        p[axis] = time;
        p.z = static_cast<float>(axis);  // who posed last
        go.transform()->SetLocalPosition(p);
    }, mode);
}

// Idle (1 s, looping) and Tap (0.5 s, once): any state goes to Tap on the trigger "Tap",
// fading over a fifth of the state it leaves; Tap goes back to Idle at its end over a tenth.
std::shared_ptr<AnimatorController> Animal() {
    auto controller = std::make_shared<AnimatorController>("Animal");
    controller->AddParameter("Tap", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("RandomSeed", AnimatorControllerParameterType::Float);
    controller->AddParameter("Happy", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Count", AnimatorControllerParameterType::Int);
    controller->AddState(0, "Idle", Clip("idle", 1.0f, 0, WrapMode::Loop));
    AnimatorState& tap = controller->AddState(0, "Tap", Clip("tap", 0.5f, 1, WrapMode::Once));
    tap.transitions.push_back({"Idle", {}, true, 1.0f, 0.2f, false});
    controller->layers[0].anyStateTransitions.push_back({"Tap", {{AnimatorConditionMode::If, "Tap", 0}}, false, 1.0f, 0.2f, false});
    AnimatorState& jump = controller->AddState(0, "Jump", Clip("jump", 2.0f, 2, WrapMode::Once));
    jump.speed = 2.0f;
    controller->layers[0].states[0].transitions.push_back({"Jump", {{AnimatorConditionMode::Greater, "Count", 2}}, false, 1, 0, true});
    return controller;
}

class AnimatorTest : public engine::testing::EngineTest {
protected:
    Animator* Make() {
        auto* animator = GameObject::Create("Animal")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Animal());
        return animator;
    }
};

TEST_F(AnimatorTest, StatesRunOnTheFrameClockAndAnswerByNameAndHash) {
    for (const float fps : {30.0f, 50.0f}) {
        Animator* animator = Make();
        RunFor(1.5f, fps);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-3f) << fps;
        EXPECT_TRUE(info.IsName("Idle"));
        EXPECT_TRUE(info.IsName("Base Layer.Idle"));
        EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
        EXPECT_TRUE(info.loop);
        EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
        EXPECT_NEAR(animator->transform()->localPosition().x, 0.5f, 1e-3f);  // looped round once
        EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Tap")));
        EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Sleep")));
        Destroy(animator->gameObject());
        Step();
    }
}

TEST_F(AnimatorTest, TriggersFadeToTheirStateAndExitTimesFadeBack) {
    for (const float fps : {30.0f, 60.0f}) {
        SCOPED_TRACE(fps);
        Animator* animator = Make();
        RunFor(0.5f, fps);
        animator->SetTrigger("Tap");
        Step(1.0f / fps);
        EXPECT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Tap"));
        EXPECT_EQ(animator->transform()->localPosition().z, 1.0f) << "the state fading in poses last";
        RunFor(0.2f, fps);  // a fifth of Idle's second
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_EQ(animator->GetCurrentStateName(0), "Tap");
        // The trigger was used up: Tap is not entered again.
        RunFor(0.3f + 0.1f, fps);  // Tap's end, then a tenth of its half second
        EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
        EXPECT_FALSE(animator->IsInTransition(0));
        Destroy(animator->gameObject());
        Step();
    }
}

TEST_F(AnimatorTest, CrossFadesPlayAndParametersFollowTheirTypes) {
    Animator* animator = Make();
    Step();
    animator->CrossFade("Tap", 0.5f, -1, 0.5f);  // half of Idle's second; Tap from its middle
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    RunFor(0.49f);
    EXPECT_TRUE(animator->IsInTransition(0));
    RunFor(0.05f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Tap");
    animator->Play("Idle", 0, 0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // An int condition takes Idle to Jump at once; Jump runs at twice its speed.
    animator->SetInteger("Count", 3);
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(0), "Jump");
    RunFor(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    // Stopped playback holds; Play goes on.
    animator->StopPlayback();
    RunFor(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    animator->Play("Jump");
    RunFor(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 0.02f);
    // Parameters by type.
    animator->SetFloat("RandomSeed", 0.25f);
    animator->SetBool(Animator::StringToHash("Happy"), true);
    EXPECT_EQ(animator->GetFloat("RandomSeed"), 0.25f);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_EQ(animator->GetFloat("Happy"), 0.0f);
    EXPECT_TRUE(log().Contains("parameter 'Happy' of 'Animal' is a bool, not a float"));
    animator->SetFloat("Missing", 1.0f);
    EXPECT_TRUE(log().Contains("'Animal' has no parameter"));
    animator->Play("Sleep");
    EXPECT_TRUE(log().Contains("'Animal' has no state 'Sleep'"));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Jump");
}

TEST_F(AnimatorTest, LegacyClipsCrossFadeTheirWeights) {
    auto* go = GameObject::Create("Legacy");
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(Clip("walk", 1.0f, 0, WrapMode::Loop));
    animation->AddClip(Clip("wave", 1.0f, 1, WrapMode::Loop));
    Step();
    EXPECT_TRUE(animation->IsPlaying("walk"));
    ASSERT_TRUE(animation->CrossFade("wave", 0.5f));
    RunFor(0.25f);
    EXPECT_NEAR(animation->GetState("wave")->weight(), 0.5f, 0.02f);
    EXPECT_NEAR(animation->GetState("walk")->weight(), 0.5f, 0.02f);
    RunFor(0.3f);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_FALSE(animation->IsPlaying("walk"));  // faded out and stopped
    EXPECT_EQ(animation->GetState("walk")->time(), 0.0f);
    EXPECT_EQ(go->transform()->localPosition().z, 1.0f);
    EXPECT_FALSE(animation->CrossFade("run"));
}

}  // namespace
}  // namespace engine
