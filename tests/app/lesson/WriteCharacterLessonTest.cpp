/*
 * Checks how finished strokes and whole writing steps report back inside a lesson. Steps are built
 * from sector text by the fixture, started with a completion callback and then driven stroke by
 * stroke, either by setting the stroke's clip to its end or by finger input. The tests follow
 * which writing is visible or drawing at each moment and compare recorded times to pin down the
 * waits between a stroke, the hide and the end of the step.
 */
#include <gmock/gmock.h>

#include "app/activities/ActivityManager.h"
#include "app/activities/WritingStroke.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/WriteStepFixture.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {
namespace {

using SVGCharacter::SVGCharacterWriting;

// Adds the lesson itself to the writing fixture. EnterLesson is a separate call because its
// initialised LessonUtils object changes how long a finished stroke waits.
class WriteCharacterLessonTest : public testing::WriteStepFixture {
protected:
    void EnterLesson() { engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>()->Initialize(); }
};

// In a lesson a finished stroke waits for its voice-over (横: 0.84 s); without one it reports at
// once. Outside a lesson it waits a second (the stroke tests).
TEST_F(WriteCharacterLessonTest, InALessonTheStrokeReportsAfterItsVoiceOverOrAtOnceWithout) {
    EnterLesson();
    for (const bool voice : {true, false}) {
        SCOPED_TRACE(voice);
        // The two passes share these records, so the first one's entries must go before the sizes
        // are checked again.
        finishing.clear(), finished.clear();
        auto config = Config();
        config.PlayStrokeVO = voice;
        auto* writing = MakeWriting(config);
        ASSERT_NE(writing, nullptr);
        Start(*writing);
        // Setting the clip to 1 completes the stroke without any finger input, so its finishing
        // event comes within this call.
        writing->SetCurrentClip(1.0f);
        ASSERT_EQ(finishing.size(), 1u);
        if (!voice) {
            EXPECT_EQ(finished.size(), 1u) << "within the call that finished it";
            continue;
        }
        EXPECT_TRUE(finished.empty());
        ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 2.0f));
        // The wait is measured between the two recorded events, so the time spent setting up does
        // not count. The tolerance of 0.02 s is a little over one frame at 60 frames a second.
        EXPECT_NEAR(finished[0].time - finishing[0].time, 0.84f, 0.02f);
    }
}

// Two writings under their own positions, as a sector file holds them.
constexpr const char* WriteStep = R"({"root": {"name": "Sector",
  "children": [{"name": "Write", "components": [{"type": "WriteCharacterLesson", "fields": {
      "writings": [{"PositionReference": 2, "_decoEffectType": "None", "_overrideScale": 0.01},
                   {"PositionReference": 3, "_decoEffectType": "None", "_overrideScale": 0.01}]}}],
    "children": [{"id": 2, "name": "First"}, {"id": 3, "name": "Second", "transform": {"position": [0, -3, 0]}}]}]}})";

// Helpers for steps loaded from text. They address a writing by its index in the step, which is
// also the order in which the writings run.
class WriteCharacterLessonStepTest : public WriteCharacterLessonTest {
protected:
    WriteCharacterLesson* Load(const char* text = WriteStep) { return LoadWriteStep(text); }
    static engine::GameObject* Position(const WriteCharacterLesson& step, int i) {
        return step.writings[static_cast<std::size_t>(i)].PositionReference->gameObject();
    }
    // Finishes the current stroke of writing i and waits for its report.
    void Write(WriteCharacterLesson& step, int i) {
        auto* writing = step.CharacterWritings()[static_cast<std::size_t>(i)].get();
        // The clip is set only once the stroke exists and its data is ready, as a writing gets its
        // stroke some frames after its turn begins. A failed ASSERT leaves just this helper; the
        // calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return writing->CurrentStroke() && writing->CurrentStroke()->IsDataReady(); }, 1.0f));
        writing->SetCurrentClip(1.0f);
    }
};

// Follows the visibility of both positions through the whole step: both hidden, the first shown,
// both shown, both hidden again. The end callback must come one frame after that last change.
TEST_F(WriteCharacterLessonStepTest, ItRunsItsWritingsInOrderHidesThemAtTheEndAndFinishesAFrameLater) {
    auto* step = Load();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Limitation(), GameManagement::EducationLimitation::Allowed) << "no server data: allowed";
    ASSERT_EQ(step->CharacterWritings().size(), 2u);
    EXPECT_FALSE(Position(*step, 0)->activeSelf()) << "hidden until its turn";
    EXPECT_FALSE(Position(*step, 1)->activeSelf());
    bool done = false;
    float doneAt = 0;
    step->StartActivity([&](Core::IActivity*) {
        done = true;
        doneAt = engine::Time::time();
    });
    EXPECT_TRUE(step->Running());
    EXPECT_TRUE(Position(*step, 0)->activeSelf());
    EXPECT_FALSE(Position(*step, 1)->activeSelf());
    Write(*step, 0);
    ASSERT_TRUE(RunUntil([&] { return Position(*step, 1)->activeSelf(); }, 2.0f));
    EXPECT_TRUE(Position(*step, 0)->activeSelf()) << "the first stays visible";
    Write(*step, 1);
    float hiddenAt = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the time of the first check that finds the position hidden; 0 stands for not seen
        // yet. Without the second condition later frames would overwrite it and the one-frame
        // difference would be lost.
        if (!Position(*step, 0)->activeSelf() && hiddenAt == 0) hiddenAt = engine::Time::time();
        return done;
    }, 3.0f));
    EXPECT_FALSE(Position(*step, 0)->activeSelf());
    EXPECT_FALSE(Position(*step, 1)->activeSelf());
    EXPECT_NEAR(doneAt - hiddenAt, 1.0f / 60.0f, 0.001f) << "no FinishEvent handler: one frame";
    EXPECT_FALSE(step->Running());
}

// The handler's routine holds the step open: the id arrives at once when the handler is called,
// and the step reports its end only after the routine's 0.5 s.
TEST_F(WriteCharacterLessonStepTest, AFinishEventHandlerGetsTheCharacterAndItsRoutineRunsBeforeTheEnd) {
    auto* step = Load();
    ASSERT_NE(step, nullptr);
    // Zero marks that the handler has not been called; the character's real id is 7, set when the
    // step is loaded.
    int given = 0;
    step->AddFinishEvent([&](int id) -> engine::Routine {
        given = id;
        co_await engine::WaitForSeconds(0.5f);
    });
    bool done = false;
    step->StartActivity([&](Core::IActivity*) { done = true; });
    Write(*step, 0);
    ASSERT_TRUE(RunUntil([&] { return step->CharacterWritings()[1]->CurrentStroke() != nullptr; }, 2.0f));
    Write(*step, 1);
    ASSERT_TRUE(RunUntil([&] { return given != 0; }, 3.0f));
    EXPECT_EQ(given, 7);
    EXPECT_FALSE(done);
    // After 0.45 s of the 0.5 s wait the step must still be open. The 0.2 s allowed below covers
    // the remaining 0.05 s and the closing frames.
    RunFor(0.45f);
    EXPECT_FALSE(done) << "the handler's routine still runs";
    ASSERT_TRUE(RunUntil([&] { return done; }, 0.2f));
}

// Two hand-made writings of one straight stroke each, as a sector file holds them: they replace
// the step's vector writings and run one after the other.
constexpr const char* CustomWriteStep = R"({"root": {"name": "Sector",
  "children": [{"name": "Write", "components": [{"type": "WriteCharacterLesson", "fields": {
      "writings": [{"PositionReference": 9}], "_customWritings": [2, 3]}}],
    "children": [{"id": 9, "name": "Unused"},
      {"name": "First", "components": [{"type": "CharacterWriting", "id": 2, "fields": {"DecoEffectType": "None", "_strocks": [4]}}],
       "children": [{"name": "Stroke", "components": [{"type": "WritingStroke", "id": 4,
           "fields": {"strokeName": "横", "_pathPoints": [[-2, 0, 0], [2, 0, 0]]}}]}]},
      {"name": "Second", "components": [{"type": "CharacterWriting", "id": 3, "fields": {"DecoEffectType": "None", "_strocks": [5]}}],
       "children": [{"name": "Stroke", "components": [{"type": "WritingStroke", "id": 5,
           "fields": {"strokeName": "横", "_pathPoints": [[-2, -2, 0], [2, -2, 0]]}}]}]}]}]}})";

// These strokes are drawn with real finger input, so the test also covers the way from touch to
// stroke to writing to step.
TEST_F(WriteCharacterLessonStepTest, CustomWritingsReplaceTheVectorOnesAndRunOneAfterTheOther) {
    auto* step = Load(CustomWriteStep);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->InCustomWriting());
    // The list keeps an entry for the configured writing, but that entry stays null, so code that
    // indexes CharacterWritings has to expect null in a step with custom writings.
    EXPECT_TRUE(step->CharacterWritings()[0] == nullptr) << "no vector writing is made";
    ASSERT_EQ(step->CustomWritings().size(), 2u);
    auto* first = step->CustomWritings()[0].get();
    auto* second = step->CustomWritings()[1].get();
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "hidden until its turn";
    bool done = false;
    step->StartActivity([&](Core::IActivity*) { done = true; });
    // The first stroke is checked for Drawing one frame after the start.
    Step();
    ASSERT_EQ(first->CurrentStroke()->CurState, SVGCharacter::WritingStroke::StrokState::Drawing);
    EXPECT_EQ(first->CurrentStroke()->StrokeVO(), std::string("横"));
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // The finger goes down on the path's first point, x -2 at y 0, and is dragged to its last, x
    // 2, before it lifts.
    Down({-2, 0, 0});
    Drag(-2, 2, 0, 0.1f);
    Up();
    ASSERT_TRUE(RunUntil([&] { return first->IsDone(); }, 1.0f));
    // The second stroke must be drawing before the finger goes down on it; a touch made earlier
    // would come before its turn.
    ASSERT_TRUE(RunUntil([&] { return second->CurrentStroke()->CurState == SVGCharacter::WritingStroke::StrokState::Drawing; }, 1.0f));
    EXPECT_FALSE(done);
    // The second path runs over the same x range at y -2, so this drag cannot be mistaken for one
    // on the first stroke.
    Down({-2, -2, 0});
    Drag(-2, 2, -2, 0.1f);
    Up();
    ASSERT_TRUE(RunUntil([&] { return done; }, 3.0f));
    EXPECT_TRUE(second->IsDone());
}

}  // namespace
}  // namespace TB::QL::Lesson
