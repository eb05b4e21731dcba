/*
 * Traces character strokes with simulated touches, or drives them by clip position, and checks
 * when a stroke accepts the finger, how its drawn part grows and when it reports. A test makes a
 * writing from a config and starts it; the current stroke then answers Down, Move, Drag and Up.
 * Reports arrive in two steps: an entry in finishing as soon as the end is reached, and one in
 * finished after a further delay, before characterDone or the next stroke. Further tests cover
 * auto-play and the choice and loading of decoration effects.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/activities/WritingFixture.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

namespace TB::QL::SVGCharacter::testing {
namespace {

class CharacterWritingStrokeTest : public WritingFixture {
protected:
    // Makes and starts a writing and returns its current stroke, or null if no writing could be
    // made, so callers assert on the result first. The writing stays in the member for tests that
    // drive it directly.
    CharacterWritingStroke* StartOne(SVGCharacterWriting::CharacterWritingConfig config) {
        writing = MakeWriting(std::move(config));
        if (!writing) return nullptr;
        Start(*writing);
        return writing->CurrentStroke();
    }
    SVGCharacterWriting* writing = nullptr;
};

TEST_F(CharacterWritingStrokeTest, TheFinishPercentIsTheLaterOfItsTwoBounds) {
    struct Case {
        double start, end;
        float length;
        double expected;
    };
    // Start and end are the same in both cases, so the length alone moves the result: 0.86 at 2
    // units, 0.87 at 10. The longer stroke has to be traced closer to its end.
    for (const Case& c : {Case{0.1, 0.9, 10.0f, 0.87}, Case{0.1, 0.9, 2.0f, 0.86}})
        EXPECT_NEAR(CharacterWritingStroke::FinishPercent(c.start, c.end, c.length), c.expected, 1e-6) << c.length;
}

TEST_F(CharacterWritingStrokeTest, ATouchDownIsTakenOnlyWithinTheEnableDistanceOfTheTip) {
    auto* stroke = StartOne(Config());
    ASSERT_NE(stroke, nullptr);
    // The default stroke lies along y = 0 from x = -3 to x = 3; the touch positions in these tests
    // rely on that.
    EXPECT_NEAR(stroke->StartPosition().x, -3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stroke->EnableDistance(), 1.0f);
    // Straight above the tip, so y is the distance itself; this and the next touch stand on both
    // sides of the limit of 1.0, which still counts as near enough.
    Down({-3.0f, 1.01f, 0});
    EXPECT_FALSE(stroke->IsTracing()) << "1.01 from the tip";
    Up();
    Down({-3.0f, 1.0f, 0});
    EXPECT_TRUE(stroke->IsTracing()) << "1.0 from the tip";
    // Touching down alone does not advance the drawn part.
    EXPECT_NEAR(stroke->ClipEnd(), stroke->StartPercent(), 1e-9) << "the traced part begins at the start";
}

TEST_F(CharacterWritingStrokeTest, ATracingFingerMayBeOneAndAHalfFromTheStrokeInAFrameNotMore) {
    auto* stroke = StartOne(Config());
    ASSERT_NE(stroke, nullptr);
    Down({-3.0f, 0, 0});
    // The stroke lies at y = 0, so y is again the distance. The finger may stray further while
    // tracing, 1.5, than it may when it touches down, 1.0.
    Move({-2.8f, 1.5f, 0});
    EXPECT_TRUE(stroke->IsTracing()) << "1.5 away at 1/60 s";
    Move({-2.8f, 1.6f, 0});
    EXPECT_FALSE(stroke->IsTracing()) << "1.6 away: released as if lifted";
}

TEST_F(CharacterWritingStrokeTest, TracingAlongTheMedianFinishesTheStrokeAndOutsideALessonReportsASecondLater) {
    auto* stroke = StartOne(Config());
    ASSERT_NE(stroke, nullptr);
    Down({-3.0f, 0, 0});
    Drag(-3.0f, 3.0f);
    ASSERT_EQ(finishing.size(), 1u);
    EXPECT_TRUE(stroke->IsFinishing());
    // The finger need not hit the very end: once the finish percent is passed, the clip jumps to
    // the full spline.
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), 1.0) << "the whole spline is drawn";
    EXPECT_TRUE(finished.empty());
    // The wait of up to 2 s leaves room for the one-second delay between the two reports.
    ASSERT_TRUE(RunUntil([&] { return characterDone; }, 2.0f));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NEAR(finished[0].time - finishing[0].time, 1.0f, 0.02f);
    // After the report the mask alone shows the stroke: it moves to its finish sorting, and the
    // spline and its renderer are switched off.
    EXPECT_EQ(stroke->StrokeMask()->sortingOrder(), stroke->FinishSorting());
    EXPECT_FALSE(stroke->SplineComputer()->enabled());
    EXPECT_FALSE(stroke->SplineUser()->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(CharacterWritingStrokeTest, ALiftedFingerContinuesFromTheTipAndTheTracedPartNeverGoesBack) {
    auto* stroke = StartOne(Config());
    ASSERT_NE(stroke, nullptr);
    Down({-3.0f, 0, 0});
    Drag(-3.0f, 0.0f);
    // x = 0 is the middle of the stroke from -3 to 3.
    const double halfway = stroke->ClipEnd();
    EXPECT_GT(halfway, 0.4);
    EXPECT_NEAR(stroke->TipPosition().x, 0.0f, 0.05f);
    Drag(0.0f, -0.8f);
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), halfway) << "moving back changes nothing";
    Up();
    EXPECT_FALSE(stroke->IsTracing());
    // 3 units from the tip, which now stands at x = 0, and so beyond the enable distance of 1.0.
    Down({-3.0f, 0, 0});
    EXPECT_FALSE(stroke->IsTracing()) << "the start is far from the tip";
    Up();
    // 0.3 from the tip is close enough to take the stroke up again where it was left.
    Down({0.0f, 0.3f, 0});
    EXPECT_TRUE(stroke->IsTracing());
    Drag(0.0f, 3.0f);
    EXPECT_EQ(finishing.size(), 1u);
}

TEST_F(CharacterWritingStrokeTest, DrivingTheClipFromOutsideNeverGoesBackAndReachingTheEndFinishesOnce) {
    auto* stroke = StartOne(Config());
    ASSERT_NE(stroke, nullptr);
    // A position beside the line counts by the nearest place on it: (0, 0.2) lands near x = 0,
    // about half way.
    writing->SetCurrentClipToPosition({0.0f, 0.2f, 0});
    const double middle = stroke->ClipEnd();
    EXPECT_NEAR(middle, 0.5, 0.02);
    writing->SetCurrentClipToPosition({-2.0f, 0, 0});
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), middle) << "a position behind the clip end";
    EXPECT_TRUE(finishing.empty());
    // Reaching the end this way finishes the stroke just as a finger would.
    writing->SetCurrentClipToPosition({3.0f, 0, 0});
    EXPECT_EQ(finishing.size(), 1u) << "the end percent reached";
    // A second finish (an auto-play completing, a tracing finger) reports nothing more.
    writing->SetCurrentClip(1.0f);
    stroke->SetClip(1.0f, true, true);
    EXPECT_EQ(finishing.size(), 1u);
    // Waiting for the end of the character proves that the repeated finishes did not queue a
    // second report either.
    ASSERT_TRUE(RunUntil([&] { return characterDone; }, 2.0f));
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CharacterWritingStrokeTest, StrokesRunInShownOrderAndOnlyTheCurrentOneListens) {
    writing = MakeWriting(Config("二"));
    ASSERT_NE(writing, nullptr);
    ASSERT_EQ(writing->StrokeList().size(), 2u);
    Start(*writing);
    auto* first = writing->StrokeList()[0].get();
    auto* second = writing->StrokeList()[1].get();
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "not started yet";
    Step();
    // The height of the first stroke is kept for a touch at its start later on, when it must no
    // longer react.
    const float y1 = first->StartPosition().y;
    writing->SetCurrentClip(1.0f);
    // The second stroke becomes ready after the first has reported, so the wait has to outlast
    // that delay.
    ASSERT_TRUE(RunUntil([&] { return second->IsDataReady(); }, 2.0f));
    EXPECT_EQ(writing->CurrentStrokeIndex(), 1);
    Down({-3.0f, y1, 0});
    EXPECT_FALSE(first->IsTracing()) << "a finished stroke listens no more";
    Up();
    writing->SetCurrentClip(1.0f);
    ASSERT_TRUE(RunUntil([&] { return characterDone; }, 2.0f));
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].stroke, 0);
    EXPECT_EQ(finished[1].stroke, 1);
}

TEST_F(CharacterWritingStrokeTest, AutoPlayDrawsTheStrokeByItselfAndIgnoresTouches) {
    auto config = Config();
    config.AutoPlay = true;
    config.EnableTouch = false;
    // Sped up so that the stroke is complete within the 2 s that the test waits.
    config.PlaySpeed = 10.0f;
    auto* stroke = StartOne(config);
    ASSERT_NE(stroke, nullptr);
    // Exactly at the start, where a stroke with touch enabled would begin tracing.
    Down({-3.0f, 0, 0});
    EXPECT_FALSE(stroke->IsTracing());
    Up();
    ASSERT_TRUE(RunUntil([&] { return !finishing.empty(); }, 2.0f));
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), 1.0);
}

TEST_F(CharacterWritingStrokeTest, AGeneralDecorationIsReplacedByARandomGeneralSetAndOthersAreKept) {
    std::set<CharacterEffectType> seen;
    // Forty draws make it very unlikely that a random choice gives the same set each time, so the
    // test can ask for more than one distinct value without being flaky.
    for (int i = 0; i < 40; ++i) {
        auto* w = SVGCharacterWriting::CreateWritingInstance(nullptr);
        auto config = Config();
        config.DecoEffect = CharacterEffectType::General03;
        // The config is read right after the coroutine is started, without a frame in between, so
        // the replacement has to happen before Setup first waits.
        w->StartCoroutine(w->Setup(config));
        EXPECT_TRUE(SVGCharacterWriting::IsGeneralDecoEffect(w->Config().DecoEffect));
        seen.insert(w->Config().DecoEffect);
        engine::Destroy(w->gameObject());
    }
    EXPECT_GT(seen.size(), 1u) << "drawn, not fixed";
    auto config = Config();
    config.DecoEffect = CharacterEffectType::Effect5;
    writing = MakeWriting(config);
    ASSERT_NE(writing, nullptr);
    EXPECT_EQ(writing->Config().DecoEffect, CharacterEffectType::Effect5);
    EXPECT_EQ(writing->StrokeList()[0]->EffectType(), CharacterEffectType::Effect5);
    EXPECT_FALSE(SVGCharacterWriting::IsGeneralDecoEffect(CharacterEffectType::Effect5));
}

TEST_F(CharacterWritingStrokeTest, EffectSetsLoadOncePerTypeAndTheirIconsAreMadeHidden) {
    // The icon needs a MeshRenderer, because the sorting orders below are read from it.
    engine::Resources::RegisterPrefab("Test/Icon", [](engine::Transform* parent) {
        auto* icon = engine::GameObject::Create("Icon", parent);
        icon->AddComponent<engine::MeshFilter>();
        icon->AddComponent<engine::MeshRenderer>();
        return icon;
    });
    // The file name carries the effect type. Effect6 gets no file and therefore fails to load;
    // this one has to be written before the first load of Effect5.
    WriteResource("CharacterAssets/WritingEffect/Effect5.json",
                  R"({"description":"test","dragIcon":"Test/Icon","endIcon":"Test/Icon","noticeIcon":"Test/Icon","rotateDragIcon":true})");
    std::shared_ptr<const WritingEffect> effect, again;
    EXPECT_FALSE(WritingEffectLoader::LoadWritingEffect(CharacterEffectType::None, effect));
    EXPECT_FALSE(WritingEffectLoader::LoadWritingEffect(CharacterEffectType::Effect6, effect)) << "no asset";
    ASSERT_TRUE(WritingEffectLoader::LoadWritingEffect(CharacterEffectType::Effect5, effect));
    ASSERT_TRUE(WritingEffectLoader::LoadWritingEffect(CharacterEffectType::Effect5, again));
    // Compares the pointers, so an equal copy loaded a second time would fail.
    EXPECT_EQ(effect, again) << "cached";
    EXPECT_TRUE(effect->rotateDragIcon);

    auto config = Config();
    config.DecoEffect = CharacterEffectType::Effect5;
    writing = MakeWriting(config);
    ASSERT_NE(writing, nullptr);
    auto* stroke = writing->StrokeList()[0].get();
    ASSERT_NE(stroke->FollowIcon(), nullptr);
    ASSERT_NE(stroke->EndIcon(), nullptr);
    ASSERT_NE(stroke->NoticeIcon(), nullptr);
    EXPECT_FALSE(stroke->FollowIcon()->activeSelf());
    // The higher order is drawn in front: the icon at the finger over the hint, and the hint over
    // the end icon.
    EXPECT_EQ(stroke->FollowIcon()->GetComponent<engine::MeshRenderer>()->sortingOrder(), 1010);
    EXPECT_EQ(stroke->NoticeIcon()->GetComponent<engine::MeshRenderer>()->sortingOrder(), 1008);
    EXPECT_EQ(stroke->EndIcon()->GetComponent<engine::MeshRenderer>()->sortingOrder(), 1006);
    Start(*writing);
    EXPECT_TRUE(stroke->FollowIcon()->activeSelf()) << "shown as the stroke starts";
    // The hint does not have to show at once; it gets up to a second to appear.
    ASSERT_TRUE(RunUntil([&] { return stroke->NoticeIcon()->activeSelf(); }, 1.0f)) << "the hint runs";
    Down({-3.0f, 0, 0});
    EXPECT_FALSE(stroke->NoticeIcon()->activeSelf()) << "the hint stops while tracing";
}

}  // namespace
}  // namespace TB::QL::SVGCharacter::testing
