/*
 * Pins down how an activity manager finds, prepares and runs the activities below its node.
 * Prepare collects the list and runs the initializing coroutine, Begin starts the run, and from
 * then on each finish starts the next activity until the end callback fires. The steps, the event
 * bus and the two callbacks write into one shared journal, so the tests compare the exact order of
 * what happened. Two further tests cover skipping and the activity that waits for a finish
 * handler's routine.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivityLinks.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/analytics/QLAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An activity that writes down what happens to it and finishes at once or when told.
class Played : public Activity {
public:
    // May stay null, in which case the step runs without writing anything down.
    std::vector<std::string>* journal = nullptr;
    bool finishAtOnce = false;
    bool main = false;
    // Starts as true, so finding it false proves that the manager really called the toggle.
    bool enabled = true;
    // -1 stands for not yet initialized; less the first frame it is negative, which the frame test
    // rejects.
    int initializeFrame = -1;

    void Finish() { DoFinish(); }

protected:
    bool IsMainActivityProperty() const override { return main; }
    void Initialize() override { initializeFrame = engine::Time::frameCount(); }
    // The note comes first because DoFinish may start the next activity, or end the whole run,
    // before it returns; those lines have to follow this one.
    void DoStart() override {
        Note("start");
        if (finishAtOnce) DoFinish();
    }
    void DoToggleEnable(bool enable) override { enabled = enable; }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(what + " " + gameObject()->name());
    }
};

class ActivityManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("root");
        manager = root->AddComponent<ActivityManager>();
        // Bus events go into the same journal as the steps' own notes, so that their order
        // relative to each other can be checked.
        TBBaseEventAggregator::GetEvent<ActivityStartEvent>().Subscribe(
            [this](Activity* activity) { journal.push_back("started event " + activity->gameObject()->name()); });
        TBBaseEventAggregator::GetEvent<ActivityFinishEvent>().Subscribe(
            [this](Activity* activity) { journal.push_back("finished event " + activity->gameObject()->name()); });
        TBBaseEventAggregator::GetEvent<ActivityManagerStartEvent>().Subscribe(
            [this](int id) { journal.push_back("manager start " + std::to_string(id)); });
    }
    // One test fills this static link with a lambda over its own locals. They are gone by the time
    // TearDown runs, so the link is emptied before the base class takes over and before another
    // test can reach it.
    void TearDown() override {
        ActivityLinks::HandleActivityManagerFinish.Fill(nullptr);
        EngineTest::TearDown();
    }

    // Without a parent the step goes directly below the root, which carries the manager.
    Played* Add(const std::string& name, engine::GameObject* parent = nullptr, bool atOnce = false) {
        auto* step = engine::GameObject::Create(name, (parent ? parent : root)->transform())->AddComponent<Played>();
        step->journal = &journal;
        step->finishAtOnce = atOnce;
        return step;
    }
    // Only for lists made up of Played steps: the cast yields null for another kind of activity.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (IActivity* activity : manager->ActivityList()) names.push_back(dynamic_cast<Played*>(activity)->gameObject()->name());
        return names;
    }
    // The list must exist before the coroutine walks it, and the coroutine spreads its work over
    // several frames, so time has to run before Begin may follow.
    void Prepare(int characterId = 7) {
        manager->FindActivities();
        manager->StartCoroutine(manager->InitializeActivities(characterId));
        RunFor(0.2f);
    }
    // Without withMain the main callback is null, and the run has to do without that report.
    void Begin(bool withMain = true) {
        manager->BeginActivity([this] { journal.push_back("all finished"); },
                               withMain ? ActivityManager::Callback([this] { journal.push_back("main finished"); }) : nullptr);
    }

    engine::GameObject* root = nullptr;
    ActivityManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ActivityManagerTest, ActivitiesAreFoundDepthFirstAndANestedManagerKeepsItsOwnSubtree) {
    Played* a = Add("a");
    Add("a1", a->gameObject());
    auto* nested = engine::GameObject::Create("nested", root->transform());
    auto* inner = nested->AddComponent<ActivityManager>();
    Add("n1", nested);
    Played* b = Add("b");
    Played* excluded = Add("x", b->gameObject());
    Add("c");

    const std::vector<IActivity*> exclude{excluded};
    manager->FindActivities(&exclude);
    EXPECT_THAT(Names(), ElementsAre("a", "a1", "b", "c"));
    EXPECT_EQ(inner->ActivityList().size(), 1u) << "the child manager builds its own list at the same moment";
    // The links follow the flat list, not the tree: b comes after a1, a child of its sibling, and
    // the nested manager's subtree in between is passed over.
    EXPECT_EQ(b->PreviousActivity(), manager->ActivityList()[1]);
    EXPECT_EQ(b->NextActivity(), manager->ActivityList()[3]) << "an excluded activity is not linked either";
    EXPECT_EQ(a->PreviousActivity(), nullptr);
    EXPECT_EQ(manager->ActivityList()[3]->NextActivity(), nullptr);
}

TEST_F(ActivityManagerTest, FortyFiveActivitiesArePreparedOverFourFramesAndStartDisabled) {
    std::vector<Played*> steps;
    for (int i = 0; i < 45; ++i) steps.push_back(Add("s" + std::to_string(i)));
    manager->FindActivities();
    const int first = engine::Time::frameCount();
    manager->StartCoroutine(manager->InitializeActivities(3));
    RunFor(0.2f);

    std::vector<int> perFrame(4, 0);
    for (Played* step : steps) {
        // Asserts rather than expects, because the difference is used as an index into perFrame
        // below.
        ASSERT_GE(step->initializeFrame - first, 0);
        ASSERT_LT(step->initializeFrame - first, 4);
        ++perFrame[static_cast<std::size_t>(step->initializeFrame - first)];
        EXPECT_EQ(step->State(), Activity::ActivityState::Initialized);
        EXPECT_FALSE(step->enabled);
    }
    // The first activity has a frame to itself and the other 44 follow in batches of at most 20: 1
    // + 20 + 20 + 4 = 45.
    EXPECT_THAT(perFrame, ElementsAre(1, 20, 20, 4));
    EXPECT_EQ(manager->CurrentCharacterId(), 3);
}

TEST_F(ActivityManagerTest, ARunGoesInOrderReportsTheMainFinishAndThenTheEnd) {
    Played* a = Add("a");
    a->main = true;
    Played* b = Add("b");
    Prepare(7);
    EXPECT_EQ(manager->GetCurrentActivityID(), "no activity running");
    Begin();
    // The started event is raised after DoStart has returned, hence after the step's own note.
    EXPECT_THAT(journal, ElementsAre("manager start 7", "start a", "started event a"));
    EXPECT_TRUE(a->enabled);
    EXPECT_EQ(a->State(), Activity::ActivityState::InProgress);
    EXPECT_EQ(ActivityManager::LastRunningActivity(), a);

    journal.clear();
    a->Finish();
    // The main report goes out between the finish of the main activity and the start of the next
    // one.
    EXPECT_THAT(journal, ElementsAre("finished event a", "main finished", "start b", "started event b"));
    EXPECT_FALSE(a->enabled);
    EXPECT_EQ(a->State(), Activity::ActivityState::Finished);
    // The manager counts from 0, so b is "1", while analytics holds 2 for the same activity.
    EXPECT_EQ(manager->GetCurrentActivityID(), "1");
    EXPECT_EQ(QLAnalytics::CurrentActivityID(), 2);

    journal.clear();
    b->Finish();
    EXPECT_THAT(journal, ElementsAre("finished event b", "all finished"));
    EXPECT_EQ(ActivityManager::LastRunningActivity(), nullptr);
    EXPECT_EQ(manager->GetCurrentActivityType(), "Played") << "the last activity stays named after the end";
}

TEST_F(ActivityManagerTest, TheMainReportFollowsTheLaterMainOrElseTheLastActivity) {
    struct Case {
        std::vector<bool> mains;
        bool withMain;
        std::vector<std::string> expected;
    };
    // With two main activities the later one, s1, triggers the report, before s2 starts. With
    // none, the last activity does, just ahead of the end. With a null callback there is no report
    // at all.
    const std::vector<Case> cases = {
        {{true, true, false}, true,
         {"start s0", "start s1", "main finished", "start s2", "all finished"}},
        {{false, false}, true, {"start s0", "start s1", "main finished", "all finished"}},
        {{true, false}, false, {"start s0", "start s1", "all finished"}},
    };
    for (const auto& c : cases) {
        // Root and manager are reused, so the previous case's steps have to go. Counting down
        // keeps the remaining indices valid while children are removed.
        for (int i = root->transform()->childCount(); i-- > 0;) engine::DestroyImmediate(root->transform()->GetChild(i)->gameObject());
        std::vector<Played*> steps;
        for (std::size_t i = 0; i < c.mains.size(); ++i) {
            steps.push_back(Add("s" + std::to_string(i)));
            steps.back()->main = c.mains[i];
        }
        Prepare();
        Begin(c.withMain);
        // Each finish starts the following step, so every step is running by the time the loop
        // reaches it.
        for (Played* step : steps) step->Finish();
        std::vector<std::string> seen;
        for (const auto& line : journal) {
            // Drops the bus lines, "started event", "finished event" and "manager start", and
            // keeps "main finished".
            if (line.find("event") == std::string::npos && line.find("manager") == std::string::npos) seen.push_back(line);
        }
        EXPECT_EQ(seen, c.expected);
        journal.clear();
    }
}

TEST_F(ActivityManagerTest, ActivitiesThatFinishInsideTheirStartRunThroughAtOnce) {
    Played* a = Add("a", nullptr, true);
    Add("b", nullptr, true);
    Prepare();
    Begin();
    // Everything nests: a finishes inside its DoStart, which starts b, which finishes inside its
    // own DoStart and ends the run. Only then do the calls unwind, so the started events come last
    // and in reverse, b before a. The same unwinding puts a back to InProgress after it had
    // finished.
    EXPECT_THAT(journal, ElementsAre("manager start 7", "start a", "finished event a", "start b", "finished event b",
                                     "main finished", "all finished", "started event b", "started event a"));
    EXPECT_EQ(a->State(), Activity::ActivityState::InProgress) << "set after DoStart returned";
}

TEST_F(ActivityManagerTest, AnEmptyListEndsAtOnceWithTheMainReportFirst) {
    Prepare();
    Begin();
    // With no activities there are no start or finish lines, yet both callbacks still fire.
    EXPECT_THAT(journal, ElementsAre("manager start 7", "main finished", "all finished"));
}

TEST_F(ActivityManagerTest, AStopReportsTheMainFinishAndTheEndOnceAndALateFinishGoesOn) {
    Played* a = Add("a");
    Played* b = Add("b");
    Prepare();
    Begin();
    journal.clear();
    EXPECT_TRUE(manager->StopActivity());
    // The main report is made although no activity finished; there is no "finished event a"
    // either, only the disabling.
    EXPECT_THAT(journal, ElementsAre("main finished", "all finished"));
    EXPECT_FALSE(a->enabled);
    EXPECT_FALSE(manager->StopActivity());

    journal.clear();
    a->Finish();
    EXPECT_THAT(journal, ElementsAre("finished event a", "start b", "started event b"))
        << "a stop does not interrupt: the stopped activity's finish continues the chain";
    b->Finish();
}

TEST_F(ActivityManagerTest, AfterAnInterruptionTheCurrentFinishStartsNothing) {
    Played* a = Add("a");
    Add("b");
    Prepare();
    Begin();
    manager->SetActivityInterrupted();
    journal.clear();
    a->Finish();
    // Unlike after a stop, the chain ends here: a is finished and disabled, but b does not start,
    // neither callback fires, and the current index stays at 0.
    EXPECT_THAT(journal, ElementsAre("finished event a"));
    EXPECT_FALSE(a->enabled);
    EXPECT_EQ(manager->GetCurrentActivityID(), "0");
}

TEST_F(ActivityManagerTest, ARepeatedLastFinishDoesNotRaiseTheEndHooksAgain) {
    int managerFinished = 0;
    int skipHookFinished = 0;
    manager->OnActivityManagerFinish.Add([&](ActivityManager*) { ++managerFinished; });
    ActivityLinks::HandleActivityManagerFinish.Fill([&] { ++skipHookFinished; });
    Played* a = Add("a");
    Prepare();
    Begin();
    a->Finish();
    // This finish arrives when the run is already over; the event, the link and the end callback
    // must each stay at one call.
    a->Finish();
    EXPECT_EQ(managerFinished, 1);
    EXPECT_EQ(skipHookFinished, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "all finished"), 1);
}

TEST_F(ActivityManagerTest, TheSkipOfTheQAPanelReachesTheLastRunningActivity) {
    class Skippable : public Played {
    public:
        int skips = 0;

    protected:
        void DoSkip() override { ++skips; }
    };
    // Created without Add, so its journal stays null.
    auto* a = engine::GameObject::Create("a", root->transform())->AddComponent<Skippable>();
    Prepare();
    // The call is static and goes by the last running activity, so a prepared list alone gives it
    // nothing to skip.
    ActivityManager::SkipCurrentActivity();
    EXPECT_EQ(a->skips, 0) << "nothing runs yet";
    Begin();
    ActivityManager::SkipCurrentActivity();
    EXPECT_EQ(a->skips, 1);
}

TEST_F(ActivityManagerTest, HidingTheSkipButtonWaitsForTheLastFinishHandlersRoutine) {
    auto* hide = engine::GameObject::Create("hide", root->transform())->AddComponent<HideSkipCharacterActivity>();
    int calls = 0;
    bool released = false;
    // Added first and never ending: if the activity waited for this routine too, the run could not
    // end.
    const auto never = []() -> engine::Routine {
        for (;;) co_await engine::NextFrame();
    };
    // The routine reaches the flag through the lambda object itself, so the lambda is kept in a
    // local that lives to the end of the test; a temporary would be gone when the routine resumes.
    const auto untilReleased = [&]() -> engine::Routine {
        while (!released) co_await engine::NextFrame();
    };
    hide->AddFinishEvent([&] {
        ++calls;
        return never();
    });
    hide->AddFinishEvent([&] {
        ++calls;
        return untilReleased();
    });
    Prepare();
    Begin();
    RunFor(0.2f);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("all finished")));
    released = true;
    RunFor(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "all finished"), 1);
    EXPECT_EQ(calls, 2) << "every handler is called; only the last one's routine is waited for";
}

}  // namespace
}  // namespace TB::QL::Core
