/*
 * Checks work that is put off or awaited: delayed calls, registered static resets, stopwatch log
 * lines, and the bridge between routines and tasks. Time moves only when a test calls RunFor or
 * Step, so the checks can look at the state just before and just after a call falls due. Delayed
 * calls append to the fixture's list, while routines report through pointers or members that have
 * to stay alive until they finish. Objects are destroyed in mid-wait to show what a call or
 * registration tied to them does afterwards.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/RuntimeDataManager.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/StaticFieldManager.h"
#include "app/utils/StopwatchLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

namespace {

class Owner : public engine::Behaviour {
public:
    int resets = 0;
    void ResetStatics() { ++resets; }
};

class DelayedInvocationTest : public engine::testing::EngineTest {
protected:
    Owner* NewOwner(const char* name = "Owner") { return GameObject::Create(name)->AddComponent<Owner>(); }
    std::vector<std::string> calls;
};

TEST_F(DelayedInvocationTest, ACallIsSkippedWhenItsOwnerIsGoneAndAlwaysRunsWithoutOne) {
    auto* owner = NewOwner();
    // The callable may stand before or after the delay, and further arguments are passed on to it.
    // Both owned calls are due at 1 s, but their owner is destroyed at 0.5 s, so neither this one
    // nor "args 7" is recorded.
    DelayInvoker::Invoke(owner, [this] { calls.push_back("owned"); }, 1.0f);
    DelayInvoker::Invoke(nullptr, 1.0f, [this] { calls.push_back("unowned"); });
    DelayInvoker::Invoke(owner, 1.0f, [this](int n, std::string s) { calls.push_back(s + std::to_string(n)); }, 7,
                         std::string("args "));
    RunFor(0.5f, 8.0f);
    engine::Destroy(owner->gameObject());
    RunFor(1.0f, 8.0f);
    EXPECT_THAT(calls, ElementsAre("unowned"));
    ASSERT_NE(GameObject::Find("DelayInvoker"), nullptr);
    EXPECT_NE(GameObject::Find("DelayInvoker/DontCancelList"), nullptr);
}

TEST_F(DelayedInvocationTest, CancelByHandleAndCancelAllLeaveTheCallsMarkedNotToCancel) {
    auto* owner = NewOwner();
    auto cancelled = DelayInvoker::Invoke(owner, 1.0f, [this] { calls.push_back("cancelled"); });
    // The trailing true marks the call as not to be cancelled: neither its own handle nor
    // CancelAllInvokes stops it.
    auto kept = DelayInvoker::Invoke(owner, 1.0f, [this] { calls.push_back("kept"); }, true);
    DelayInvoker::Invoke(owner, 1.0f, [this] { calls.push_back("all"); });
    DelayInvoker::Invoke(owner, 1.0f, [this] { calls.push_back("kept too"); }, true);
    DelayInvoker::CancelInvoke(cancelled);
    DelayInvoker::CancelInvoke(kept);  // not on the invoker: it goes on
    DelayInvoker::CancelAllInvokes();
    // An empty handle is accepted and leaves the remaining calls alone.
    DelayInvoker::CancelInvoke({});
    RunFor(1.5f, 8.0f);
    EXPECT_THAT(calls, ElementsAre("kept", "kept too"));
}

TEST_F(DelayedInvocationTest, DelaysFollowScaledGameTime) {
    DelayInvoker::Invoke(nullptr, 1.0f, [this] { calls.push_back("ran"); });
    // At scale 0 the 3 s that follow add nothing to the 1 s delay, so the call is still pending
    // when the scale returns to 1.
    engine::Time::SetTimeScale(0.0f);
    RunFor(3.0f, 8.0f);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.25f, 8.0f);
    EXPECT_THAT(calls, ElementsAre("ran"));
}

TEST_F(DelayedInvocationTest, StaticResetsAreRegisteredOnceCalledEveryTimeAndDroppedWithTheirObject) {
    auto* owner = NewOwner();
    auto* gone = NewOwner("Gone");
    const auto reset = engine::Bind(owner, &Owner::ResetStatics);
    Utils::StaticFieldManager::RegisterDisposeMethod(reset);
    // A second binding of the same object and method counts as the one already registered. If both
    // were kept, two rounds of DisposeAll would give 4 resets instead of 2.
    Utils::StaticFieldManager::RegisterDisposeMethod(engine::Bind(owner, &Owner::ResetStatics));
    Utils::StaticFieldManager::RegisterDisposeMethod(engine::Bind(gone, &Owner::ResetStatics));
    engine::DestroyImmediate(gone->gameObject());
    Utils::StaticFieldManager::DisposeAll();
    Utils::StaticFieldManager::DisposeAll();
    EXPECT_EQ(owner->resets, 2);
    // The entry for the destroyed object has left the list, so just the owner's remains.
    EXPECT_EQ(Utils::StaticFieldManager::MethodList().size(), 1u);
    Utils::StaticFieldManager::UnregisterDisposeMethod(reset);
    Utils::StaticFieldManager::DisposeAll();
    EXPECT_EQ(owner->resets, 2);
}

TEST_F(DelayedInvocationTest, StopwatchLinesOnlyInTestModeOutsideDirectRuns) {
    Utils::StopwatchLogger::LogWatch("load", "start");
    EXPECT_FALSE(Utils::StopwatchLogger::HasWatch("load"));
    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    Utils::StopwatchLogger::LogWatch("load", "start");
    EXPECT_FALSE(Utils::StopwatchLogger::HasWatch("load"));  // started straight in a scene
    // Both conditions now hold: test mode is on and the direct run flag is off. With either one
    // unmet, LogWatch above did not even create a watch.
    TB::QL::DataManagement::RuntimeDataManager::EditorDirectRunMode = false;
    Utils::StopwatchLogger::StartWatch("load");
    Utils::StopwatchLogger::LogWatch("load", "done");
    Utils::StopwatchLogger::StopWatch("load");
    // Stopping keeps the watch known under its name. Of the three calls, LogWatch is the one that
    // writes a line, hence a count of 1.
    EXPECT_TRUE(Utils::StopwatchLogger::HasWatch("load"));
    EXPECT_EQ(log().Count("<color=red>StopwatchLogger</color>:"), 1);
    EXPECT_THAT(log().Lines().back().message, MatchesRegex(R"(<color=red>StopwatchLogger</color>:load done [0-9]+ms)"));
}

// Finishes in the third frame after its start; the counter it points to must live until then.
engine::Routine ThreeFrames(int* frames) {
    for (int i = 0; i < 3; ++i) {
        co_await engine::NextFrame();
        ++*frames;
    }
}

engine::Routine AwaitTask(engine::Task<int> task, int* result, bool* resumed) {
    // Kept in a local because the outcome is read from it after the wait.
    auto waiting = Utils::CoroutineTaskHelper::AsCoroutine(task);
    co_await waiting;
    *resumed = true;
    // Success is checked first, since Result() throws for a failed task; the target then keeps its
    // old value.
    if (waiting.WrappedTask().IsCompletedSuccessfully()) *result = waiting.Result();
}

TEST_F(DelayedInvocationTest, TasksAndRoutinesWaitForEachOther) {
    auto* owner = NewOwner();
    int frames = 0;
    auto done = Utils::CoroutineTaskHelper::StartCoroutineAsync(owner, ThreeFrames(&frames));
    Step();
    Step();
    EXPECT_FALSE(done.IsCompleted());
    Step();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(done.IsCompletedSuccessfully());

    // A bare wait instruction can be turned into a task just like a routine.
    auto waited = Utils::CoroutineTaskHelper::StartCoroutineAsync(owner, engine::WaitForSeconds(0.5f));
    RunFor(0.625f, 8.0f);
    EXPECT_TRUE(waited.IsCompleted());
    // With no owner to run the routine on, the task comes back already faulted instead of the call
    // throwing.
    EXPECT_TRUE(Utils::CoroutineTaskHelper::StartCoroutineAsync(nullptr, ThreeFrames(&frames)).IsFaulted());

    engine::TaskCompletionSource<int> answer, failure;
    int result = 0;
    bool resumed = false, failedResumed = false;
    int unused = 0;
    owner->StartCoroutine(AwaitTask(answer.GetTask(), &result, &resumed));
    owner->StartCoroutine(AwaitTask(failure.GetTask(), &unused, &failedResumed));
    Step();
    EXPECT_FALSE(resumed);
    answer.TrySetResult(42);
    failure.TrySetException(nullptr);
    Step();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(failedResumed);  // a failed task ends the wait without throwing into the routine
}

// Polls the flag through the pointer, so the flag must outlive the task. The exception does not
// leave the coroutine here: the task stores it, and Result() in Waiter::Wait raises it again.
engine::Task<int> FailLater(bool* go) {
    const auto goes = [go] { return *go; };
    co_await engine::WaitUntil(goes);
    throw std::runtime_error("load failed");
}

class Waiter : public engine::Behaviour {
public:
    engine::Routine Wait(engine::Task<int> task) {
        auto step = Utils::CoroutineTaskHelper::AsCoroutine(std::move(task));
        co_await step;
        // Set before the result is read, so that the end of the wait and the failure can be
        // checked separately.
        finished = true;
        try {
            (void)step.Result();
        } catch (const std::runtime_error& e) {
            failure = e.what();
        }
    }
    bool finished = false;
    std::string failure;
};

TEST_F(DelayedInvocationTest, WaitingOnAFaultedTaskEndsAndReadingItsResultRaisesTheFailure) {
    bool go = false;
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(FailLater(&go)));
    Step();
    EXPECT_FALSE(waiter->finished);
    go = true;
    // Two frames leave room for the task to see the flag and fail, and for the waiting routine to
    // resume after it.
    Step();
    Step();
    EXPECT_TRUE(waiter->finished);
    EXPECT_EQ(waiter->failure, "load failed");
}

}  // namespace
