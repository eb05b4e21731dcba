/*
 * Runs the behaviours that decide what plays next (conditions, run-count windows, loops, queues,
 * random picks, delays and nested managers) against probes that write their names into a shared
 * journal. The checks look at two sides: which probes ran, and how often the starter's callback
 * was called. A probe finishes inside its own start or waits for the test to call Finish, which
 * separates the synchronous paths from the waiting ones. Tables build fresh objects for each row,
 * but the journal belongs to the fixture, so rows that read it clear it first. Frames pass only
 * through Step, RunFor or RunUntil.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/ActiveCondition.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivityManagerBehaviour.h"
#include "app/activities/ConditionalBehaviour.h"
#include "app/activities/DelayBehaviour.h"
#include "app/activities/IsCurrentTaskFinish.h"
#include "app/activities/IsFirstEnterCurrentLesson.h"
#include "app/activities/PositionCondition.h"
#include "app/activities/QueueBehaviour.h"
#include "app/activities/RandomBehaviour.h"
#include "app/activities/WhileBehaviour.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::BehaviourProbe;
using testing::Reports;

class FlowControlBehavioursTest : public engine::testing::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // With finishAtOnce the probe reports before StartInteract returns. With false it keeps
    // running until the test calls Finish, so the state in between can be checked.
    BehaviourProbe* Probe(const std::string& name, bool finishAtOnce = true) {
        return BehaviourProbe::Make(name, journal, finishAtOnce);
    }

    // Every probe made through Probe appends here in the order of the runs. Nothing empties it
    // between the rows of a table, so a row that compares the whole journal has to clear it first.
    std::vector<std::string> journal;
};

// A condition that counts how often it is asked.
class AskedCondition : public Condition {
public:
    // Read afresh at each question, so a test can close the gate in the middle of a run.
    bool answer = true;
    int asked = 0;
    bool IsMeetingCondition() override {
        ++asked;
        return answer;
    }
};

TEST_F(FlowControlBehavioursTest, ConditionLists) {
    auto* shown = engine::GameObject::Create("Shown");
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* target = engine::GameObject::Create("Target")->transform();
    auto* mover = engine::GameObject::Create("Mover")->transform();
    target->SetPosition({1.0f, 2.0f, 0.0f});

    const auto active = [&](engine::GameObject* object, bool judge) {
        auto* c = Make<ActiveCondition>("Active");
        c->targetObject = object;
        c->judgeTargetIsActive = judge;
        return engine::Ref<Condition>(c);
    };
    // All positions share one mover, which is placed when the condition is made, not when it is
    // asked. A list must therefore be judged before the next one is built.
    const auto position = [&](float apart, PositionCondition::PositionJudgeType type, bool useTarget) {
        auto* c = Make<PositionCondition>("Position");
        c->type = type;
        c->useTargetTransform = useTarget;
        c->target = target;
        c->controllerObject = mover;
        // The same point as the target's, so the row without the target transform is met with
        // apart at 0. The mover has no parent, which makes its local and world positions equal.
        c->localPosition = {1.0f, 2.0f, 0.0f};
        // The offset goes along x only. The rows bracket the tolerance: 5e-6 still counts as the
        // same place and 2e-5 does not. Both offsets survive the addition, because floats near 1
        // are about 1.2e-7 apart.
        mover->SetPosition({1.0f + apart, 2.0f, 0.0f});
        return engine::Ref<Condition>(c);
    };
    const auto task = [&](bool judge) {
        auto* c = Make<IsCurrentTaskFinish>("Task");
        // The rows treat this flag as the answer itself: a condition made with true is met here
        // and one made with false is not.
        c->judgeIsFinish = judge;
        return engine::Ref<Condition>(c);
    };
    using J = PositionCondition::PositionJudgeType;
    struct Case {
        const char* what;
        // A function and not a finished list, because position() moves the shared mover. Lists
        // built up front would all be judged with the mover where the last row left it, at offset
        // 0, and the rows 2e-5 apart would fail.
        std::function<std::vector<engine::Ref<Condition>>()> list;
        bool met;
    } cases[] = {
        {"an empty list", [] { return std::vector<engine::Ref<Condition>>{}; }, true},
        {"an active object asked active", [&] { return std::vector{active(shown, true)}; }, true},
        {"an inactive object asked active", [&] { return std::vector{active(hidden, true)}; }, false},
        {"an inactive object asked inactive", [&] { return std::vector{active(hidden, false)}; }, true},
        {"one unmet among met", [&] { return std::vector{active(shown, true), task(false), task(true)}; }, false},
        {"the task flag alone", [&] { return std::vector{task(true)}; }, true},
        {"first entry is never met", [&] { return std::vector{engine::Ref<Condition>(Make<IsFirstEnterCurrentLesson>("F"))}; }, false},
        {"same world position 5e-6 apart", [&] { return std::vector{position(0.000005f, J::SameAs, true)}; }, true},
        {"same world position 2e-5 apart", [&] { return std::vector{position(0.00002f, J::SameAs, true)}; }, false},
        {"not the same 2e-5 apart", [&] { return std::vector{position(0.00002f, J::NotSameAs, true)}; }, true},
        {"at the local position", [&] { return std::vector{position(0.0f, J::SameAs, false)}; }, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Condition::IsListMet(c.list()), c.met) << c.what;

    // Asking stops at the first condition that is not met.
    auto* first = Make<AskedCondition>("First");
    first->answer = false;
    auto* second = Make<AskedCondition>("Second");
    EXPECT_FALSE(Condition::IsListMet({first, second}));
    EXPECT_EQ(second->asked, 0);
}

// Each StartInteract is one run, counted from 1, and a window includes both its ends. A window of
// 2 to 3 plays nothing on run 1, plays on runs 2 and 3, and is silent on run 4. With once set, a
// window of 1 to 3 is used up by run 1, while the same window without it plays on all three.
TEST_F(FlowControlBehavioursTest, ConditionalBehaviourPlaysByRunCount) {
    struct Trigger {
        int min, max;
        bool once;
    };
    struct Case {
        const char* what;
        std::vector<Trigger> triggers;
        // Per run, the triggers (by index) that play.
        std::vector<std::vector<std::string>> played;
    } cases[] = {
        {"the defaults play on the first run only", {{1, 1, false}}, {{"0"}, {}, {}}},
        {"a window of two and three", {{2, 3, false}}, {{}, {"0"}, {"0"}, {}}},
        {"once stops after the first play", {{1, 3, true}, {1, 3, false}}, {{"0", "1"}, {"1"}, {"1"}, {}}},
        {"several windows", {{1, 1, false}, {2, 2, false}, {1, 2, false}}, {{"0", "2"}, {"1", "2"}, {}}},
    };
    for (const auto& c : cases) {
        auto* conditional = Make<ConditionalBehaviour>("Conditional");
        for (std::size_t i = 0; i < c.triggers.size(); ++i) {
            ConditionalBehaviour::ConditionalTrigger trigger;
            trigger.minTrigger = c.triggers[i].min;
            trigger.maxTrigger = c.triggers[i].max;
            trigger.once = c.triggers[i].once;
            // The probe is named after its index, so the journal can be compared directly with the
            // indices in the table.
            trigger.behaviour = Probe(std::to_string(i));
            conditional->conditionalTriggers.push_back(trigger);
        }
        conditional->DoInitialize();
        // All runs go through the same object, since the windows count its runs; a new object for
        // each run would stay at run 1.
        for (std::size_t run = 0; run < c.played.size(); ++run) {
            journal.clear();
            // Counted anew for each run, so the total of 1 below means that this very run
            // reported, and did so only once.
            Reports reports;
            conditional->StartInteract(reports.Callback());
            EXPECT_THAT(journal, ElementsAreArray(c.played[run])) << c.what << ", run " << run + 1;
            EXPECT_EQ(reports.count, 1) << c.what << ", run " << run + 1 << ": a run with nothing to play passes on at once";
        }
    }
}

TEST_F(FlowControlBehavioursTest, ConditionalBehaviourPassesControlOnOnceAfterEveryPlayedBehaviour) {
    // A behaviour that is still running is played before one that reports inside its start.
    for (const bool syncFirst : {false, true}) {
        journal.clear();
        auto* slow = Probe("slow", false);
        auto* quick = Probe("quick");
        auto* after = Probe("after");
        auto* conditional = Make<ConditionalBehaviour>("Conditional");
        ConditionalBehaviour::ConditionalTrigger a, b;
        // With the quick one first, its report arrives before the slow one has even been started.
        // Code that passed control on whenever nothing started so far was still running would do
        // so too early here, with one of two played.
        a.behaviour = syncFirst ? quick : slow;
        b.behaviour = syncFirst ? slow : quick;
        conditional->conditionalTriggers = {a, b};
        // Stands for the rest of the chain: it runs when the conditional behaviour passes control
        // on, so its run count shows a doubled hand-over that the starter's callback alone might
        // miss.
        conditional->finishListeners = {after};
        conditional->DoInitialize();
        Reports reports;
        conditional->StartInteract(reports.Callback());
        EXPECT_EQ(reports.count, 0) << syncFirst << ": the slow one is still playing";
        EXPECT_EQ(after->runs, 0) << syncFirst;
        slow->Finish();
        EXPECT_EQ(reports.count, 1) << syncFirst;
        EXPECT_EQ(after->runs, 1) << syncFirst << ": the chain after it runs once";
        // Finishing the same probe again must not be taken for another behaviour's report, or
        // control would be passed on twice.
        slow->Finish();
        EXPECT_EQ(reports.count, 1) << syncFirst << ": a second report of a behaviour counts nothing";
    }
}

// The gate closes just before the step of frame 3. An awaited loop has then run in frames 0, 1 and
// 2, and its report falls in frame 3, giving the row {true, true, 3, 3}. Without waiting, the
// report comes inside the start, and the loop still makes its three runs.
TEST_F(FlowControlBehavioursTest, WhileBehaviourLoopsWhileItsConditionHolds) {
    struct Case {
        bool waitForFinish;
        bool heldAtStart;
        int reportFrame;  // -1: inside the start
        int loopRuns;
    } cases[] = {
        {true, false, -1, 0},   // passes on in the start frame without starting its loop
        {false, false, -1, 0},  // passes on at once anyway
        {true, true, 3, 3},     // runs each frame for three frames, then passes on
        {false, true, -1, 3},   // passes on at once; the loop goes on behind
    };
    for (const auto& c : cases) {
        auto* gate = Make<AskedCondition>("Gate");
        gate->answer = c.heldAtStart;
        auto* loop = Probe("loop", false);
        loop->playType = FinishListener::PlayType::Once;
        auto* whileBehaviour = Make<WhileBehaviour>("While");
        whileBehaviour->loopBehaviour = loop;
        whileBehaviour->conditionList = {gate};
        whileBehaviour->waitForFinish = c.waitForFinish;
        whileBehaviour->DoInitialize();
        // Stays -2 if no report comes at all, which keeps that case apart from -1, a report inside
        // the start.
        int reportedAt = -2;
        // The callback captures this by reference and reads it when the report comes. It is -1
        // during StartInteract and holds the frame number once the loop below runs.
        int frame = -1;
        whileBehaviour->StartInteract([&](FinishListener*) { reportedAt = frame; });
        // The loop behaviour passes control on at the end of each frame; it is restarted in the next.
        for (frame = 0; frame < 6; ++frame) {
            // Changed before the step, so the condition is already unmet when frame 3 is processed
            // and no fourth run begins.
            if (frame == 3) gate->answer = false;
            Step();
            // Finish is called only on a probe that is running. In rows where the loop never
            // started, or after it has ended, a stray report would blur the counts.
            if (!loop->IsFinish()) loop->Finish();
        }
        EXPECT_EQ(reportedAt, c.reportFrame) << c.waitForFinish << c.heldAtStart;
        EXPECT_EQ(loop->runs, c.loopRuns) << c.waitForFinish << c.heldAtStart;
        // The gate has been closed for frames 3 to 5 by now, so the loop that runs on behind its
        // starter must have ended as well.
        EXPECT_FALSE(whileBehaviour->IsLooping());
    }
}

// No condition is set, and a list without conditions counts as met. The loop probe is never
// finished either, so the break is what ends this loop.
TEST_F(FlowControlBehavioursTest, WhileBehaviourStopsOnABreak) {
    auto* loop = Probe("loop", false);
    auto* whileBehaviour = Make<WhileBehaviour>("While");
    whileBehaviour->loopBehaviour = loop;
    whileBehaviour->waitForFinish = true;
    whileBehaviour->DoInitialize();
    Reports reports;
    whileBehaviour->StartInteract(reports.Callback());
    EXPECT_TRUE(whileBehaviour->IsLooping());
    whileBehaviour->BreakBehaviour();
    EXPECT_FALSE(whileBehaviour->IsLooping());
    // Gives a late report several frames in which to show up before the count is checked.
    RunFor(0.2f);
    EXPECT_EQ(reports.count, 0) << "a broken loop reports to nobody";
}

// Every row starts one queue several times and adds up the results over all starts. OneTime with
// two tasks and three starts plays "0" and "1" but reports three times, since the start that finds
// the tasks used up still passes on. The Random row has a single task, so its outcome is fixed
// whatever is drawn.
TEST_F(FlowControlBehavioursTest, QueueBehaviourHandsOutTasks) {
    using Q = QueueBehaviour::QueueType;
    struct Case {
        Q type;
        int tasks;
        // When false, the tasks are still played but the starter hears nothing: two starts, two
        // plays, no report.
        bool callFinish;
        // Goes into TaskIndex. The Specific rows read it as a position counted from zero, so 2 is
        // the last of three tasks and 7 lies outside the list.
        int specificIndex;
        int starts;
        std::vector<std::string> played;
        int reports;
    } cases[] = {
        {Q::OneTime, 2, true, 0, 3, {"0", "1"}, 3},          // the third start plays nothing and passes on
        {Q::Circle, 3, true, 0, 5, {"0", "1", "2", "0", "1"}, 5},
        {Q::Circle, 0, true, 0, 2, {}, 0},                    // an empty dispatcher leaves its starter waiting
        {Q::Specific, 3, true, 2, 2, {"2", "2"}, 2},
        {Q::Specific, 3, true, 7, 1, {}, 1},                  // out of range: passes on
        {Q::OneTime, 2, false, 0, 2, {"0", "1"}, 0},          // a pure dispatcher never passes on
        {Q::Random, 1, true, 0, 2, {"0", "0"}, 2},
    };
    for (const auto& c : cases) {
        journal.clear();
        auto* queue = Make<QueueBehaviour>("Queue");
        queue->playType = FinishListener::PlayType::Once;
        for (int i = 0; i < c.tasks; ++i) queue->TaskList.emplace_back(Probe(std::to_string(i)));
        queue->taskQueueType = c.type;
        queue->callFinishEachTaskEnd = c.callFinish;
        queue->TaskIndex = c.specificIndex;
        queue->DoInitialize();
        Reports reports;
        // The tasks finish inside their start, so each start that plays one is complete before the
        // next is made.
        for (int i = 0; i < c.starts; ++i) queue->StartInteract(reports.Callback());
        EXPECT_THAT(journal, ElementsAreArray(c.played)) << static_cast<int>(c.type) << " with " << c.tasks;
        EXPECT_EQ(reports.count, c.reports) << static_cast<int>(c.type) << " with " << c.tasks;
    }
}

// The seed makes the draws repeatable. With an even draw, the chance that 60 draws miss one given
// candidate of three is (2/3)^60, about 3e-11, so asking for every name does not depend on a lucky
// seed.
TEST_F(FlowControlBehavioursTest, RandomChoicesDrawEveryCandidateAndHandOnTheCallback) {
    engine::Random::InitState(7);
    auto* random = Make<RandomBehaviour>("Random");
    // Here the finish listeners are the candidates: a start picks among them instead of running
    // them all. Sixty starts giving sixty reports, and not 180, shows this.
    for (const char* name : {"a", "b", "c"}) random->finishListeners.emplace_back(Probe(name));
    random->DoInitialize();
    Reports reports;
    for (int i = 0; i < 60; ++i) random->StartInteract(reports.Callback());
    EXPECT_EQ(reports.count, 60) << "each drawn listener reports to the random behaviour's starter";
    for (const char* name : {"a", "b", "c"}) EXPECT_THAT(journal, ::testing::Contains(name));

    auto* queue = Make<QueueBehaviour>("Queue");
    queue->taskQueueType = QueueBehaviour::QueueType::Random;
    for (const char* name : {"x", "y"}) queue->TaskList.emplace_back(Probe(name));
    queue->playType = FinishListener::PlayType::Once;
    queue->DoInitialize();
    journal.clear();
    // Started without a callback, as only the journal matters here. Missing one of two names in 40
    // even draws has a chance of about 1e-12.
    for (int i = 0; i < 40; ++i) queue->StartInteract(nullptr);
    EXPECT_THAT(journal, ::testing::Contains("x"));
    EXPECT_THAT(journal, ::testing::Contains("y"));

    // Nothing to draw from: the starter is not left waiting.
    auto* empty = Make<RandomBehaviour>("Empty");
    Reports none;
    // The report is expected straight away, with no frame in between and without DoInitialize
    // having been called.
    empty->StartInteract(none.Callback());
    EXPECT_EQ(none.count, 1);
}

TEST_F(FlowControlBehavioursTest, DelayBehaviourWaitsGameTimeAndABreakCancelsIt) {
    struct Case {
        float delay;
        float breakAfter;  // < 0: no break
        bool reportedInStart;
        bool reportedAtEnd;
    } cases[] = {
        {0.0f, -1.0f, true, true},
        {0.01f, -1.0f, false, true},  // never in the same call, even for a short delay
        {0.5f, -1.0f, false, true},
        {0.5f, 0.2f, false, false},
    };
    for (const auto& c : cases) {
        auto* delay = Make<DelayBehaviour>("Delay");
        // A delay of 0 reports inside StartInteract, while 0.01 s, shorter than a frame, already
        // has to wait for a later one.
        delay->SetDelay(c.delay);
        delay->DoInitialize();
        Reports reports;
        delay->StartInteract(reports.Callback());
        EXPECT_EQ(reports.count == 1, c.reportedInStart) << c.delay;
        // The broken row runs 0.2 s before the break and 0.4 s after it. By the first check 0.6 s
        // have passed, more than its delay of 0.5 s, so a count of 0 means cancelled and not
        // merely early.
        if (c.breakAfter >= 0.0f) {
            RunFor(c.breakAfter);
            delay->BreakBehaviour();
        }
        RunFor(0.4f);
        // Expects one report if the delay is over by 0.4 s, and none after a break: 0 and 0.01
        // give 1, 0.5 gives 0, and the broken row gives 0 through the second factor.
        EXPECT_EQ(reports.count, 0 + (c.reportedInStart || c.delay < 0.4f ? 1 : 0) * (c.breakAfter < 0.0f ? 1 : 0))
            << c.delay << " early";
        // Brings the unbroken rows to 0.7 s, past the longest delay.
        RunFor(0.3f);
        EXPECT_EQ(reports.count == 1, c.reportedAtEnd) << c.delay;
    }
}

// An activity that ends when the test says so.
class NestedStep : public Activity {
public:
    // Answers IsMainActivityProperty. The test sets it before the manager gathers its activities.
    bool main = false;
    void Finish() { DoFinish(); }

protected:
    bool IsMainActivityProperty() const override { return main; }
    // This and the overrides below do nothing, so a step never ends by itself and the order of
    // finishing is the test's alone.
    void Initialize() override {}
    void DoStart() override {}
    void DoToggleEnable(bool) override {}
};

// Two steps finish in turn, the main one first. For 105 the main report follows at once; for 20005
// it is held back until the last step ends. Both then read the same, with "main" before "all".
TEST_F(FlowControlBehavioursTest, ANestedManagerReportsItsMainActivityAndCleansUp) {
    struct Case {
        int characterId;
        // What the journal holds between the two finishes, the one moment at which the two ids
        // differ.
        std::vector<std::string> afterMain;
    } cases[] = {{105, {"main 105"}}, {20005, {}}};  // a radical hears of its main activity only at the end
    for (const auto& c : cases) {
        journal.clear();
        // Both steps are made as children of the manager's object, and before FindActivities is
        // called.
        auto* root = engine::GameObject::Create("Nested");
        auto* manager = root->AddComponent<ActivityManager>();
        auto* main = engine::GameObject::Create("Main", root->transform())->AddComponent<NestedStep>();
        main->main = true;
        auto* last = engine::GameObject::Create("Last", root->transform())->AddComponent<NestedStep>();
        manager->FindActivities();
        manager->StartCoroutine(manager->InitializeActivities(c.characterId));
        // InitializeActivities is a coroutine and needs frames to run through before the behaviour
        // starts the manager.
        RunFor(0.1f);

        auto* behaviour = Make<ActivityManagerBehaviour>("Behaviour");
        behaviour->activityManager = manager;
        auto* asset = engine::GameObject::Create("Asset");
        behaviour->_assetsToDelete = {asset};
        behaviour->_deleteDelay = 0.5f;
        // The skip flag becomes part of the text, so the exact match below also shows that the
        // main activity was not reported as skipped.
        behaviour->OnMainActivityFinish.Add([this](int id, bool skip) { journal.push_back("main " + std::to_string(id) + (skip ? " skip" : "")); });
        behaviour->OnAllActivitiesFinished.Add([this](int id, bool) { journal.push_back("all " + std::to_string(id)); });
        behaviour->DoInitialize();
        Reports reports;
        behaviour->StartInteract(reports.Callback());
        main->Finish();
        EXPECT_THAT(journal, ElementsAreArray(c.afterMain)) << c.characterId;
        last->Finish();
        const std::string id = std::to_string(c.characterId);
        EXPECT_THAT(journal, ElementsAre("main " + id, "all " + id)) << c.characterId;
        EXPECT_EQ(reports.count, 1);
        // A Ref turns false once its object is destroyed, so it can still be asked afterwards,
        // when the plain pointer may no longer be used.
        engine::Ref<engine::GameObject> kept(asset);
        // 0.4 s is short of the 0.5 s delay, so the asset must still exist. The next 0.3 s make
        // 0.7 s, which covers the delay and the extra frame.
        RunFor(0.4f);
        EXPECT_TRUE(kept) << "deleted a frame and its delay later";
        RunFor(0.3f);
        EXPECT_FALSE(kept);
    }
}

}  // namespace
}  // namespace TB::QL::Core
