/*
 * Plays the start screen's artwork on small made-up clips and checks the order and timing of its
 * animations. SetUp builds a visual helper with its animators, ready effects and two buttons, and
 * a listener on each animator records when each clip is first heard. The tests then drive the
 * engine clock: one follows the whole intro, one jumps straight to the ready pose, and one covers
 * the start button's appearance and the move into the hub. Expected times follow from the frame
 * counts, so changing a clip's length in SetUp means changing the numbers in the tests.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/activities/FlipBookFrames.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGAnimatorAdvance.h"
#include "app/cards/VisualHelper.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Cards {
namespace {

using Core::SVGAnimator;
using Core::SVGFramesClip;
using PlayEvent = SVGAnimator::PlayEvent;

// The title artwork with clips of 8 frames at 12 a second (2/3 s each), the mascot's greeting of
// 9 (3/4 s); every clip start is heard with the time it came.
class CardsStartVisualTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before the effects below load it by the same name.
        engine::Resources::RegisterPrefab("Test/Sparkles", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Sparkles", parent);
            // Looping keeps the particles going, so a later check of IsPlaying does not depend on
            // how long one burst lasts.
            go->AddComponent<engine::ParticleSystem>()->SetLoop(true);
            return go;
        });
        visual = engine::GameObject::Create("Artwork")->AddComponent<VisualHelper>();
        visual->pad = Piece<SVGAnimator>("Pad", {{"Pad_Show", 8}});
        visual->card = Piece<SVGAnimator>("Card", {{"Card_Show", 8}});
        // The minus sign is this fixture's mark for a loop: -8 becomes a clip of 8 frames that
        // repeats, while 8 plays once.
        visual->light = Piece<SVGAnimator>("Light", {{"Light_Show", 8}, {VisualHelper::LightIdleClip, -8}});
        visual->logo = Piece<SVGAnimator>("Logo", {{"Logo_Show", 8}});
        visual->mascot = Piece<Core::SVGAnimatorAdvance>("Tobrik", {{"Tobrik_Hello", 9}, {VisualHelper::MascotIdleClip, -4}});
        for (const char* name : {"EffectLeft", "EffectRight"}) {
            auto* effect = engine::GameObject::Create(name, visual->transform())->AddComponent<Utils::EffectPlayer>();
            effect->particlePrefab = engine::Resources::LoadPrefab("Test/Sparkles");
            visual->readyEffects.push_back(effect);
        }
        visual->normalVisual = engine::GameObject::Create("StartButton", visual->transform())->transform();
        visual->loginVisual = engine::GameObject::Create("LoginButton", visual->transform())->transform();
    }

    // Frames below zero: a looping clip of that many frames.
    template <class Animator>
    Animator* Piece(const std::string& name, std::vector<std::pair<std::string, int>> clips) {
        auto* animator = engine::GameObject::Create(name, visual->transform())->AddComponent<Animator>();
        for (const auto& [clipName, frames] : clips) {
            auto clip = std::make_shared<SVGFramesClip>();
            clip->name = clipName;
            clip->Frames = Core::flipbook::Frames(frames < 0 ? -frames : frames);
            clip->DefaultLoopType = frames < 0 ? SVGFramesClip::LoopType::Loop : SVGFramesClip::LoopType::Once;
            animator->AddClip(clip);
        }
        // The set lets only the first start of a clip name through, so a clip that begins again
        // adds no second entry and the list can be compared one to one with the expected sequence.
        animator->AddListener(SVGAnimator::PlayEventHandler([this](PlayEvent playEvent, const std::string& clip) {
            if (playEvent == PlayEvent::OnAnimationBegin && started.insert(clip).second) heard.push_back({clip, engine::Time::time()});
        }));
        return animator;
    }

    // True only when every ready effect plays; a single idle one makes it false.
    bool EffectsPlaying() const {
        for (auto* effect : visual->readyEffects)
            if (!effect->IsPlaying()) return false;
        return true;
    }

    struct Heard {
        std::string clip;
        float at;
    };
    VisualHelper* visual = nullptr;
    std::vector<Heard> heard;
    std::set<std::string> started;
};

TEST_F(CardsStartVisualTest, TheIntroPlaysMatCardsAndLightInTurnThenTheLogoAndLastTheMascotWhoGoesOnIdling) {
    bool done = false;
    float doneAt = 0.0f;
    visual->StartAnimationFlow([&] {
        done = true;
        doneAt = engine::Time::time();
    });
    // The light's intro ends at 3 * 2/3 = 2.0 s. This stops just before that, and the next run, to
    // 2.1 s, stops just after.
    RunFor(1.9f);
    EXPECT_FALSE(EffectsPlaying()) << "the light is still coming";
    RunFor(0.2f);
    EXPECT_TRUE(EffectsPlaying()) << "with the light's idle";
    EXPECT_FALSE(done);
    // Now at 3.9 s, past the greeting's end at 4 * 2/3 + 0.75 = 3.42 s, so the mascot's idle has
    // been heard too.
    RunFor(1.8f);
    ASSERT_TRUE(done);

    const float step = 8.0f / 12.0f;
    // The light's idle and the logo share the time 3 * step, yet the comparison goes by index, so
    // the idle must also be heard first.
    const std::vector<std::pair<std::string, float>> expected = {
        {"Pad_Show", 0.0f},           {"Card_Show", step},           {"Light_Show", 2 * step},       {"Light_Idle", 3 * step},
        {"Logo_Show", 3 * step},      {"Tobrik_Hello", 4 * step},    {"Tobrik_Idle", 4 * step + 0.75f},
    };
    // Stops the test on a wrong count, since the lines below take the front element and index both
    // lists together.
    ASSERT_EQ(heard.size(), expected.size());
    // Times are measured from the first clip heard, which keeps any delay before the flow starts
    // out of the comparison. The tolerance of 0.05 s is less than one frame, 1/12 or about 0.083
    // s.
    const float start = heard.front().at;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(heard[i].clip, expected[i].first);
        EXPECT_NEAR(heard[i].at - start, expected[i].second, 0.05f);
    }
    // The callback comes about 2.67 s in and does not wait for the greeting to finish.
    EXPECT_NEAR(doneAt - start, 4 * step, 0.05f) << "as the mascot begins to greet";
    EXPECT_TRUE(visual->mascot->IsPlaying(VisualHelper::MascotIdleClip));
    EXPECT_TRUE(visual->light->IsPlaying(VisualHelper::LightIdleClip));
}

TEST_F(CardsStartVisualTest, TheReadyPoseShowsEveryPiecesEndAtOnce) {
    visual->ShowReadyAnimationPose();
    Step();
    EXPECT_TRUE(EffectsPlaying());
    for (auto* piece : {visual->pad, visual->card, visual->logo}) {
        SCOPED_TRACE(piece->gameObject()->name());
        // Positions count from 0, so the last of 8 frames is 7.
        EXPECT_EQ(piece->LastShownPosition(), 7) << "its last frame";
        EXPECT_FALSE(piece->IsPlaying());
    }
    // The light and the mascot have idle loops, so they are checked as moving while the other
    // three pieces stand still.
    EXPECT_TRUE(visual->light->IsPlaying(VisualHelper::LightIdleClip));
    EXPECT_TRUE(visual->mascot->IsPlaying(VisualHelper::MascotIdleClip));
    for (const auto& h : heard) EXPECT_NE(h.clip, "Light_Show") << "no intro";
}

TEST_F(CardsStartVisualTest, TheStartButtonScalesInOverHalfASecondAndBouncesIntoTheHub) {
    visual->Initialize();
    // Initialize hides both buttons by scaling them to zero.
    EXPECT_EQ(visual->normalVisual->localScale().x, 0.0f);
    EXPECT_EQ(visual->loginVisual->localScale().x, 0.0f);
    visual->ShowStartButton();
    RunFor(0.25f);
    EXPECT_GT(visual->normalVisual->localScale().x, 0.0f);
    // 0.55 s in all, just past the half second the scaling takes.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(visual->normalVisual->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(visual->loginVisual->localScale().x, 0.0f);
    EXPECT_TRUE(visual->IsShowingStartButton());

    bool entered = false;
    visual->PlayEnterAnimation([&] { entered = true; });
    // The callback must not run inside the call itself, but only once the bounce has played.
    EXPECT_FALSE(entered);
    EXPECT_TRUE(RunUntil([&] { return entered; }, 2.0f));
    // The bounce has to leave the button at its normal size.
    EXPECT_NEAR(visual->normalVisual->localScale().x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace TB::QL::Cards
