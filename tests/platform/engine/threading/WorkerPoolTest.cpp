#include "engine/threading/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/EngineTest.h"
#include "engine/testing/RealTimeWait.h"
#include "engine/threading/MainThread.h"

namespace {

using engine::WorkerPool;
using engine::testing::WaitForRealTime;

using WorkerPoolTest = engine::testing::EngineTest;

// Many pairs at once from the main thread: each task runs on a worker, each reply on the main
// thread after its own task, and sees what the task wrote; none is lost or run twice.
TEST_F(WorkerPoolTest, PostAndReplyUnderLoadRepliesOnceEachOnTheMainThreadAfterItsTask) {
    constexpr int Pairs = 2000;
    WorkerPool pool(8);
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> results(Pairs, 0);   // slot i: written by task i, read by reply i
    std::vector<int> replies(Pairs, 0);   // main thread only
    std::atomic<int> tasksOffMain{0};
    bool repliesOnMain = true;
    for (int i = 0; i < Pairs; ++i) {
        ASSERT_TRUE(pool.PostAndReply(
            [&, i] {
                results[static_cast<size_t>(i)] = i * 3 + 1;
                if (std::this_thread::get_id() != mainThread) ++tasksOffMain;
            },
            [&, i] {
                repliesOnMain = repliesOnMain && engine::MainThread::IsCurrent();
                EXPECT_EQ(results[static_cast<size_t>(i)], i * 3 + 1);
                ++replies[static_cast<size_t>(i)];
            }));
    }
    int done = 0;
    EXPECT_TRUE(StepUntilRealTime([&] {
        done = 0;
        for (int count : replies) done += count;
        return done == Pairs;
    }));
    for (int i = 0; i < Pairs; ++i) ASSERT_EQ(replies[static_cast<size_t>(i)], 1) << "pair " << i;
    EXPECT_EQ(tasksOffMain, Pairs);
    EXPECT_TRUE(repliesOnMain);
}

// A failure is logged with where its work was posted (the reply's is where the pair was), and a
// failed task's reply still runs.
TEST_F(WorkerPoolTest, FailingTaskIsLoggedWithItsPostingSiteAndItsReplyStillRuns) {
    WorkerPool pool(1);
    bool replied = false;
    const int pairLine = __LINE__ + 1;
    pool.PostAndReply([] { throw std::runtime_error("task failed"); }, [&] { replied = true; });
    const int taskLine = __LINE__ + 1;
    pool.Post([] { throw std::runtime_error("plain task failed"); });
    const int replyLine = __LINE__ + 1;
    pool.PostAndReply([] {}, [] { throw std::runtime_error("reply failed"); });
    EXPECT_TRUE(StepUntilRealTime([&] { return replied && log().Contains("reply failed"); }));
    const auto postedAt = [](int line) {
        return " (posted at WorkerPoolTest.cpp:" + std::to_string(line) + " (TestBody))";
    };
    EXPECT_EQ(log().Count(engine::LogType::Exception, "task failed" + postedAt(pairLine)), 1);
    EXPECT_EQ(log().Count(engine::LogType::Exception, "plain task failed" + postedAt(taskLine)), 1);
    EXPECT_EQ(log().Count(engine::LogType::Exception, "reply failed" + postedAt(replyLine)), 1);
}

// Tasks that wait for one another each get a thread: a pool of four runs four such tasks at
// once instead of leaving three queued behind the first.
TEST_F(WorkerPoolTest, TasksThatWaitOnEachOtherGetThreadsUpToTheLimit) {
    WorkerPool pool(4);
    std::latch allStarted(4);
    std::atomic<int> finished{0};
    for (int i = 0; i < 4; ++i) {
        pool.Post([&] {
            allStarted.arrive_and_wait();
            ++finished;
        });
    }
    EXPECT_TRUE(WaitForRealTime([&] { return finished == 4; }));
    EXPECT_EQ(pool.threadCount(), 4);
}

TEST_F(WorkerPoolTest, DestroyingThePoolDropsWaitingTasksAndWaitsForRunningOnes) {
    auto pool = std::make_unique<WorkerPool>(1);
    std::atomic<bool> release{false};
    std::atomic<bool> firstDone{false};
    auto waiting = std::make_shared<int>(0);
    std::weak_ptr<int> waitingCapture = waiting;
    std::atomic<bool> started{false};
    pool->Post([&] {
        started = true;
        while (!release) std::this_thread::yield();
        firstDone = true;
    });
    pool->Post([waiting] { ++*waiting; });
    waiting.reset();
    ASSERT_TRUE(WaitForRealTime([&] { return started.load(); }));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    pool.reset();
    EXPECT_TRUE(firstDone);                  // the running task ended before the pool went
    EXPECT_TRUE(waitingCapture.expired());  // the waiting one was dropped unrun
    releaser.join();
}



// The child of a fork has none of the parent's workers: a task it posts to the shared pool still
// runs (on a thread of the child's own), and the pool counts no work left over from the parent.
TEST_F(WorkerPoolTest, TheSharedPoolRunsTheTasksOfAForkedChild) {
    auto& pool = WorkerPool::Shared();
    std::atomic<bool> ran{false};
    pool.Post([&] { ran = true; });
    ASSERT_TRUE(WaitForRealTime([&] { return ran.load() && pool.unfinished() == 0; }));
    ASSERT_GE(pool.threadCount(), 1);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);  // a child that hangs is killed, and the parent says so
        std::atomic<bool> childRan{false};
        pool.Post([&] { childRan = true; });
        const bool done = WaitForRealTime([&] { return childRan.load() && pool.unfinished() == 0; }, std::chrono::seconds(30));
        ::_exit(done ? 0 : 3);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's task did not run";
}

}  // namespace
