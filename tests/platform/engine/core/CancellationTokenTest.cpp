/*
 * Follows a cancellation token through delays and through the disposal of its source. The delays
 * are started first, and Step then moves time past their end, so a wait can be seen both pending
 * and ended.
 */
#include "engine/core/CancellationToken.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

using CancellationTokenTest = engine::testing::EngineTest;

TEST_F(CancellationTokenTest, ADelayEndsAsCancelledWhenItsSourceIsCancelledMeanwhile) {
    engine::CancellationTokenSource source;
    auto waited = engine::DelayRealtime(0.025f, source.Token());
    EXPECT_FALSE(waited.IsCompleted());
    Step(0.03f);
    EXPECT_TRUE(waited.IsCompletedSuccessfully());

    auto later = engine::DelayRealtime(0.025f, source.Token());
    // The cancel comes before the step that would have completed the wait, so the wait must end as
    // faulted.
    source.Cancel();
    Step(0.03f);
    ASSERT_TRUE(later.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(later.Exception()), engine::OperationCanceledError);
    auto afterwards = engine::DelayRealtime(1.0f, source.Token());
    EXPECT_TRUE(afterwards.IsFaulted()) << "a cancelled token ends a new wait at once";
    EXPECT_NE(afterwards.Exception(), nullptr);
}

TEST_F(CancellationTokenTest, CancellingADisposedSourceChangesNothing) {
    engine::CancellationTokenSource source;
    const engine::CancellationToken token = source.Token();
    source.Dispose();
    source.Cancel();
    // The token was taken before Dispose, and the later Cancel does not reach it.
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(engine::CancellationToken().IsCancellationRequested()) << "a default token is never cancelled";
    EXPECT_NO_THROW(engine::CancellationToken().ThrowIfCancellationRequested());
}

}  // namespace
