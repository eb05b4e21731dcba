/*
 * Plays flip-book clips on simulated time and compares the shown frames, the events heard and the
 * child renderers with what the clip's rates demand. One fixture template serves the plain
 * animator and the one with a queue. It adds three clips and writes events as "clip event" lines
 * into a list, which tests clear between phases. Progress runs from 0 to 1 over a clip, and the
 * frame follows from it. The last fixture builds the same kind of animator from prefab and clip
 * files instead of code.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "FlipBookFrames.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/CustomBehavior.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGAnimatorAdvance.h"
#include "app/activities/SVGAnimatorRandom.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using flipbook::NameOf;
using PlayEvent = SVGAnimator::PlayEvent;
using LoopType = SVGFramesClip::LoopType;

// Gives the short words that the tests expect in the list of heard events. The text after the
// switch covers a value outside its cases.
const char* Name(PlayEvent playEvent) {
    switch (playEvent) {
        case PlayEvent::OnAnimationBegin: return "begin";
        case PlayEvent::OnAnimationEnd: return "end";
        case PlayEvent::PlayFinish: return "finish";
        case PlayEvent::PlayInterrupted: return "interrupted";
    }
    return "?";
}

// Leaves the clip's own rate at its default of 12, so a pass over the four frames lasts 4 / 12 s.
std::shared_ptr<SVGFramesClip> Clip(const std::string& name, LoopType loop) {
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = name;
    clip->Frames = flipbook::Frames({"A", "B", "C", "D"});
    clip->DefaultLoopType = loop;
    return clip;
}

// An animator with clips of four frames at 12 frames a second: a third of a second each.
template <class Animator>
class AnimatorFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = engine::GameObject::Create("speaker")->AddComponent<Animator>();
        // The order matters: it gives talk, idle and bounce the ids 0, 1 and 2, and makes talk the
        // clip that plays when none is named.
        for (const auto& [name, loop] : {std::pair{"talk", LoopType::Once}, std::pair{"idle", LoopType::Loop},
                                         std::pair{"bounce", LoopType::PingPangOnce}}) {
            animator->AddClip(Clip(name, loop));
        }
        // The callback holds a pointer to the fixture, so no event may arrive after the fixture is
        // gone.
        animator->AddListener(engine::Delegate<void(PlayEvent, const std::string&)>(
            [this](PlayEvent playEvent, const std::string& clip) { heard.push_back(clip + " " + Name(playEvent)); }));
    }

    // Asks the animator for its frame, so it works whether a child or the main renderer draws it.
    std::string Shown() const { return NameOf(animator->ShownFrame()); }
    // A place in the list can be empty, so it is checked before use. The result is 1 while a clip
    // shows through its child and 0 once the main renderer has taken over.
    int EnabledChildren() const {
        int count = 0;
        for (const auto& child : animator->RenderList) count += child && child->enabled() ? 1 : 0;
        return count;
    }

    Animator* animator = nullptr;
    std::vector<std::string> heard;
};

using SVGAnimatorTest = AnimatorFixture<SVGAnimator>;
using SVGAnimatorAdvanceTest = AnimatorFixture<SVGAnimatorAdvance>;

TEST_F(SVGAnimatorTest, AOnceClipEndsOnItsLastFrameAndStopOnlyInterrupts) {
    animator->Play(true);
    EXPECT_TRUE(animator->IsPlaying("talk"));
    EXPECT_EQ(Shown(), "A");
    // 0.2 s at 12 frames a second is 2.4 frames, so the third frame, C, shows. The next run goes
    // past the end at 0.333 s.
    RunFor(0.2f);
    EXPECT_EQ(Shown(), "C");
    RunFor(0.2f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Shown(), "D");
    EXPECT_EQ(NameOf(animator->Render()->vectorGraphics()), "D") << "the main renderer holds the end frame";
    EXPECT_EQ(EnabledChildren(), 0);
    EXPECT_THAT(heard, ElementsAre("talk begin", "talk end", "talk finish"));

    heard.clear();
    animator->Play(true);
    RunFor(0.1f);
    // Here 1.2 frames have passed, so B stays. An interrupted clip raises neither "end" nor
    // "finish", so code waiting for those must listen for the interruption as well.
    animator->Stop();
    EXPECT_THAT(heard, ElementsAre("talk begin", "talk interrupted"));
    EXPECT_EQ(Shown(), "B") << "the picture stays at the stop";
    heard.clear();
    animator->Stop();
    EXPECT_THAT(heard, ElementsAre("talk interrupted")) << "also when nothing plays";
}

TEST_F(SVGAnimatorTest, EachFramePositionIsAChildRendererThatFollowsTheMainRenderer) {
    auto* main = animator->Render();
    main->SetColor(engine::Color(1, 0, 0, 0.5f));
    main->SetSortingOrder(7);
    // Colour and sorting order are set on the main renderer before this, and the children are
    // expected to carry them.
    animator->Play("idle", true);
    EXPECT_EQ(main->vectorGraphics(), nullptr) << "while playing the children draw";
    // 3.6 frames in, so all four positions have been shown and have their child. Just the last one
    // is enabled.
    RunFor(0.3f);
    ASSERT_EQ(animator->RenderList.size(), 4u);
    EXPECT_EQ(EnabledChildren(), 1);
    auto* child = animator->RenderList[3].get();
    EXPECT_EQ(child->gameObject()->name(), "speaker_clip_3");
    EXPECT_EQ(child->transform()->parent(), animator->transform());
    EXPECT_EQ(child->color(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(child->sortingOrder(), 7);

    // The children follow the main renderer's switch while the clip goes on, so one of them shows
    // again when it is enabled.
    main->SetEnabled(false);
    RunFor(0.1f);
    EXPECT_EQ(EnabledChildren(), 0) << "a hidden main renderer hides the frames";
    main->SetEnabled(true);
    RunFor(0.1f);
    EXPECT_EQ(EnabledChildren(), 1);
    // About three more passes, in which the four children are used again instead of new ones being
    // made.
    RunFor(1.0f);
    EXPECT_EQ(animator->RenderList.size(), 4u) << "a looping clip makes no more children";

    // Switching clips hides the old clip's frame before the new one starts at its first.
    animator->SetProgress(0.6f);
    animator->Play("talk", true);
    EXPECT_EQ(EnabledChildren(), 1);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(SVGAnimatorTest, LoopsWrapTheirOvershootAndPingPongsTurn) {
    ASSERT_TRUE(animator->Play("idle", true));
    // 0.99 * 4 = 3.96, still the last position. The step adds 0.04, and the 1.03 wraps to 0.03
    // rather than to 0, so loops lose no time.
    animator->SetProgress(0.99f);
    Step(0.04f / 3.0f);  // the whole clip lasts a third of a second: 0.04 of progress
    EXPECT_NEAR(animator->Progress(), 0.03f, 1e-4f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_THAT(heard, ElementsAre("idle begin", "idle end", "idle begin"));
    EXPECT_EQ(Shown(), "D") << "the frame follows the wrap in the next frame";
    Step();
    EXPECT_EQ(Shown(), "A");

    heard.clear();
    ASSERT_TRUE(animator->Play("bounce", true));
    // The forward pass ends at 0.333 s, so the clip is running backward here. At 0.5 s progress is
    // back near 0.5, which is frame C (0.5 * 4 = 2), and by 0.9 s the backward pass is over.
    RunFor(0.4f);
    EXPECT_EQ(animator->PlaySpeed(), -1.0f);
    RunFor(0.1f);
    EXPECT_EQ(Shown(), "C") << "coming back";
    RunFor(0.4f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Shown(), "A");
    // The turn raises an "end" and a "begin" like a loop does, but "finish" comes just once, after
    // the backward end.
    EXPECT_THAT(heard, ElementsAre("bounce begin", "bounce end", "bounce begin", "bounce end", "bounce finish"));

    heard.clear();
    ASSERT_TRUE(animator->Play("bounce", true));
    RunFor(0.4f);
    // Changed during the backward pass. At 0.667 s a PingPangOnce would finish, whereas this one
    // turns forward again.
    animator->SetLoopType(LoopType::PingPang);
    RunFor(0.4f);
    EXPECT_TRUE(animator->IsPlaying()) << "a ping-pong turns at both ends";
    EXPECT_EQ(animator->PlaySpeed(), 1.0f);
    // The loop type set above lasts until a play with reset, which takes the clip's default back.
    animator->Play("bounce", true);
    EXPECT_EQ(animator->PlaySpeed(), 1.0f) << "a reset goes forward";
    EXPECT_EQ(animator->GetLoopType(), LoopType::PingPangOnce) << "and takes the clip's loop type";
}

TEST_F(SVGAnimatorTest, APlayWithoutResetResumesTheCurrentClipAndClipsAreFoundByNameOrId) {
    animator->Play("talk", true);
    RunFor(0.2f);
    animator->Stop();
    // About 0.6 after 0.2 s of a third of a second. Playing on without reset must start from this
    // value, with reset from 0.
    const float progress = animator->Progress();
    animator->Play("talk", false);
    EXPECT_FLOAT_EQ(animator->Progress(), progress);
    EXPECT_EQ(Shown(), "C");
    animator->Play("talk", true);
    EXPECT_EQ(animator->Progress(), 0.0f);

    std::shared_ptr<const SVGFramesClip> clip;
    ASSERT_TRUE(animator->GetClipByName("", clip));
    EXPECT_EQ(clip->name, "talk");
    // Ids are positions in the order of adding, so 2 is bounce and 3 is past the end. For -1 the
    // result is talk, which is here both the first clip and the current one.
    ASSERT_TRUE(animator->GetClipById(-1, clip));
    EXPECT_EQ(clip->name, "talk");
    ASSERT_TRUE(animator->GetClipById(2, clip));
    EXPECT_EQ(clip->name, "bounce");
    EXPECT_FALSE(animator->GetClipById(3, clip));
    EXPECT_FALSE(animator->Play("sing", true));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SVGAnimator: speaker cant get clip: sing"));
}

TEST_F(SVGAnimatorTest, MixedRatesHoldTheirFramesForTheirOwnTime) {
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = "blink";
    // At the clip's rate of 12 the frames take 12/12 = 1, 12/6 = 2, 12/4 = 3 and 12/24 = 0.5
    // positions. The half is dropped, which leaves 6 positions, or 0.5 s, and makes C the last
    // frame.
    for (const auto& [frame, rate] : {std::pair{"A", 12.0f}, std::pair{"B", 6.0f}, std::pair{"C", 4.0f}, std::pair{"D", 24.0f}})
        clip->framesWithFPS.emplace_back(flipbook::Frame(frame), rate, "");
    animator->AddClip(clip);
    animator->Play("blink", true);
    EXPECT_FLOAT_EQ(animator->Duration(), 0.5f);
    std::string seen = Shown();
    // 29 steps of 1/60 s reach 0.483 s, just short of the end at 0.5 s. The extra run below passes
    // it.
    for (int frame = 0; frame < 29; ++frame) {
        Step(1.0f / 60.0f);
        // Adds a letter when the picture changes, so a frame held for several steps counts once.
        if (animator->IsPlaying() && Shown() != std::string(1, seen.back())) seen += Shown();
    }
    EXPECT_EQ(seen, "ABC") << "the 24-rate frame never shows";
    EXPECT_TRUE(animator->IsPlaying());
    RunFor(0.05f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Shown(), "C");
}

TEST_F(SVGAnimatorTest, SteppingAFrameAndTheNextFrameAction) {
    animator->Play("talk", true);
    // Stopped before time has passed, so the clip rests at position 0 and the main renderer holds
    // A.
    animator->Stop();
    animator->GotoNextFrame();
    EXPECT_EQ(animator->LastShownPosition(), 1);
    EXPECT_EQ(NameOf(animator->RenderList[1]->vectorGraphics()), "B") << "a step while stopped shows through its child";
    EXPECT_EQ(NameOf(animator->Render()->vectorGraphics()), "A") << "the main renderer keeps its picture";

    heard.clear();
    // A clip other than the current one is started and stopped at once, which explains the two
    // events. It stands on its first frame and is not stepped further.
    animator->GotoNextFrame("bounce");
    EXPECT_EQ(animator->CurrentClipName(), "bounce");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Shown(), "A");
    EXPECT_THAT(heard, ElementsAre("bounce begin", "bounce interrupted"));
    animator->GotoNextFrame("sing");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant find clip by name: sing"));

    // The custom action steps the current clip or the named one, and counts as done at once.
    auto* behaviour = engine::GameObject::Create("actions")->AddComponent<CustomBehavior>();
    CustomBehavior::CustomAction step;
    step.ActionType = CustomBehavior::CustomActionType::SvgAnimatorNextFrame;
    step.Target = animator;
    // The first action has no name and steps the current clip, the second switches to idle. They
    // run in order, so idle is the current clip afterwards, on its first frame.
    behaviour->ActionList = {step, step};
    behaviour->ActionList[1].Param = "idle";
    behaviour->DoInitialize();
    int reports = 0;
    behaviour->StartInteract([&](FinishListener*) { ++reports; });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(animator->CurrentClipName(), "idle");
    EXPECT_EQ(Shown(), "A");
    // With the named action gone, the remaining one steps idle from position 0 to 1. The report
    // comes once for a start, not once for an action.
    behaviour->ActionList.pop_back();
    behaviour->StartInteract([&](FinishListener*) { ++reports; });
    EXPECT_EQ(animator->LastShownPosition(), 1);
    EXPECT_EQ(reports, 2);
}

TEST_F(SVGAnimatorAdvanceTest, AQueuedClipStartsRightAfterTheFinishOfTheOnePlaying) {
    animator->Play("talk", true);
    animator->PlayInQueue("bounce");
    // Names and ids can be mixed in the queue.
    animator->PlayInQueue(1);  // idle
    EXPECT_EQ(animator->QueuedCount(), 2u);
    RunFor(0.4f);
    EXPECT_TRUE(animator->IsPlaying("bounce"));
    EXPECT_THAT(heard, ElementsAre("talk begin", "talk end", "talk finish", "bounce begin"));
    // At 1.1 s talk (0.333 s) and both passes of bounce (0.667 s) are over, so the last in the
    // queue is playing.
    RunFor(0.7f);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    RunFor(1.0f);
    EXPECT_TRUE(animator->IsPlaying("idle")) << "a loop keeps playing";
    // The loop does not finish by itself, so talk keeps waiting. Stop is no finish either and does
    // not start it.
    animator->PlayInQueue("talk");
    animator->Stop();
    EXPECT_EQ(animator->QueuedCount(), 1u) << "a stop keeps the queue";
    // Starts ahead of the talk still in the queue, because with nothing playing there is no finish
    // to wait for.
    animator->PlayInQueue("bounce");
    EXPECT_TRUE(animator->IsPlaying("bounce")) << "nothing playing: at once";
}

TEST_F(SVGAnimatorAdvanceTest, RandomStartsPutTheFirstClipSomewhereInside) {
    // The starting point is random, so the checks cover the range alone.
    animator->PlayAtRandomProgress(true);
    EXPECT_TRUE(animator->IsPlaying("talk"));
    EXPECT_GE(animator->Progress(), 0.0f);
    EXPECT_LE(animator->Progress(), 1.0f);

    auto* random = animator->gameObject()->template AddComponent<SVGAnimatorRandom>();
    // Below the range of progress. The component clamps it when it starts, during the Step below,
    // and writes the 0 back into its field.
    random->startProgress = -0.5f;
    animator->Stop();
    Step();
    EXPECT_EQ(random->startProgress, 0.0f) << "clamped and kept";
    EXPECT_TRUE(animator->IsPlaying("talk"));
    EXPECT_EQ(EnabledChildren(), 1) << "the animator's own start keeps the frame shown";
}

// Content as data: an animator, its clip file and the clip's pictures.
class SVGAnimatorFileTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The type names in the prefab files can be resolved only after this, so it comes before a
        // test loads one.
        ActivitiesRegistry::RegisterTypes();
    }
};

TEST_F(SVGAnimatorFileTest, APrefabWithAnAnimatorAndItsClipLoadsAndPlays) {
    // The three pictures have the same drawing, so the test tells them apart by their resource
    // names.
    for (const char* frame : {"Spin0", "Spin1", "Spin2"})
        WriteResource(std::string("Anim/Frames/") + frame + ".svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#fc0"/></svg>)");
    // Against the clip's rate of 6 the frames take 1, 2 and 1 positions: 4 positions at 6 a
    // second, the 4/6 s expected below.
    WriteResource("Anim/Spin.json", R"({"FPS": 6, "DefaultLoopType": "Loop",
        "framesWithFPS": [{"Asset": "Anim/Frames/Spin0", "FPS": 6}, {"Asset": "Anim/Frames/Spin1", "FPS": 3},
                          {"Asset": "Anim/Frames/Spin2", "FPS": 6}]})");
    WriteResource("Test/Star.prefab.json", R"({"root": {"name": "Star", "components": [
        {"type": "SVGAnimator", "fields": {"clips": [{"resource": "Anim/Spin"}], "playOnStart": true}}]}})");
    WriteResource("Test/Lost.prefab.json", R"({"root": {"name": "Lost", "components": [
        {"type": "SVGAnimator", "fields": {"clips": [{"resource": "Anim/Nowhere"}]}}]}})");

    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Star", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    auto* animator = file->Build()->GetComponent<SVGAnimator>();
    ASSERT_NE(animator, nullptr);
    // playOnStart takes effect in the first frame, so nothing is expected to play before it.
    Step();
    EXPECT_TRUE(animator->IsPlaying("Spin"));
    EXPECT_FLOAT_EQ(animator->Duration(), 4.0f / 6.0f);
    std::vector<std::string> seen;
    // The last look is at about 0.9 s. The clip wraps at 0.667 s and its second Spin1 begins at
    // 0.833 s, so the list ends with that frame.
    for (int frame = 0; frame < 55; ++frame) {
        const std::string shown = NameOf(animator->ShownFrame());
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        Step(1.0f / 60.0f);
    }
    EXPECT_THAT(seen, ElementsAre("Anim/Frames/Spin0", "Anim/Frames/Spin1", "Anim/Frames/Spin2", "Anim/Frames/Spin0",
                                  "Anim/Frames/Spin1"))
        << "the half-rate frame holds twice as long, and the clip loops";

    // A separate collector, so that its text comes from this load alone.
    engine::ContentErrors lost;
    EXPECT_FALSE(engine::ContentFiles::LoadPrefab("Test/Lost", &lost)) << "a clip that is not there fails the file";
    EXPECT_THAT(lost.ToString(), ::testing::HasSubstr("Anim/Nowhere"));
}

}  // namespace
}  // namespace TB::QL::Core
