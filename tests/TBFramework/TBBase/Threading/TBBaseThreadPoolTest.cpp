#include "TBFramework/TBBase/Threading/TBBaseThreadPool.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/RealTimeWait.h"

using namespace TB::Base;
using ::testing::ElementsAre;
using engine::testing::WaitForRealTime;

namespace {



std::string ThreadName() {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

// Records which task ran on which worker, from any thread.
class Journal {
public:
    void Add(std::string entry) {
        std::lock_guard lock(_mutex);
        _entries.push_back(std::move(entry));
    }
    std::vector<std::string> Entries() const {
        std::lock_guard lock(_mutex);
        return _entries;
    }
    size_t Size() const { return Entries().size(); }

private:
    mutable std::mutex _mutex;  // guards _entries
    std::vector<std::string> _entries;
};

using TBBaseThreadPoolTest = engine::testing::EngineTest;

TEST_F(TBBaseThreadPoolTest, OneWorkerRunsTasksInQueueOrder) {
    Journal journal;
    {
        TBBaseThreadPool pool(1);
        for (int i = 0; i < 20; ++i) pool.QueueTask([&journal, i] { journal.Add(std::to_string(i)); });
    }  // disposing runs what is queued first
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(journal.Entries(), expected);
}

TEST_F(TBBaseThreadPoolTest, TasksGoToNamedWorkersTheLongestIdleFirst) {
    Journal journal;
    std::binary_semaphore release0(0), release1(0), release2(0), release3(0);
    std::binary_semaphore* releases[] = {&release0, &release1, &release2, &release3};
    TBBaseThreadPool pool(3);
    auto task = [&](int i, int releaseIndex) {
        return [&, i, releaseIndex] {
            journal.Add("task " + std::to_string(i) + " on " + ThreadName());
            if (releaseIndex >= 0) releases[releaseIndex]->acquire();
        };
    };
    // Idle in start order: the first three tasks take Worker 0, 1 and 2.
    pool.QueueTask(task(0, 0));
    pool.QueueTask(task(1, 1));
    pool.QueueTask(task(2, 2));
    ASSERT_TRUE(WaitForRealTime([&] { return journal.Size() == 3; }));
    pool.QueueTask(task(3, 3));
    pool.QueueTask(task(4, -1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(journal.Size(), 3u);  // no worker is free

    release1.release();  // Worker 1 alone is idle now
    ASSERT_TRUE(WaitForRealTime([&] { return journal.Size() == 4; }));
    release2.release();
    ASSERT_TRUE(WaitForRealTime([&] { return journal.Size() == 5; }));
    release0.release();
    release3.release();
    pool.Dispose();

    auto entries = journal.Entries();
    std::sort(entries.begin(), entries.begin() + 3);
    EXPECT_THAT(entries, ElementsAre("task 0 on Worker 0", "task 1 on Worker 1", "task 2 on Worker 2",
                                     "task 3 on Worker 1", "task 4 on Worker 2"));
}

TEST_F(TBBaseThreadPoolTest, FailingTaskIsLoggedAndItsWorkerGoesOn) {
    Journal journal;
    TBBaseThreadPool pool(1);
    pool.QueueTask([] { throw std::runtime_error("task failed"); });
    pool.QueueTask([&] { journal.Add("after " + ThreadName()); });
    pool.Dispose();
    EXPECT_THAT(journal.Entries(), ElementsAre("after Worker 0"));
    EXPECT_EQ(log().Count(engine::LogType::Exception, "task failed"), 1);
}

TEST_F(TBBaseThreadPoolTest, DisposeRunsTheQueueAndThenRefusesWithItsTwoMessages) {
    std::binary_semaphore release(0);
    std::atomic<int> ran{0};
    TBBaseThreadPool pool(1);
    pool.QueueTask([&] {
        release.acquire();
        ++ran;
    });
    pool.QueueTask([&] { ++ran; });
    std::thread disposer([&] { pool.Dispose(); });

    // Until disposing begins, tasks are still taken; they run too.
    int accepted = 0;
    ASSERT_TRUE(WaitForRealTime([&] {
        if (!pool.QueueTask([&] { ++ran; })) return true;
        ++accepted;
        return false;
    }));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseThreadPool: This ThreadPool instance is in the process of being disposed, can't add anymore"));
    EXPECT_EQ(ran, 0);

    release.release();
    disposer.join();
    EXPECT_EQ(ran, 2 + accepted);

    EXPECT_FALSE(pool.QueueTask([] {}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBBaseThreadPool: This ThreadPool instance has already been disposed"));
    pool.Dispose();  // once only
}

// Disposing from one of the pool's own tasks used to wait for the queue to drain on the very
// worker that had to drain it (a deadlock on a one-worker pool), and a worker then went on
// touching the pool after its owner had freed it. Now Dispose returns at once from inside, the
// queued tasks still run, and the pool may be freed by its own task.
TEST_F(TBBaseThreadPoolTest, DisposeAndFreeFromInsideItsOwnTaskNeitherDeadlocksNorTouchesFreedMemory) {
    Journal journal;
    auto pool = std::make_unique<TBBaseThreadPool>(1);
    std::binary_semaphore queued(0);
    std::atomic<bool> disposeReturned{false};
    std::atomic<bool> refused{false};
    pool->QueueTask([&] {
        queued.acquire();  // the next task is queued behind this one
        pool->Dispose();
        disposeReturned = true;
        refused = !pool->QueueTask([] {});
        pool.reset();  // the owner lets go from inside
        journal.Add("first");
    });
    pool->QueueTask([&] { journal.Add("second on " + ThreadName()); });
    queued.release();
    ASSERT_TRUE(WaitForRealTime([&] { return journal.Size() == 2; }));
    EXPECT_TRUE(disposeReturned);
    EXPECT_TRUE(refused);
    EXPECT_THAT(journal.Entries(), ElementsAre("first", "second on Worker 0"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "in the process of being disposed"));
}

}  // namespace
