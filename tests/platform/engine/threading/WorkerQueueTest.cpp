#include "engine/threading/WorkerQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/RealTimeWait.h"
#include "engine/threading/WorkerPool.h"

namespace {

using engine::WorkerPool;
using engine::WorkerQueue;
using engine::testing::WaitForRealTime;

using WorkerQueueTest = engine::testing::EngineTest;

// A burst of items runs each once, on no more threads than the queue's runners, however many
// the pool could start: that is the point of the queue (one wake-up, not one per item).
TEST_F(WorkerQueueTest, ABurstRunsEachItemOnceOnAtMostItsRunners) {
    WorkerPool pool(16);
    WorkerQueue queue(2, 4, &pool);
    constexpr int Items = 200;
    std::vector<std::atomic<int>> runs(Items);
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    for (int i = 0; i < Items; ++i) {
        ASSERT_TRUE(queue.Post([&, i] {
            const int now = ++running;
            int seen = mostAtOnce.load();
            while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
            }
            ++runs[i];
            --running;
        }));
    }
    ASSERT_TRUE(WaitForRealTime([&] { return queue.runners() == 0; }));
    EXPECT_EQ(queue.waiting(), 0u);
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n.load() == 1; }));
    EXPECT_LE(mostAtOnce.load(), 2);
    EXPECT_LE(pool.threadCount(), 2);
    EXPECT_EQ(pool.unfinished(), 0);
}

// One runner takes the items in the order posted; an item posted once the queue has gone idle
// starts a runner again; a failing item is logged with where it was posted and the next runs.
TEST_F(WorkerQueueTest, ItemsRunInOrderAfterAFailureAndAfterTheQueueWentIdle) {
    WorkerPool pool(4);
    WorkerQueue queue(1, 1, &pool);
    std::vector<int> order;  // one runner at a time writes it
    for (int i = 0; i < 5; ++i) {
        queue.Post([&order, i] {
            if (i == 2) throw std::runtime_error("bad item");
            order.push_back(i);
        });
    }
    ASSERT_TRUE(WaitForRealTime([&] { return queue.runners() == 0; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "bad item"));
    EXPECT_TRUE(log().Contains("WorkerQueueTest.cpp"));

    queue.Post([&order] { order.push_back(5); });
    ASSERT_TRUE(WaitForRealTime([&] { return queue.runners() == 0 && order.size() == 5; }));
    EXPECT_EQ(order.back(), 5);
}

}  // namespace
