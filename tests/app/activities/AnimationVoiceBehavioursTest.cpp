/*
 * Runs the animation, voice-over, effect and idle behaviours on stepped time and measures when
 * they report back. A test configures a behaviour, calls DoInitialize and then StartInteract with
 * the callback of the shared `reports` counter, and TimeToReport steps frames until that counter
 * moves. The counter is shared within a test, so it has to be 0 again before a further
 * measurement. Voice-overs also need an initialised sound hub with a player, which their test sets
 * up first.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../../TBFramework/common/SoundTestSupport.h"
#include "BehaviourProbe.h"
#include "FlipBookFrames.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/AnimalIdleBehaviour.h"
#include "app/activities/ChangePlayAnimationStatusBehaviour.h"
#include "app/activities/PlayAnimationBehaviour.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/PlayVOBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Core {
namespace {

using TBCommon::testing::Info;
using TBCommon::testing::MakePlayer;
using testing::Reports;

class AnimationVoiceBehavioursTest : public engine::testing::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // A flip-book animator with a clip "Walk" of 2 s (24 frames at 12 per second) and a short "Wave".
    SVGAnimator* Animator(engine::GameObject* object) {
        auto* animator = object->AddComponent<SVGAnimator>();
        auto walk = std::make_shared<SVGFramesClip>();
        walk->name = "Walk";
        walk->Frames = flipbook::Frames(24);
        auto wave = std::make_shared<SVGFramesClip>();
        wave->name = "Wave";
        wave->Frames = flipbook::Frames(6);
        // The order of adding matters. Walk comes first and is the clip played when no name is
        // given; Wave comes second and is the clip with id 1. Wave's 6 frames at 12 per second
        // last 0.5 s.
        animator->AddClip(walk);
        animator->AddClip(wave);
        return animator;
    }
    // Steps until the report comes; answers the seconds it took (or -1 past `limit`).
    float TimeToReport(float limit) {
        float elapsed = 0.0f;
        // The counter is looked at before the first step, so a report made inside the start gives
        // 0 s, and so would a count left over from an earlier start. Time advances in steps of
        // 0.01 s, which is why callers compare with a tolerance.
        while (reports.count == 0 && elapsed < limit) {
            Step(0.01f);
            elapsed += 0.01f;
        }
        return reports.count ? elapsed : -1.0f;
    }
    Reports reports;
    std::vector<std::string> journal;
};

TEST_F(AnimationVoiceBehavioursTest, PlayAnimationReportsAfterItsDurationOrTheScaledClip) {
    // Without a custom duration the expected time is the clip's length divided by the size of the
    // speed, whatever its sign: Walk takes 2 / 0.5 = 4 s and Wave 0.5 / 2 = 0.25 s. The first row
    // leaves the custom duration at its default and expects 1 s, although Walk itself lasts 2 s.
    struct Case {
        const char* what;
        bool useCustomDuration;
        float speed;
        bool useId;
        int id;
        const char* name;
        const char* playing;
        float reportAfter;
    } cases[] = {
        {"a custom duration", true, 1.0f, false, -1, "Walk", "Walk", 1.0f},
        {"the clip at speed -0.5", false, -0.5f, false, -1, "Walk", "Walk", 4.0f},
        {"the clip by id at speed 2", false, 2.0f, true, 1, "", "Wave", 0.25f},
        {"no name: the first clip", false, 1.0f, false, -1, "", "Walk", 2.0f},
    };
    for (const auto& c : cases) {
        reports.count = 0;
        auto* object = engine::GameObject::Create("Animal");
        auto* animator = Animator(object);
        auto* play = object->AddComponent<PlayAnimationBehaviour>();
        play->SetUseCustomDuration(c.useCustomDuration);
        play->SetPlaySpeed(c.speed);
        play->SetUseAnimationId(c.useId);
        play->SetAnimationId(c.id);
        play->SetAnimationName(c.name);
        play->DoInitialize();
        play->StartInteract(reports.Callback());
        EXPECT_EQ(animator->CurrentClipName(), c.playing) << c.what;
        // The limit of 6 s lies above the longest expected time, 4 s, so a report that does not
        // come shows up as -1.
        EXPECT_NEAR(TimeToReport(6.0f), c.reportAfter, 0.03f) << c.what;
    }
}

TEST_F(AnimationVoiceBehavioursTest, TimelineStartsPlayTheEventsNameAndReconfigurationWaitsForInitialisation) {
    auto* object = engine::GameObject::Create("Animal");
    auto* animator = Animator(object);
    auto* play = object->AddComponent<PlayAnimationBehaviour>();
    play->SetAnimationName("Walk");
    play->playType = FinishListener::PlayType::Once;
    // The event's name wins over the configured "Walk". DoInitialize has not run at this point, so
    // a timeline start has to find the animator without it.
    play->OnStart("PlayAnimation", "Wave");
    EXPECT_EQ(animator->CurrentClipName(), "Wave");

    auto* change = Make<ChangePlayAnimationStatusBehaviour>("Change");
    change->_targetBehaviour = play;
    change->_animationName = "Wave";
    change->_animationDuration = 3.0f;
    auto* after = testing::BehaviourProbe::Make("After", journal);
    // A finish listener is the other way to pass control on, besides the callback. The probe
    // counts its runs, which leaves something to observe when the callback is null.
    change->finishListeners = {after};
    change->DoInitialize();
    change->StartInteract(nullptr);
    EXPECT_EQ(after->runs, 1) << "without a callback it still passes control on";
    EXPECT_EQ(play->AnimationName(), "Wave");
    EXPECT_FLOAT_EQ(play->AnimationDuration(), 3.0f);

    // Without any animation component: logged, and it still reports after its duration.
    engine::testing::LogCapture log;
    auto* bare = Make<PlayAnimationBehaviour>("Bare");
    bare->DoInitialize();
    bare->StartInteract(reports.Callback());
    EXPECT_TRUE(log.Contains("PlayAnimationBehaviour: there is no animator assigned to Bare"));
    // The counter is still 0 here because the start above was given no callback. No duration is
    // set on this behaviour, so the 1 s is its default.
    EXPECT_NEAR(TimeToReport(2.0f), 1.0f, 0.03f);
}

TEST_F(AnimationVoiceBehavioursTest, VoiceOversPlayInTurnAndReportAfterTheirFirstClip) {
    auto first = Info("QL_VO_First", {0.5f});
    // The second voice has clips of 0.3 s and 2 s. Expecting a report after 0.3 s shows that only
    // the first clip sets the wait.
    auto second = Info("QL_VO_Second", {0.3f, 2.0f});
    auto third = Info("QL_VO_Third", {0.2f});
    auto loop = Info("QL_VO_Loop", {3.0f});
    loop->looping = true;
    auto music = Info("QL_Music", {10.0f});
    auto* player = MakePlayer({{first, second, third, loop, music}});
    auto* hub = Make<ActivitySoundManager>("Hub");
    hub->soundPlayer = player;
    hub->Initialize();

    auto* vo = Make<PlayVOBehaviour>("VO");
    vo->SetVO(std::vector<PlayVOBehaviour::Sound>{first, second, third}, false);
    vo->playType = FinishListener::PlayType::Once;
    vo->DoInitialize();
    // Four starts over three voices: the index goes 0, 1, 2 and then stays at 2, so the third
    // voice is expected twice.
    struct Turn {
        const char* playing;
        float reportAfter;
    } steps[] = {{"QL_VO_First", 0.5f}, {"QL_VO_Second", 0.3f}, {"QL_VO_Third", 0.2f}, {"QL_VO_Third", 0.2f}};
    for (const auto& step : steps) {
        reports.count = 0;
        vo->StartInteract(reports.Callback());
        EXPECT_TRUE(player->IsSoundPlaying(step.playing)) << step.playing;
        EXPECT_NEAR(TimeToReport(3.0f), step.reportAfter, 0.03f) << step.playing;
        // Stopping the voice means that the repeated third one has to be started anew to count as
        // playing.
        player->Stop(step.playing);
    }
    EXPECT_EQ(vo->CurrentIndex(), 2) << "the last stays current";

    // Override stops the stop list first; a looping voice reports in the next frame.
    ActivitySoundManager::PlaySound("QL_Music");
    // The index is still 2 from the turns above, so emptying the list leaves it past the end.
    vo->SetVO(std::vector<PlayVOBehaviour::Sound>{}, false);
    reports.count = 0;
    vo->StartInteract(reports.Callback());
    EXPECT_NEAR(TimeToReport(1.0f), 0.01f, 0.005f) << "an index past a replaced list plays nothing and reports next frame";
    vo = Make<PlayVOBehaviour>("Override");
    vo->playType = FinishListener::PlayType::Once;
    vo->DoInitialize();
    vo->voPlayType = PlayVOBehaviour::VOPlayType::Override;
    // The flag picks the list: true fills the sounds to stop, false the voices to play. The music
    // started earlier is still running, which gives Override something to stop.
    vo->SetVO(music, true);
    vo->SetVO(loop, false);
    reports.count = 0;
    vo->StartInteract(reports.Callback());
    EXPECT_EQ(reports.count, 0) << "never inside the start";
    Step(0.01f);
    EXPECT_FALSE(player->IsSoundPlaying("QL_Music"));
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(player->IsSoundPlaying("QL_VO_Loop")) << "it goes on playing";
}

TEST_F(AnimationVoiceBehavioursTest, EffectsAndIdleAnimalsReportOnTheirDelays) {
    // Without a player the effect behaviour still reports after its duration, never inside the start.
    auto* effect = Make<PlayEffectBehaviour>("Effect");
    effect->duration = 0.0f;
    effect->DoInitialize();
    effect->StartInteract(reports.Callback());
    EXPECT_EQ(reports.count, 0);
    Step(0.01f);
    EXPECT_EQ(reports.count, 1);

    auto* idle = Make<AnimalIdleBehaviour>("Animal");
    idle->DoInitialize();
    // The wait is drawn and not fixed, so the test checks the range of 5 to 8 s instead of one
    // value.
    EXPECT_GE(idle->Countdown(), 5.0f);
    EXPECT_LE(idle->Countdown(), 8.0f);
    reports.count = 0;
    idle->StartInteract(reports.Callback());
    EXPECT_NEAR(TimeToReport(3.0f), 2.0f, 0.03f);
    EXPECT_GE(idle->Countdown(), 3.0f) << "a tap draws a new wait";
}

}  // namespace
}  // namespace TB::QL::Core
