/*
 * Plays small timelines and checks what reaches the components bound to them. A director advances
 * a track; its clip turns time into start, evaluate and end calls on a TimelineMonoBehaviour, and
 * pause and resume are passed on as well. TimelineCallJournal writes these calls down in order, so
 * tests compare whole sequences. The controller is checked the other way round, as it starts,
 * halts and follows a director. Last, components are driven without a director, and a timeline is
 * loaded from prefab text. Times are run with chosen frame rates, because a clip is seen only at
 * frames.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "FlipBookFrames.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/QLMonoPlayableClip.h"
#include "app/activities/QLMonoPlayableTrack.h"
#include "app/activities/QLTimelineDirector.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/TimeLineController.h"
#include "app/activities/TimelineSVGAnimator.h"
#include "app/activities/TimelineTransformHelper.h"
#include "app/activities/TimelineWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/timeline/TimelineAsset.h"

namespace TB::QL::Core {
namespace {

using engine::timeline::PlayableDirector;
using engine::timeline::TimelineAsset;

// Writes down every timeline call it gets.
class TimelineCallJournal : public TimelineMonoBehaviour {
public:
    // Entries read "start name param", "evaluate name", "end name", "pause" or "resume"; the
    // parameter is kept for starts alone.
    std::vector<std::string> calls;
    // One value per "evaluate" entry, in the same order.
    std::vector<float> values;
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the beginning, so this is a prefix
        // test: "start MoveCamera" also counts "start MoveCamera left".
        for (const auto& call : calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }
    void OnStart(const std::string& eventName, const std::string& eventParam) override {
        calls.push_back("start " + eventName + " " + eventParam);
    }
    void OnEvaluate(const std::string& eventName, const std::string&, float lerp) override {
        calls.push_back("evaluate " + eventName);
        values.push_back(lerp);
    }
    void OnEnd(const std::string& eventName, const std::string&) override { calls.push_back("end " + eventName); }
    void OnPause() override { calls.push_back("pause"); }
    void OnResume() override { calls.push_back("resume"); }
};

class TimelineGlueTest : public engine::testing::EngineTest {
protected:
    // A timeline of one app track with a clip from 0.5 s to 1.5 s, bound to `binding`.
    PlayableDirector* Director(engine::Object* binding, const QLMonoPlayableBehaviour& behaviour) {
        auto timeline = std::make_shared<TimelineAsset>("Cut");
        auto* track = timeline->CreateTrack<QLMonoPlayableTrack>("Glue");
        auto clip = std::make_shared<QLMonoPlayableClip>();
        clip->clipTemplate = behaviour;
        // Start and duration, not start and end: 0.5 + 1.0 puts the end at 1.5 s.
        track->CreateClip(clip, 0.5, 1.0);
        // The half second after the clip lets its end be seen in play, apart from the stop of the
        // timeline at 2 s.
        timeline->SetFixedDuration(2.0);
        auto* director = engine::GameObject::Create("Director")->AddComponent<PlayableDirector>();
        // Nothing plays until a test calls Play, so the journal is empty and no graph exists
        // before that.
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(timeline);
        // The binding is kept per track, so the track has to be created first.
        director->SetGenericBinding(track, binding);
        return director;
    }
    TimelineCallJournal* Journal(const std::string& name = "Journal") {
        return engine::GameObject::Create(name)->AddComponent<TimelineCallJournal>();
    }
};

TEST_F(TimelineGlueTest, ATriggerTypeChoosesTheCallsAClipMakes) {
    struct Case {
        QLTimelineTriggerType trigger;
        int starts;
        bool evaluates;
        bool ends;
    };
    // Each row pairs a trigger with its expected calls: OnStart also brings the end, OnEvaluate
    // brings neither start nor end, and All brings the three kinds.
    for (const auto& c : {Case{QLTimelineTriggerType::OnStart, 1, false, true}, Case{QLTimelineTriggerType::OnEvaluate, 0, true, false},
                          Case{QLTimelineTriggerType::All, 1, true, true}}) {
        auto* journal = Journal();
        QLMonoPlayableBehaviour behaviour;
        behaviour.triggerType = c.trigger;
        behaviour.Type = QLTimelineEvent::MoveCamera;
        behaviour.EventParam = "left";
        auto* director = Director(journal, behaviour);
        director->Play();
        // The second argument is the frame rate: four frames of 0.1 s, which stop short of the
        // clip at 0.5 s.
        RunFor(0.4f, 10.0f);
        EXPECT_TRUE(journal->calls.empty()) << "nothing before the clip";
        // 2.4 s in all, past the timeline's end at 2 s, so the closing calls are in the journal.
        RunFor(2.0f, 10.0f);
        const auto name = engine::EnumNames::Name(c.trigger);
        EXPECT_EQ(journal->Count("start MoveCamera left"), c.starts) << name;
        // Evaluate calls come once per frame inside the clip, so their number hangs on the frame
        // rate and only their presence is checked.
        EXPECT_EQ(journal->Count("evaluate MoveCamera") > 0, c.evaluates) << name;
        EXPECT_EQ(journal->Count("end MoveCamera") > 0, c.ends) << name;
        if (c.starts) {
            EXPECT_EQ(journal->calls.front(), "start MoveCamera left") << name;
        }
        // The trigger type does not filter pause: it arrives for each of the three rows, even
        // those without an end call.
        EXPECT_EQ(journal->calls.back(), "pause") << name << ": the timeline stopped at its end";
        if (c.ends) {
            // Rows with an end also have a start and a pause, so the entry before the last exists.
            EXPECT_EQ(journal->calls[journal->calls.size() - 2], "end MoveCamera") << name << ": the clip's end is seen";
        }
        // The director goes at once, so the next row runs with its own alone.
        engine::DestroyImmediate(director->gameObject());
    }
}

TEST_F(TimelineGlueTest, TheDefaultCurveDeliversTheClampedProgressAndAnOtherEventItsName) {
    auto* journal = Journal();
    QLMonoPlayableBehaviour behaviour;
    behaviour.EventName = "Wiggle";
    auto* director = Director(journal, behaviour);
    director->Play();
    // Progress is (time - 0.5) / 1.0, so the frame at 0.75 s gives 0.25 and the one at 1.5 s gives
    // 1.
    RunFor(2.0f, 4.0f);  // frames at 0.25 s: the clip is seen at 0.5, 0.75, ... 1.5
    ASSERT_FALSE(journal->values.empty());
    // Type is left at its default, so the call carries EventName; "event param" is the default
    // parameter.
    EXPECT_EQ(journal->calls.front(), "start Wiggle event param");
    // Pointwise also compares lengths: exactly five evaluations, with none before or after the
    // clip.
    EXPECT_THAT(journal->values, ::testing::Pointwise(::testing::FloatNear(1e-6f), {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    // A curve shapes the value.
    auto* shaped = Journal("Shaped");
    // A falling line from 1 to 0: progress 0.25 is delivered as 0.75.
    behaviour.curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Director(shaped, behaviour)->Play();
    RunFor(2.0f, 4.0f);
    EXPECT_THAT(shaped->values, ::testing::Pointwise(::testing::FloatNear(1e-6f), {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(TimelineGlueTest, TheMixerPassesPauseAndResumeOnAndAnotherBindingIsInert) {
    auto* journal = Journal();
    auto* director = Director(journal, QLMonoPlayableBehaviour());
    director->Play();
    // The mixer learns what it is bound to when a frame is processed, so a pause ahead of that has
    // nobody to tell.
    director->Pause();
    EXPECT_TRUE(journal->calls.empty()) << "no binding before the first frame";
    director->Resume();
    // Runs into the clip, so the mixer has seen its binding before the next pause.
    RunFor(0.6f, 10.0f);
    director->Pause();
    director->Resume();
    // Starts and evaluations are in the journal too, so only the presence of both calls is asked;
    // the next check fixes the order.
    EXPECT_THAT(journal->calls, ::testing::IsSupersetOf({"pause", "resume"}));
    EXPECT_EQ(journal->calls.back(), "resume");

    auto* plain = engine::GameObject::Create("Plain");
    // A Transform takes no timeline calls, so the clip runs over a binding it can't use.
    auto* inert = Director(plain->transform(), QLMonoPlayableBehaviour());
    inert->Play();
    RunFor(2.0f, 10.0f);
    EXPECT_FALSE(inert->graphValid()) << "it played to its end without a call to make";
}

TEST_F(TimelineGlueTest, TheControllerHaltsStartsAndTogglesAndGivesTheSpeedBack) {
    auto* director = Director(Journal(), QLMonoPlayableBehaviour());
    auto* controller = engine::GameObject::Create("Controller")->AddComponent<TimeLineController>();
    controller->playableDirector = director;
    controller->timeLineActionType = TimeLineController::StartTimeLine;
    controller->DoInitialize();
    controller->StartInteract(nullptr);
    EXPECT_TRUE(director->graphValid()) << "a start plays a director without a graph";
    EXPECT_EQ(director->rootSpeed(), 1.0);

    struct Case {
        double before;
        const char* first;
        const char* second;
        double after;
    };
    // A halt remembers the speed and the next start or toggle restores it: 0.5, 0, 0.5. A second
    // stop is no toggle, so the last row stays at 0.
    for (const auto& c : {Case{1.0, "ToogleTimeLine", "ToogleTimeLine", 1.0}, Case{0.5, "ToogleTimeLine", "ToogleTimeLine", 0.5},
                          Case{2.0, "StopTimeLine", "StartTimeLine", 2.0}, Case{0.5, "StopTimeLine", "ToogleTimeLine", 0.5},
                          Case{0.5, "StopTimeLine", "StopTimeLine", 0.0}}) {
        director->SetRootSpeed(c.before);
        // The parameter names the action; the event name plays no part.
        controller->OnStart("Other", c.first);
        EXPECT_EQ(director->rootSpeed(), 0.0) << c.first;
        // Frames run only while the speed is 0, so the two-second timeline can't end during the
        // loop, and the time can be compared exactly.
        const double time = director->time();
        RunFor(0.2f);
        EXPECT_EQ(director->time(), time) << "halted where it was";
        controller->OnStart("Other", c.second);
        EXPECT_EQ(director->rootSpeed(), c.after) << c.before << " " << c.first << " " << c.second;
        // Leaves no row halted, or the next one would begin with a remembered speed from this one.
        controller->OnStart("Other", "StartTimeLine");
    }
    // Here the timeline is running, with no halt to undo, so a start does not keep the 0.5.
    director->SetRootSpeed(0.5);
    controller->OnStart("Other", "StartTimeLine");
    EXPECT_EQ(director->rootSpeed(), 1.0) << "a start of a running timeline sets 1";
    controller->OnStart("Other", "Faster");
    EXPECT_EQ(director->rootSpeed(), 1.0) << "other texts do nothing";
}

TEST_F(TimelineGlueTest, TheControllerPassesControlOnWhenItsDirectorStops) {
    auto* director = Director(Journal(), QLMonoPlayableBehaviour());
    auto* controller = engine::GameObject::Create("Controller")->AddComponent<TimeLineController>();
    auto* next = engine::GameObject::Create("Next")->AddComponent<testing::BehaviourProbe>();
    controller->playableDirector = director;
    controller->timeLineActionType = TimeLineController::StartTimeLine;
    controller->finishListeners = {engine::Ref<FinishListener>(next)};
    controller->DoInitialize();
    // A second subscription to the director's stop would show up as two runs of next at the end.
    controller->DoInitialize();  // subscribes once
    controller->StartInteract(nullptr);
    // Half of the two seconds: starting the director must not by itself pass control on.
    RunFor(1.0f);
    EXPECT_EQ(next->runs, 0);
    // Brings the total to 2.1 s, just past the end.
    RunFor(1.1f);
    EXPECT_FALSE(director->graphValid());
    EXPECT_EQ(next->runs, 1);
}

TEST_F(TimelineGlueTest, ComponentsDrivenByClips) {
    // Transforms: Euler angles are interpolated as numbers, so 350 to 10 passes 180.
    auto* start = engine::GameObject::Create("Start")->transform();
    auto* end = engine::GameObject::Create("End")->transform();
    // Halfway is (350 + 10) / 2 = 180; the shortest way round would pass 0 instead.
    start->SetEulerAngles({0, 0, 350});
    end->SetEulerAngles({0, 0, 10});
    end->SetPosition({4, 2, 0});
    end->SetLocalScale({3, 3, 1});
    auto* mover = engine::GameObject::Create("Mover")->AddComponent<TimelineTransformHelper>();
    mover->startTransform = start;
    mover->endTransform = end;
    // Called directly, with no director. At 0.5 the position lies between 0 and 4 and the scale
    // between 1 and 3, so both read 2.
    mover->TimelineEvaluate("Other", "", 0.5f);
    EXPECT_NEAR(mover->transform()->eulerAngles().z, 180.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(mover->transform()->localScale().x, 2.0f, 1e-5f);
    // Progress 7 counts as 1; unclamped, x would be 28.
    mover->TimelineEvaluate("Other", "", 7.0f);
    EXPECT_NEAR(mover->transform()->position().x, 4.0f, 1e-5f) << "clamped to the end pose";

    // Vector pictures: a start plays the animators, a value becomes alpha; gone entries drop out.
    auto* glue = engine::GameObject::Create("Glue")->AddComponent<TimelineSVGAnimator>();
    auto* animator = engine::GameObject::Create("Star")->AddComponent<SVGAnimator>();
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = "spin";
    clip->Frames = flipbook::Frames({"A", "B"});
    animator->AddClip(clip);
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::vector::VectorRenderer>();
    glue->animators = {engine::Ref<SVGAnimator>(animator)};
    glue->renders = {engine::Ref<engine::vector::VectorRenderer>(animator->Render()), engine::Ref<engine::vector::VectorRenderer>(gone)};
    // Destroyed after it was listed, so the glue holds a reference to an object that no longer
    // exists.
    engine::DestroyImmediate(gone->gameObject());
    glue->TimelineStart("Other", "");
    EXPECT_TRUE(animator->IsPlaying("spin"));
    glue->TimelineEvaluate("Other", "", 0.25f);
    EXPECT_FLOAT_EQ(animator->Render()->color().a, 0.25f);
    // The evaluation skipped the dead entry and removed it, leaving the animator's own renderer.
    EXPECT_EQ(glue->renders.size(), 1u);

    // A wrapper forwards to its target's entry points, whose mode filter applies.
    auto* wrapper = engine::GameObject::Create("Wrapper")->AddComponent<TimelineWrapper>();
    auto* target = Journal("Target");
    // The wrapper calls the target's Timeline entry points, not OnStart and its siblings, so the
    // target's own settings still decide what gets through.
    wrapper->SetTarget(target);
    wrapper->TimelineStart("PlaySound", "pop");
    wrapper->TimelineEvaluate("PlaySound", "pop", 0.5f);
    wrapper->TimelineEnd("PlaySound", "pop");
    wrapper->TimelinePause();
    wrapper->TimelineResume();
    // In this mode the target ignores the call made here, so "again" must be missing from the
    // journal.
    target->timelineTriggerType = TimelineMonoBehaviour::TriggerType::Editor;
    wrapper->TimelineStart("PlaySound", "again");
    EXPECT_THAT(target->calls, ::testing::ElementsAre("start PlaySound pop", "evaluate PlaySound", "end PlaySound", "pause", "resume"));
}

// Content as data: a cut scene whose timeline moves a prop, then a chain goes on when it stops.
class TimelineFileTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab text names components by type, so the types have to be registered before a
        // file is built.
        ActivitiesRegistry::RegisterTypes();
    }
};

TEST_F(TimelineFileTest, ATimelineFileDrivesItsComponentsOverTime) {
    // Numbers tie the parts together: the track's binding 2 is the helper on Prop, 10 and 11 are
    // its start and end, and the controller points at director 1. With autoPlay no Play call is
    // needed. The second clip has a duration of 0 on purpose.
    WriteResource("Test/Cut.prefab.json", R"({"root": {"name": "Cut", "components": [
        {"type": "QLTimelineDirector", "id": 1, "fields": {"autoPlay": true, "tracks": [
          {"name": "Move", "binding": 2, "clips": [
            {"start": 0.5, "duration": 1, "behaviour": {"triggerType": "OnEvaluate", "Type": "Other", "EventName": "Slide"}},
            {"start": 3, "duration": 0}]}]}}],
      "children": [
        {"name": "Prop", "components": [{"type": "TimelineTransformHelper", "id": 2, "fields": {"startTransform": 10, "endTransform": 11}}]},
        {"name": "From", "id": 10, "transform": {"position": [0, 0, 0]}},
        {"name": "To", "id": 11, "transform": {"position": [4, 0, 0]}},
        {"name": "After", "components": [{"type": "TimeLineController", "id": 3, "fields": {"playableDirector": 1}}]}
      ]}})");
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Cut", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    auto* root = file->Build();
    auto* prop = root->transform()->Find("Prop");
    auto* director = root->GetComponent<QLTimelineDirector>();
    // The bad clip is reported by its zero-based place and left out, while the rest of the track
    // still plays.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "QLTimelineDirector: Cut: tracks[0].clips[1] needs a start of 0 or more"));
    auto* controller = root->GetComponentInChildren<TimeLineController>(true);
    EXPECT_EQ(controller->playableDirector.get(), director) << "a controller finds the director by its id";

    // At 1 s the clip is (1 - 0.5) / 1 = 0.5 through, so Prop is halfway between x = 0 and x = 4.
    RunFor(1.0f, 20.0f);
    EXPECT_NEAR(prop->position().x, 2.0f, 1e-3f) << "halfway through the clip";
    RunFor(0.6f, 20.0f);
    EXPECT_NEAR(prop->position().x, 4.0f, 1e-3f);
    // At 1.6 s the clip that ends at 1.5 s is over. Had the rejected clip at 3 s counted, the
    // graph would still be running.
    EXPECT_FALSE(director->graphValid()) << "the timeline ended at its last clip";
}

}  // namespace
}  // namespace TB::QL::Core
