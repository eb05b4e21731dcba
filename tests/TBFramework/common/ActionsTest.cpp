#include <gmock/gmock.h>

#include "TBFramework/common/Actions/CompositeAction.h"
#include "TBFramework/common/Actions/SequenceAction.h"
#include "TBFramework/common/Actions/StopWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using TBCommon::TAction;
using ::testing::ElementsAre;

namespace {

// Ends after a set number of steps, noting what happens to it.
class Countdown : public TAction {
public:
    int stepsToEnd = 1;
    int steps = 0;
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void CustomUpdate() override {
        journal->push_back(label + " step");
        if (++steps >= stepsToEnd) ActionEnd();
    }

protected:
    void StartActionImplementation() override { journal->push_back(label + " start"); }
    void ResetImplementation() override { steps = 0; }
};

class ActionsTest : public engine::testing::EngineTest {
protected:
    template <class T>
    T* Make() {
        return engine::GameObject::Create("Action")->AddComponent<T>();
    }
    Countdown* MakeStep(const char* label, int stepsToEnd) {
        auto* step = Make<Countdown>();
        step->label = label;
        step->stepsToEnd = stepsToEnd;
        step->journal = &journal;
        return step;
    }
    std::vector<std::string> journal;
};

TEST_F(ActionsTest, ASequenceStartsTheNextChildInTheStepTheOneBeforeEnds) {
    auto* sequence = Make<TBCommon::SequenceAction>();
    sequence->AddAction(MakeStep("a", 2));
    sequence->AddAction(MakeStep("b", 1));
    sequence->AddAction(MakeStep("c", 2));
    int ends = 0;
    sequence->actionEndEvent.Add([&] { ++ends; });
    sequence->Init();
    sequence->StartAction();
    for (int i = 0; i < 5; ++i) sequence->CustomUpdate();
    EXPECT_THAT(journal, ElementsAre("a start", "a step", "a step", "b start", "b step", "c start", "c step", "c step"));
    EXPECT_TRUE(sequence->IsActionEnd());
    EXPECT_EQ(ends, 1);
    sequence->CustomUpdate();
    EXPECT_EQ(ends, 1);

    journal.clear();
    sequence->Reset();
    EXPECT_FALSE(sequence->IsActionEnd());
    sequence->StartAction();
    sequence->CustomUpdate();
    EXPECT_THAT(journal, ElementsAre("a start", "a step"));
}

TEST_F(ActionsTest, AnEmptySequenceNeverEndsAndInterruptingEndsOnlyTheSequence) {
    auto* empty = Make<TBCommon::SequenceAction>();
    empty->Init();
    empty->StartAction();
    for (int i = 0; i < 3; ++i) empty->CustomUpdate();
    EXPECT_FALSE(empty->IsActionEnd());

    auto* sequence = Make<TBCommon::SequenceAction>();
    auto* child = MakeStep("a", 5);
    sequence->AddAction(child);
    sequence->StartAction();  // never initialised: a warning, and it goes on
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Are you sure you started the action before to initialize it on purpose ?"));
    sequence->CustomUpdate();
    sequence->InterruptAction();
    EXPECT_TRUE(sequence->IsActionEnd());
    EXPECT_FALSE(sequence->IsActionRunning());
    EXPECT_FALSE(child->IsActionEnd());
}

TEST_F(ActionsTest, ACompositeStepsEveryChildUntilEachEndsThenEndsOnce) {
    auto* composite = Make<TBCommon::CompositeAction>();
    composite->AddAction(MakeStep("a", 1));
    composite->AddAction(MakeStep("b", 2));
    int ends = 0;
    composite->actionEndEvent.Add([&] { ++ends; });
    composite->StartAction();
    composite->CustomUpdate();
    composite->CustomUpdate();
    EXPECT_FALSE(composite->IsActionEnd());
    composite->CustomUpdate();
    composite->CustomUpdate();
    EXPECT_THAT(journal, ElementsAre("a start", "b start", "a step", "b step", "b step"));
    EXPECT_EQ(ends, 1);
}

TEST_F(ActionsTest, StopWatchRunsOnRealTimeWhileGameTimeIsPaused) {
    TBCommon::StopWatch watch;
    EXPECT_FLOAT_EQ(watch.GetTime(), 0.0f);
    engine::Time::SetTimeScale(0.0f);
    RunFor(1.0f, 8.0f);
    EXPECT_NEAR(watch.GetTime(), 1.0f, 1e-4f);
    watch.Reset();
    EXPECT_FLOAT_EQ(watch.GetTime(), 0.0f);
}

}  // namespace
