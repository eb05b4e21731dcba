/*
 * Runs an Animation on the frame clock with clips that write their own time into x, so the
 * position shows how far a state has played.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::AnimationClip;
using engine::GameObject;

namespace {

// Moves the object's x with the clip's time.
std::shared_ptr<AnimationClip> Slide(const char* name, float length, engine::WrapMode mode = engine::WrapMode::Once) {
    return std::make_shared<AnimationClip>(
        name, length, [](GameObject& go, float time) { go.transform()->SetLocalPosition({time, 0, 0}); }, mode);
}

class AnimationTest : public engine::testing::EngineTest {};

TEST_F(AnimationTest, PlaysItsStateOnTheFrameClockAndAClipThatPlaysOnceStopsAtItsEnd) {
    auto* go = GameObject::Create("Mascot");
    auto* animation = go->AddComponent<engine::Animation>();
    // Off, so that only the explicit Play calls start a clip.
    animation->SetPlayAutomatically(false);
    animation->AddClip(Slide("Wave", 1.0f));
    animation->AddClip(Slide("Spin", 2.0f, engine::WrapMode::Loop));
    EXPECT_TRUE(animation->Play("Wave"));
    animation->GetState("Wave")->SetSpeed(2.0f);
    // Two frames of 0.125 s at speed 2 give a clip time of 0.5; the next two reach the end at 1.0.
    RunFor(0.25f, 8.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.5f);
    RunFor(0.25f, 8.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);  // the last pose stays
    EXPECT_FALSE(animation->isPlaying());
    // Stopping rewinds the state's time but leaves the object where the last pose put it.
    EXPECT_EQ(animation->GetState("Wave")->time(), 0.0f);

    animation->Play("Spin");
    RunFor(2.5f, 8.0f);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    // 2.5 s in a loop of 2 s is 0.5 s into the second round.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.5f);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "has no clip named 'Missing'"));
}

}  // namespace
