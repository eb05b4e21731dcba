/*
 * Drives chains of triggers whose probes finish by hand, so a chain can be examined between one
 * report and the next. A start runs the trigger's own behaviour, its finish starts the listeners,
 * and the starter's callback is called once the awaited ones have reported. The journal holds the
 * names of the behaviours that ran and reports what the starters heard, both in order. Where links
 * are to run, they are set before DoInitialize; a break undoes that step, and it has to be
 * repeated before the chain works again.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/AutoBehaviourTrigger.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;

// A behaviour that writes down each run and finishes at once or when the test says so.
using Recorder = testing::BehaviourProbe;

class InteractionChainTest : public engine::testing::EngineTest {
protected:
    // Probes made here keep running until Finish is called, unless a test sets finishAtOnce. By
    // default a listener is awaited by the trigger that starts it; Once makes it run without being
    // waited for.
    Recorder* Make(const std::string& name, FinishListener::PlayType type = FinishListener::PlayType::WaitForFinish) {
        auto* behaviour = Recorder::Make(name, journal, false);
        behaviour->playType = type;
        return behaviour;
    }
    // The text tells one start from another, and the name shows which trigger reports. For "done"
    // given to head the entry is "done head", even when a listener further down was the last to
    // finish. The argument is dereferenced, so a report has to name its trigger.
    FinishListener::FinishCallback Report(const std::string& text) {
        return [this, text](FinishListener* finished) { reports.push_back(text + " " + finished->gameObject()->name()); };
    }

    std::vector<std::string> journal;
    std::vector<std::string> reports;
};

TEST_F(InteractionChainTest, AStarterHearsBackOnlyWhenEveryAwaitedListenerHasReported) {
    auto* head = Make("head");
    head->finishAtOnce = true;
    auto* first = Make("first");
    auto* second = Make("second");
    auto* fired = Make("fired", FinishListener::PlayType::Once);
    head->finishListeners = {first, second, fired};
    head->DoInitialize();

    head->StartInteract(Report("done"));
    EXPECT_THAT(journal, ElementsAre("head", "first", "second", "fired"));
    // IsFinish speaks of the trigger's own behaviour, not of its chain: it is already true while
    // the report to the starter is still owed.
    EXPECT_TRUE(head->IsFinish()) << "control has passed on";
    EXPECT_FALSE(first->IsFinish());
    // Of the two awaited listeners one has now reported. The finish of the fired one must not
    // stand in for the second.
    first->Finish();
    fired->Finish();
    EXPECT_TRUE(reports.empty()) << "a fired listener is not waited for";
    second->Finish();
    EXPECT_THAT(reports, ElementsAre("done head"));
    first->Finish();
    EXPECT_THAT(reports, ElementsAre("done head")) << "the report is owed once";
}

TEST_F(InteractionChainTest, AChainThatFinishesInsideTheStartReportsOnce) {
    auto* head = Make("head");
    auto* first = Make("first");
    auto* second = Make("second");
    // Everything happens inside one nested call: first reports back before second has been
    // started, and still the starter may hear only one report, after both.
    for (auto* recorder : {head, first, second}) recorder->finishAtOnce = true;
    head->finishListeners = {first, second};
    head->DoInitialize();
    head->StartInteract(Report("done"));
    EXPECT_THAT(reports, ElementsAre("done head"));
}

TEST_F(InteractionChainTest, AMutedInactiveTriggerSkipsItsOwnBehaviourButRunsItsChainAndReports) {
    auto* head = Make("head");
    auto* next = Make("next");
    next->finishAtOnce = true;
    head->finishListeners = {next};
    // Muting takes effect together with the inactive object below. The head is then left out of
    // the journal, but its listener runs and the starter is not left waiting.
    head->SetMuteWhenDisable(true);
    head->gameObject()->SetActive(false);
    head->DoInitialize();
    head->StartInteract(Report("done"));
    EXPECT_THAT(journal, ElementsAre("next"));
    EXPECT_THAT(reports, ElementsAre("done head"));
}

TEST_F(InteractionChainTest, ABusyTriggerIgnoresLaterStartsUnlessItTakesMultipleCalls) {
    for (const bool multiple : {false, true}) {
        journal.clear();
        reports.clear();
        auto* trigger = Make("busy");
        // One run serves all three starts in either case. When multiple calls are taken, the later
        // callbacks join the run in progress and are called in the order they came; otherwise
        // callbacks 2 and 3 are dropped without ever being called.
        trigger->supportMultipleCall = multiple;
        trigger->DoInitialize();
        trigger->StartInteract(Report("1"));
        trigger->StartInteract(Report("2"));
        trigger->StartInteract(Report("3"));
        EXPECT_EQ(trigger->runs, 1) << multiple;
        trigger->Finish();
        if (multiple) {
            EXPECT_THAT(reports, ElementsAre("1 busy", "2 busy", "3 busy"));
        } else {
            EXPECT_THAT(reports, ElementsAre("1 busy"));
        }
    }
}

TEST_F(InteractionChainTest, GapsAndSelfLinksAreLoggedAndTheRestOfTheChainWorks) {
    auto* head = Make("head");
    head->finishAtOnce = true;
    auto* next = Make("next");
    next->finishAtOnce = true;
    auto* gone = Make("gone");
    head->finishListeners = {gone, head, next};
    // Destroyed after it was put into the list, so the entry points to a dead object when
    // DoInitialize goes through the links and logs what it finds.
    engine::DestroyImmediate(gone->gameObject());
    head->DoInitialize();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "FinishListener: there is a null reference on head"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "head contains a finishCallback of it self!"));
    head->StartInteract(Report("done"));
    EXPECT_THAT(journal, ElementsAre("head", "next"));
    EXPECT_THAT(reports, ElementsAre("done head"));
}

TEST_F(InteractionChainTest, ABreakDropsTheOwedReportAndAResetLetsTheChainBeBuiltAgain) {
    auto* head = Make("head");
    auto* next = Make("next");
    next->finishAtOnce = true;
    head->finishListeners = {next};
    head->DoInitialize();
    head->StartInteract(Report("first"));
    // The head is still running here, so the callback "first" is owed. The break drops it, and the
    // Finish below neither reports nor starts next.
    head->BreakBehaviour();
    EXPECT_TRUE(head->IsFinish());
    EXPECT_FALSE(head->Initialized());
    head->Finish();
    EXPECT_TRUE(reports.empty());
    EXPECT_THAT(journal, ElementsAre("head")) << "a reset chain starts nothing";

    // Builds the links again. The second round adds "head" and "next" to the "head" of the broken
    // one, and only the callback of the new start is called.
    head->DoInitialize();
    head->StartInteract(Report("second"));
    head->Finish();
    EXPECT_THAT(reports, ElementsAre("second head"));
    EXPECT_THAT(journal, ElementsAre("head", "head", "next"));
}

TEST_F(InteractionChainTest, AnAutomaticTriggerStartsItsChainsInTheFirstFrameOrAfterItsDelay) {
    auto* soon = Make("soon");
    auto* late = Make("late");
    for (auto* recorder : {soon, late}) recorder->finishAtOnce = true;
    auto* first = engine::GameObject::Create("auto")->AddComponent<AutoBehaviourTrigger>();
    first->Behaviours = {soon};
    auto* delayed = engine::GameObject::Create("delayed")->AddComponent<AutoBehaviourTrigger>();
    delayed->Behaviours = {late};
    delayed->Delay = 0.5f;
    // Nothing is started by hand: one step is enough for the trigger without a delay.
    Step();
    EXPECT_THAT(journal, ElementsAre("soon"));
    // Just over 0.4 s have passed, short of the 0.5 s delay; the 0.2 s that follow carry the clock
    // beyond it.
    RunFor(0.4f);
    EXPECT_THAT(journal, ElementsAre("soon"));
    RunFor(0.2f);
    EXPECT_THAT(journal, ElementsAre("soon", "late"));
}

TEST_F(InteractionChainTest, ATimelineStartsOnlyTriggersMadeForTheRunningApp) {
    struct Case {
        TimelineMonoBehaviour::TriggerType type;
        bool runs;
    };
    for (const Case c : {Case{TimelineMonoBehaviour::TriggerType::Runtime, true}, Case{TimelineMonoBehaviour::TriggerType::Editor, false},
                         Case{TimelineMonoBehaviour::TriggerType::Both, true}}) {
        journal.clear();
        auto* clip = Make("clip");
        clip->finishAtOnce = true;
        clip->timelineTriggerType = c.type;
        clip->TimelineStart("Start", "");
        // A refused start leaves no trace: the probe does not run, and CanPlay gives the same
        // answer as the start did.
        EXPECT_EQ(clip->runs, c.runs ? 1 : 0);
        EXPECT_EQ(clip->CanPlay(), c.runs);
    }
}

TEST_F(InteractionChainTest, TheDiagnosticWalkNamesTheChainAndFindsACycle) {
    auto* head = Make("head");
    auto* middle = Make("middle");
    head->finishListeners = {middle};
    // The walk follows finishListeners as they are set, with no DoInitialize before it, and
    // returns true when it meets no trigger twice.
    EXPECT_TRUE(head->DebugListeners());
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "reference stack is: head, middle, "));
    // Closes the circle head, middle, head. The walk has to notice its starting point and stop, as
    // it would otherwise go round without end.
    middle->finishListeners = {head};
    EXPECT_FALSE(head->DebugListeners());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "head is referenced by it self in stack."));
}

}  // namespace
}  // namespace TB::QL::Core
