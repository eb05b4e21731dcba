/*
 * Traces straight strokes with an injected finger and checks when a stroke counts as drawn, how
 * strokes follow one another and what runs beside them: the demonstration, the hint star and
 * voice, the path triggers and the travelling dots. Finger positions are given in world units, and
 * the distances checked hold for a camera of size 5. A stroke listens only from the frame after
 * its start, so a character is started and then stepped once before it is touched. Trigger
 * positions are percentages from 0 to 100, whereas spline positions are fractions from 0 to 1.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "../../TBFramework/common/SoundTestSupport.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/CharacterWriting.h"
#include "app/activities/DotFollower.h"
#include "app/activities/DotTransit.h"
#include "app/activities/FirstCharacterWriting.h"
#include "app/activities/PathTriggers.h"
#include "app/activities/WriteStrokeConfigs.h"
#include "app/activities/WritingFixture.h"
#include "app/activities/WritingStroke.h"
#include "engine/core/Random.h"
#include "engine/splines/SplineFollower.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::SVGCharacter::testing {
namespace {

using engine::splines::SplineComputer;

// Hand-made characters of straight strokes, traced through the fixture's camera (size 5).
class LegacyWritingTest : public WritingFixture {
protected:
    // The type can be a kind of CharacterWriting with extras, such as FirstCharacterWriting. The
    // strokes are written in the order in which they are given.
    template <class Writing = CharacterWriting>
    Writing* MakeCharacter(const std::vector<std::pair<Vector3, Vector3>>& strokes) {
        auto* object = engine::GameObject::Create("Character");
        auto* writing = object->AddComponent<Writing>();
        writing->DecoEffectType = CharacterEffectType::None;
        for (std::size_t i = 0; i < strokes.size(); ++i) writing->_strocks.push_back(AddStroke(object, strokes[i].first, strokes[i].second));
        return writing;
    }
    static WritingStroke* AddStroke(engine::GameObject* parent, Vector3 from, Vector3 to) {
        auto* object = engine::GameObject::Create("Stroke", parent->transform());
        auto* stroke = object->AddComponent<WritingStroke>();
        // Two points make a straight line, so the drawn share follows directly from x: on a stroke
        // from -2 to 2, x = 0 is 0.5 and x = 1.5 is 0.875.
        stroke->_pathPoints = {from, to};
        return stroke;
    }
    // The step gives the first stroke the frame it waits before it listens; a finger put down
    // earlier would be missed.
    void StartAndWait(CharacterWriting& writing, bool demo = false) {
        writing.DoStart(demo, [this] { ++finishedCalls; });
        Step();
    }
    // Traces the current stroke from its start to x = `to` along y = 0, finger down and up.
    void Trace(float from, float to) {
        Down({from, 0, 0});
        Drag(from, to, 0.0f, 0.1f);
        Up();
    }
    // Adds up over all starts of one test; a new start does not set it back.
    int finishedCalls = 0;
};

TEST_F(LegacyWritingTest, AStrokeIsDoneAFixedDistanceBeforeItsEndOrAtItsConfiguredEndValue) {
    struct Case {
        float length;
        bool configs;
        float expected;
    };
    // 0.2 units before the end at 1 unit long, 0.5 at 4, 0.8 at 10; EndValue decides when set.
    for (const Case& c : {Case{1, false, 1 - 0.2f / 1}, Case{4, false, 1 - 0.5f / 4}, Case{10, false, 1 - 0.8f / 10},
                          Case{4, true, 0.9f}}) {
        SCOPED_TRACE(c.length);
        auto* writing = MakeCharacter({{{-c.length / 2, 0, 0}, {c.length / 2, 0, 0}}});
        // Added before the character starts, and with its EndValue left as the component sets it,
        // which is where the expected 0.9 comes from.
        if (c.configs) writing->_strocks[0]->gameObject()->AddComponent<WriteStrokeConfigs>();
        StartAndWait(*writing);
        EXPECT_NEAR(writing->_strocks[0]->myEndValue, c.expected, 2e-3f);
        // These two limits explain the positions in the next test: a finger 0.9 from the tip
        // catches the stroke and one at 1.1 does not, and a traced stroke is let go at 1.6 away.
        EXPECT_FLOAT_EQ(writing->_strocks[0]->startDistance, 1.0f) << "camera size 5";
        EXPECT_FLOAT_EQ(writing->_strocks[0]->maxDeviation, 1.5f);
        // Removed at once, so the character of one row is gone before the next row makes its own.
        engine::DestroyImmediate(writing->gameObject());
    }
}

TEST_F(LegacyWritingTest, TracingNeverGoesBackLetsGoOfAFarFingerAndIsNoticedDoneAtTheNextMovement) {
    auto* writing = MakeCharacter({{{-2, 0, 0}, {2, 0, 0}}});
    StartAndWait(*writing);
    WritingStroke* stroke = writing->CurrentStroke();
    ASSERT_EQ(stroke->CurState, WritingStroke::StrokState::Drawing);
    EXPECT_TRUE(stroke->gameObject()->activeSelf());
    Down({-2, 1.1f, 0});
    EXPECT_FALSE(stroke->_tracing) << "1.1 from the tip";
    Up();
    Down({-2, 0.9f, 0});
    EXPECT_TRUE(stroke->_tracing);
    // Leads the finger to the middle of the 4-unit stroke. One step of 0.1 is 0.025 of its length,
    // so the tolerance below allows for about one step of lag.
    Drag(-2, 0, 0, 0.1f);
    const double reached = stroke->ClipEnd();
    EXPECT_NEAR(reached, 0.5, 0.03);
    // Here the finger stands at 0.375 of the stroke, behind the 0.5 already drawn.
    Move({-0.5f, 0, 0});
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), reached) << "moving back leaves the drawn part";
    Move({0, 1.6f, 0});
    EXPECT_FALSE(stroke->_tracing) << "1.6 away from the stroke";
    // The finger is back on the line but was let go, so it draws nothing; tracing resumes only
    // with a new press near the tip.
    Move({0.2f, 0, 0});
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), reached) << "not traced any more";
    Up();

    // A second finger near the tip takes over.
    engine::Input::InjectPointerDown(1, Screen({0, 0, 0}));
    Step();
    EXPECT_EQ(stroke->_fingerID, 1);
    engine::Input::InjectPointerUp(1);
    Step();
    Down({0, 0, 0});
    // The end value of 0.875 is reached at x = 1.5. Dragging on to 2 supplies the further movement
    // at which the finished stroke is noticed.
    Drag(0, 2, 0, 0.1f);
    EXPECT_GE(stroke->ClipEnd(), stroke->myEndValue);
    EXPECT_EQ(stroke->CurState, WritingStroke::StrokState::Done) << "noticed at the movement after";
    EXPECT_FALSE(stroke->endEffect->gameObject()->activeSelf());
    RunFor(0.25f);
    EXPECT_DOUBLE_EQ(stroke->ClipEnd(), 1.0) << "filled to its end in 0.2 s";
    EXPECT_TRUE(stroke->endEffect->gameObject()->activeSelf());
    EXPECT_FALSE(stroke->endIconTran->gameObject()->activeSelf());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(writing->IsDone());
}

TEST_F(LegacyWritingTest, StrokesRunInOrderTheNextHalfASecondAfterTheLastOnesEnd) {
    auto* writing = MakeCharacter({{{-2, 0, 0}, {2, 0, 0}}, {{-2, -1.5f, 0}, {2, -1.5f, 0}}});
    StartAndWait(*writing);
    WritingStroke* second = writing->_strocks[1].get();
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "hidden until its turn";
    Down({-2, 0, 0});
    float doneAt = 0;
    // Stops at the movement that marks the stroke done, so doneAt is that very frame and the pause
    // can be measured from it. Zero means not done yet, and the range runs past the stroke's end
    // at 2 so that it is sure to be reached.
    for (float x = -1.9f; x < 2.5f && doneAt == 0; x += 0.1f) {
        Move({x, 0, 0});
        if (writing->_strocks[0]->CurState == WritingStroke::StrokState::Done) doneAt = engine::Time::time();
    }
    Up();
    ASSERT_GT(doneAt, 0);
    // The expected wait adds up to about 0.717 s, and the tolerance of 0.02 s leaves room for
    // roughly one frame.
    ASSERT_TRUE(RunUntil([&] { return second->CurState == WritingStroke::StrokState::Drawing; }, 2.0f));
    // The fill (0.2 s), the pause (0.5 s) and the frame the stroke waits before it listens.
    EXPECT_NEAR(engine::Time::time() - doneAt, 0.2f + 0.5f + 1.0f / 60.0f, 0.02f);
    EXPECT_EQ(writing->CurrentStroke(), second);
    EXPECT_EQ(finishedCalls, 0);
    Down({-2, -1.5f, 0});
    Drag(-2, 2, -1.5f, 0.1f);
    Up();
    // Longer than the 0.2 s fill, which has to end before the character reports.
    RunFor(0.3f);
    EXPECT_EQ(finishedCalls, 1);

    // A new start returns every stroke to its beginning.
    StartAndWait(*writing);
    EXPECT_FALSE(writing->IsDone());
    EXPECT_EQ(writing->CurrentStrokeIndex(), 0);
    EXPECT_DOUBLE_EQ(writing->_strocks[0]->ClipEnd(), 0.0);
    EXPECT_EQ(second->CurState, WritingStroke::StrokState::Unstart);
}

TEST_F(LegacyWritingTest, TheDemonstrationDrawsEachStrokeInHalfASecondBeforeWritingStarts) {
    auto* writing = MakeCharacter({{{-2, 0, 0}, {2, 0, 0}}, {{-2, -1.5f, 0}, {2, -1.5f, 0}}});
    // The clock is later compared with 1.5 s as an absolute time, so the test counts on it being
    // near zero here; any steps added before this line would shift the result.
    writing->DoStart(true, [this] { ++finishedCalls; });
    RunFor(0.25f);
    EXPECT_NEAR(writing->_strocks[0]->ClipEnd(), 0.5, 0.04);
    ASSERT_TRUE(RunUntil([&] { return writing->CurrentStroke()->CurState == WritingStroke::StrokState::Drawing; }, 3.0f));
    // Two strokes of 0.5 s, a 0.2 s pause, 0.3 s after the last, and the frame the stroke waits.
    EXPECT_NEAR(engine::Time::time(), 1.5f, 0.1f);
    EXPECT_DOUBLE_EQ(writing->_strocks[0]->ClipEnd(), 0.0) << "writing starts from nothing";
}

TEST_F(LegacyWritingTest, ACharacterWithoutStrokesIsDoneAtOnce) {
    auto* writing = MakeCharacter({});
    // Started without the extra step of StartAndWait, because the report has to come inside
    // DoStart itself.
    writing->DoStart(false, [this] { ++finishedCalls; });
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(writing->IsDone());
}

TEST_F(LegacyWritingTest, TheRandomGeneralSetIsNeverTheSameTwiceInARow) {
    engine::Random::InitState(7);
    std::set<CharacterEffectType> seen;
    // The function is static, so the previous choice must be remembered between calls; this first
    // draw is already one the next may not repeat.
    CharacterEffectType last = CharacterWriting::RandomWrittingEffect();
    for (int i = 0; i < 100; ++i) {
        const CharacterEffectType next = CharacterWriting::RandomWrittingEffect();
        EXPECT_NE(next, last);
        EXPECT_TRUE(SVGCharacterWriting::IsGeneralDecoEffect(next));
        seen.insert(next);
        last = next;
    }
    // All five effects have to turn up. With an even draw among the four others each time, missing
    // a given one in 100 draws has a chance of about 3e-13.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(LegacyWritingTest, TheFirstWritingLoopsItsStarAndHintVoiceUntilItIsDone) {
    auto* writing = MakeCharacter<FirstCharacterWriting>({{{-2, 0, 0}, {2, 0, 0}}});
    auto* start = engine::GameObject::Create("StarStart");
    auto* end = engine::GameObject::Create("StarEnd");
    end->transform()->SetPosition({3, 2, 0});
    writing->hintStarStartTransform = start->transform();
    writing->hintStarEndTransform = end->transform();
    writing->hintStarSVG = engine::GameObject::Create("Star")->AddComponent<engine::vector::VectorRenderer>();
    writing->hintVO = "Hint_Write";
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<Core::ActivitySoundManager>();
    hub->soundPlayer = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Hint_Write")}});
    // The hub has to be ready before the writing starts, since the first hint voice is played at
    // once.
    hub->Initialize();
    int voices = 0;
    // Counts only the hint voice, so other sounds played through the hub do not disturb the total.
    auto counter = engine::Delegate<void(const std::string&)>([&](const std::string& name) { voices += name == "Hint_Write"; });
    Core::ActivitySoundManager::OnSoundPlay().Add(counter);
    StartAndWait(*writing);
    EXPECT_TRUE(writing->HintStarRunning());
    // The star travels from x = 0 to 3 in 0.75 s, so at 0.8 s it has arrived.
    RunFor(0.8f);
    EXPECT_NEAR(writing->hintStarSVG->transform()->position().x, 3.0f, 1e-3f) << "at its end after 0.75 s";
    // Brings the time to about 8.8 s, past the second voice at 8 s and well before a third at 16
    // s.
    RunFor(8.0f);
    EXPECT_EQ(voices, 2) << "at once and 8 s later";
    Trace(-2, 2);
    RunFor(0.3f);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_FALSE(writing->HintStarRunning());
    EXPECT_FALSE(writing->HintVoiceRunning());
    EXPECT_FALSE(writing->hintStarSVG->gameObject()->activeSelf());
    // The event is static and outlives the test, while the delegate refers to the local counter;
    // left in place, a later sound would write to a variable that no longer exists.
    Core::ActivitySoundManager::OnSoundPlay().Remove(counter);
}

class PathTriggersTest : public LegacyWritingTest {
protected:
    // Makes one trigger for each value, given in percent and in rising order, each with its own
    // target.
    PathTriggers* Make(std::initializer_list<double> values) {
        auto* triggers = engine::GameObject::Create("Triggers")->AddComponent<PathTriggers>();
        for (double value : values) {
            auto* target = engine::GameObject::Create("Dots");
            // Off to begin with, so an active target shows that its trigger has fired.
            target->SetActive(false);
            transits.push_back(target->AddComponent<DotTransit>());
            Core::TriggerData trigger;
            trigger.TriggerValue = value;
            trigger.ToEnable = {target};
            triggers->_triggers.push_back(trigger);
        }
        return triggers;
    }
    // In the order of the triggers, so transits[1] belongs to the second value.
    std::vector<DotTransit*> transits;
};

TEST_F(PathTriggersTest, EveryTriggerPassedFiresOnceAndSetsUpItsTransit) {
    auto* triggers = Make({10, 40, 80});
    // 45 percent lies past 10 and 40 but short of 80. The transit of the second trigger then spans
    // from its own value to the next one, 0.4 to 0.8.
    triggers->SetPercent(0.45);
    EXPECT_TRUE(triggers->_triggers[0].IsTriggered) << "one step past two points fires both";
    EXPECT_TRUE(triggers->_triggers[1].IsTriggered);
    EXPECT_FALSE(triggers->_triggers[2].IsTriggered);
    EXPECT_TRUE(transits[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(transits[1]->_startPercent, 0.4f);
    EXPECT_FLOAT_EQ(transits[1]->_endPercent, 0.8f);
    triggers->SetPercent(0.85);
    EXPECT_FLOAT_EQ(transits[2]->_startPercent, 0.8f);
    EXPECT_FLOAT_EQ(transits[2]->_endPercent, 0.99f) << "the last runs to 99";
    // A marker that no setup would write: if the trigger fired again, it would be replaced by 0.4.
    transits[1]->_startPercent = -1;
    triggers->SetPercent(0.9);
    EXPECT_FLOAT_EQ(transits[1]->_startPercent, -1) << "a fired trigger stays fired";
    triggers->Restart();
    triggers->SetPercent(0.5);
    EXPECT_FLOAT_EQ(transits[1]->_startPercent, 0.4f) << "fires again after a restart";
}

TEST_F(PathTriggersTest, FromTheMiddleOfTheListTransitsRunToTheEnd) {
    auto* triggers = Make({10, 40, 60, 80});
    // Passes 10, 40 and 60. The second transit ends at the next trigger, 0.6, but the third runs
    // on to 0.99 although a trigger at 80 follows it.
    triggers->SetPercent(0.7);
    EXPECT_FLOAT_EQ(transits[1]->_endPercent, 0.6f);
    EXPECT_FLOAT_EQ(transits[2]->_endPercent, 0.99f) << "the third of four";
}

TEST_F(PathTriggersTest, TheEndValueIsTheLastTriggersAndAnEmptyListDoesNothing) {
    auto* triggers = Make({10, 40});
    // The fraction becomes a whole percentage by cutting off, not by rounding: 87.6 is stored as
    // 87. It takes the place of the last trigger's 40.
    triggers->SetEndValue(0.876f);
    EXPECT_DOUBLE_EQ(triggers->GenEndValue(), 87.0);
    auto* empty = Make({});
    empty->SetEndValue(0.5f);
    empty->SetPercent(1.0);
    EXPECT_DOUBLE_EQ(empty->GenEndValue(), 0.0);
}

TEST_F(LegacyWritingTest, DotsStartAThirdOfTheSpanApartAndFadeInAndOut) {
    // The values fit a rise over the first 0.3 of the way and a fall over the last 0.3: 0.2 / 0.3
    // is two thirds, and at 0.85 the remaining 0.15 / 0.3 is a half.
    for (auto [t, alpha] : {std::pair{0.2f, 2.0f / 3.0f}, {0.5f, 1.0f}, {0.85f, 0.5f}, {0.0f, 0.0f}, {1.0f, 0.0f}})
        EXPECT_NEAR(DotFollower::AlphaAt(t), alpha, 1e-5f) << t;

    auto* path = engine::GameObject::Create("Path")->AddComponent<SplineComputer>();
    std::vector<engine::splines::SplinePoint> points;
    // Seven points from -3 to 3 make a path 6 units long, so a fraction p lies at x = -3 + 6p.
    for (int x = -3; x <= 3; ++x) points.emplace_back(Vector3(static_cast<float>(x), 0, 0));
    path->SetType(engine::splines::Spline::Type::Linear);
    path->SetPoints(points);
    path->Rebuild();
    auto* dot = engine::GameObject::Create("DotTemplate");
    dot->AddComponent<engine::vector::VectorRenderer>();
    dot->AddComponent<DotFollower>();
    // The template stays inactive; the dots checked below are the transit's own children.
    dot->SetActive(false);
    auto* transit = engine::GameObject::Create("Transit")->AddComponent<DotTransit>();
    transit->_splineComputer = path;
    transit->_dotObject = dot;
    // The span of 90 percent is 5.4 units, and a third of it is 1.8, which puts the three dots at
    // x = -3, -1.2 and 0.6.
    transit->Setup(0, 90);
    ASSERT_EQ(transit->transform()->childCount(), 3);
    for (int k = 0; k < 3; ++k) {
        auto* made = transit->transform()->GetChild(k);
        EXPECT_EQ(made->gameObject()->name(), "Dot_" + std::to_string(k));
        auto* follower = made->GetComponent<DotFollower>();
        EXPECT_NEAR(follower->_follower->result().position.x, -3.0f + 5.4f / 3.0f * static_cast<float>(k), 1e-3f);
    }
    // A further setup changes the span but has to reuse the dots, or each call would add three
    // more.
    transit->Setup(10, 50);
    EXPECT_EQ(transit->transform()->childCount(), 3) << "made once";
    // The follower runs at its speed and comes back to the start at the end.
    auto* first = transit->transform()->GetChild(2)->GetComponent<DotFollower>();
    RunFor(2.0f);
    // 0.9 is the end of the first span, with a small allowance for rounding; a follower that did
    // not turn back could run beyond it.
    EXPECT_LT(first->_follower->percent(), 0.9 + 1e-6);
}

}  // namespace
}  // namespace TB::QL::SVGCharacter::testing
