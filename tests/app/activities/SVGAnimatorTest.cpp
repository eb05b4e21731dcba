#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using PlayEvent = SVGAnimator::PlayEvent;
using LoopType = SVGFramesClip::LoopType;

const char* Name(PlayEvent playEvent) {
    switch (playEvent) {
        case PlayEvent::OnAnimationBegin: return "begin";
        case PlayEvent::OnAnimationEnd: return "end";
        case PlayEvent::PlayFinish: return "finish";
        case PlayEvent::PlayInterrupted: return "interrupted";
    }
    return "?";
}

// Clips of four frames at 12 frames a second: a third of a second each.
class SVGAnimatorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = engine::GameObject::Create("speaker")->AddComponent<SVGAnimator>();
        for (const auto& [name, loop] : {std::pair{"talk", LoopType::Once}, std::pair{"idle", LoopType::Loop},
                                         std::pair{"bounce", LoopType::PingPangOnce}}) {
            auto clip = std::make_shared<SVGFramesClip>();
            clip->name = name;
            clip->Frames = {"A", "B", "C", "D"};
            clip->DefaultLoopType = loop;
            animator->clips.push_back(clip);
        }
        animator->AddListener(engine::Delegate<void(PlayEvent, const std::string&)>(
            [this](PlayEvent playEvent, const std::string& clip) { heard.push_back(clip + " " + Name(playEvent)); }));
    }

    SVGAnimator* animator = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SVGAnimatorTest, AOnceClipEndsOnItsLastFrameAndStopOnlyInterrupts) {
    animator->Play(true);
    EXPECT_TRUE(animator->IsPlaying("talk"));
    EXPECT_EQ(animator->ShownFrame(), "A");
    RunFor(0.2f);
    EXPECT_EQ(animator->ShownFrame(), "C");
    RunFor(0.2f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->ShownFrame(), "D");
    EXPECT_THAT(heard, ElementsAre("talk begin", "talk end", "talk finish"));

    heard.clear();
    animator->Play(true);
    RunFor(0.1f);
    animator->Stop();
    EXPECT_THAT(heard, ElementsAre("talk begin", "talk interrupted"));
    EXPECT_EQ(animator->ShownFrame(), "B") << "the picture stays at the stop";
}

TEST_F(SVGAnimatorTest, ALoopWrapsItsOvershootAndAPingPongOnceComesBackToItsFirstFrame) {
    ASSERT_TRUE(animator->Play("idle", true));
    animator->SetProgress(0.99f);
    Step(0.04f / 3.0f);  // the whole clip lasts a third of a second: 0.04 of progress
    EXPECT_NEAR(animator->Progress(), 0.03f, 1e-4f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_THAT(heard, ElementsAre("idle begin", "idle end", "idle begin"));

    heard.clear();
    ASSERT_TRUE(animator->Play("bounce", true));
    RunFor(0.4f);
    EXPECT_EQ(animator->PlaySpeed(), -1.0f);
    RunFor(0.4f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->ShownFrame(), "A");
    EXPECT_THAT(heard, ElementsAre("bounce begin", "bounce end", "bounce begin", "bounce end", "bounce finish"));
}

TEST_F(SVGAnimatorTest, APlayWithoutResetResumesTheCurrentClipAndClipsAreFoundByNameOrId) {
    animator->Play("talk", true);
    RunFor(0.2f);
    animator->Stop();
    const float progress = animator->Progress();
    animator->Play("talk", false);
    EXPECT_FLOAT_EQ(animator->Progress(), progress);
    EXPECT_EQ(animator->ShownFrame(), "C");
    animator->Play("talk", true);
    EXPECT_EQ(animator->Progress(), 0.0f);

    std::shared_ptr<const SVGFramesClip> clip;
    ASSERT_TRUE(animator->GetClipByName("", clip));
    EXPECT_EQ(clip->name, "talk");
    ASSERT_TRUE(animator->GetClipById(-1, clip));
    EXPECT_EQ(clip->name, "talk");
    ASSERT_TRUE(animator->GetClipById(2, clip));
    EXPECT_EQ(clip->name, "bounce");
    EXPECT_FALSE(animator->Play("sing", true));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SVGAnimator: speaker cant get clip: sing"));
}

}  // namespace
}  // namespace TB::QL::Core
