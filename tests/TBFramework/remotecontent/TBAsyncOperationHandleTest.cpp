/*
 * Pins down how a handle turns the end of an engine task into state and callbacks. The tests build
 * a handle on a task, mostly one that has already ended, and step the loop, because the outcome is
 * published on a pass of the loop and not during construction. OnComplete runs after success and
 * failure alike, and after a failure OnFailed runs before it. The handle's own Task() stands for
 * the watch over the operation, so it faults when a callback throws but not when the operation
 * fails.
 */
#include "TBFramework/remotecontent/TBAsyncOperationHandle.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/diagnostics/Debug.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::Common::RemoteContent::TBAsyncOperationHandle;
using TB::Common::RemoteContent::TBAsyncOperationStatus;

using TBAsyncOperationHandleTest = engine::testing::EngineTest;

// The returned task has already ended with the failure; it keeps that outcome after the local
// source is gone.
engine::Task<int> Failing(std::exception_ptr failure) {
    engine::TaskCompletionSource<int> source;
    source.TrySetException(failure);
    return source.GetTask();
}

std::string MessageOf(const std::exception_ptr& failure) { return engine::Debug::Describe(failure); }

TEST_F(TBAsyncOperationHandleTest, AFinishedTaskIsReportedAfterOnePassOfTheLoopToCallbacksAttachedAfterCreation) {
    TBAsyncOperationHandle<int> handle(engine::Task<int>::FromResult(7));
    std::vector<std::string> calls;
    handle.OnFailed() += [&](TBAsyncOperationHandle<int>) { calls.push_back("failed"); };
    handle.OnComplete() += [&](TBAsyncOperationHandle<int> done) { calls.push_back("complete " + std::to_string(done.Result())); };
    // The task ended before the handle existed, yet the handle still reads as running, with 0 and
    // not 7 as its result. This gap before the first pass lets callbacks attached after
    // construction be called at all.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), 0);

    Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result(), 7);
    EXPECT_EQ(handle.OperationException(), nullptr);
    EXPECT_THAT(calls, ::testing::ElementsAre("complete 7"));
    EXPECT_TRUE(handle.Task().IsCompletedSuccessfully());

    // Nothing is replayed to a callback that comes after the outcome.
    handle.OnComplete() += [&](TBAsyncOperationHandle<int>) { calls.push_back("late"); };
    RunFor(0.1f);
    EXPECT_THAT(calls, ::testing::ElementsAre("complete 7"));
}

struct FailureCase {
    const char* name;
    std::exception_ptr failure;
};

class TBAsyncOperationHandleFailureTest : public TBAsyncOperationHandleTest, public ::testing::WithParamInterface<FailureCase> {};

// Runs once for an error and once for a cancellation: a cancelled operation ends as Failed too and
// takes the same path through both callbacks.
TEST_P(TBAsyncOperationHandleFailureTest, AFailureIsStateWithFailedBeforeCompleteAndTheWatchDoesNotFail) {
    TBAsyncOperationHandle<int> handle(Failing(GetParam().failure));
    std::vector<std::string> calls;
    handle.OnFailed() += [&](TBAsyncOperationHandle<int> failed) {
        calls.push_back("failed: " + MessageOf(failed.OperationException()));
    };
    handle.OnComplete() += [&](TBAsyncOperationHandle<int> done) { calls.push_back("complete " + std::string(ToString(done.Status()))); };
    Step();
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), 0);
    // Two exception pointers are equal only when they refer to the same exception object, so the
    // handle has to pass on the one it was given, not a copy or a wrapper.
    EXPECT_EQ(handle.OperationException(), GetParam().failure);
    EXPECT_THAT(calls, ::testing::ElementsAre("failed: " + MessageOf(GetParam().failure), "complete Failed"));
    EXPECT_TRUE(handle.Task().IsCompletedSuccessfully()) << "awaiting the handle never raises the operation's failure";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, TBAsyncOperationHandleFailureTest,
    ::testing::Values(FailureCase{"Error", std::make_exception_ptr(std::runtime_error("the bundle was refused"))},
                      FailureCase{"Cancellation", std::make_exception_ptr(engine::OperationCanceledError())}),
    [](const auto& info) { return std::string(info.param.name); });

// The throw from OnFailed is held back until OnComplete has run, then becomes the outcome of the
// watch. The message is that of the callback, not "refused", which stays the operation's own
// failure.
TEST_F(TBAsyncOperationHandleTest, AFailingCallbackEndsTheWatchWithItsErrorAfterOnCompleteHasRun) {
    TBAsyncOperationHandle<int> handle(Failing(std::make_exception_ptr(std::runtime_error("refused"))));
    bool completed = false;
    handle.OnFailed() += [](TBAsyncOperationHandle<int>) { throw std::logic_error("the hook broke"); };
    handle.OnComplete() += [&](TBAsyncOperationHandle<int>) { completed = true; };
    Step();
    EXPECT_TRUE(completed);
    ASSERT_TRUE(handle.Task().IsFaulted());
    EXPECT_EQ(MessageOf(handle.Task().Exception()), "the hook broke");
}

// SetOnFailed swaps the whole list, while += adds to it, so a hook that must survive has to be
// attached after the swap.
TEST_F(TBAsyncOperationHandleTest, ReplacingOnFailedDropsTheCallbacksAppendedBefore) {
    TBAsyncOperationHandle<int> handle(Failing(std::make_exception_ptr(std::runtime_error("refused"))));
    std::vector<std::string> calls;
    handle.OnFailed() += [&](TBAsyncOperationHandle<int>) { calls.push_back("hook"); };
    TBAsyncOperationHandle<int>::Callbacks replacement;
    replacement += [&](TBAsyncOperationHandle<int>) { calls.push_back("caller"); };
    handle.SetOnFailed(replacement);
    Step();
    EXPECT_THAT(calls, ::testing::ElementsAre("caller"));
}

TEST_F(TBAsyncOperationHandleTest, ProgressMovesWhileRunningAndStaysAtTheEnd) {
    engine::TaskCompletionSource<int> source;
    TBAsyncOperationHandle<int> handle(source.GetTask());
    // Copies share one state: progress set through the copy is read back through the first handle.
    TBAsyncOperationHandle<int> copy = handle;
    copy.SetProgress(0.5f);
    RunFor(0.1f);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Progress(), 0.5f);
    source.TrySetResult(3);
    Step();
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Succeeded);
    // Success does not push progress to 1; it keeps the last value set, here 0.5.
    EXPECT_EQ(handle.Progress(), 0.5f);
}

}  // namespace
