#include "engine/threading/MainThreadRunner.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/threading/MainThread.h"

namespace {

using engine::MainThreadRunner;
using ::testing::ElementsAre;

using MainThreadRunnerTest = engine::testing::EngineTest;

TEST_F(MainThreadRunnerTest, RuntimeOwnsTheCurrentRunnerAndBindsTheMainThread) {
    ASSERT_NE(MainThreadRunner::Current(), nullptr);
    EXPECT_TRUE(engine::MainThread::IsCurrent());
    bool onWorker = true;
    std::thread([&] { onWorker = engine::MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST_F(MainThreadRunnerTest, WorkRunsNextFrameInPostOrderAndWorkPostedWhileRunningWaitsAFrame) {
    std::vector<std::string> journal;
    runtime().Post([&] {
        journal.push_back("a");
        runtime().Post([&] { journal.push_back("posted by a"); });
    });
    runtime().Post([] { throw std::runtime_error("b failed"); });
    MainThreadRunner::PostToCurrent([&] { journal.push_back("c"); });
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_THAT(journal, ElementsAre("a", "c"));  // a failure is logged and the next piece runs
    EXPECT_EQ(log().Count(engine::LogType::Exception, "b failed"), 1);
    Step();
    EXPECT_THAT(journal, ElementsAre("a", "c", "posted by a"));
}

// Many threads post at once: every piece runs exactly once, on the main thread, and the pieces
// of each thread keep that thread's order.
TEST_F(MainThreadRunnerTest, PostsFromManyThreadsKeepEachThreadsOrder) {
    constexpr int Threads = 8;
    constexpr int PerThread = 500;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(Threads);  // main thread only
    bool allOnMain = true;
    std::atomic<int> running{Threads};
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                MainThreadRunner::PostToCurrent([&, t, i] {
                    seen[static_cast<size_t>(t)].push_back(i);
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                });
            }
            --running;
        });
    }
    // Frames run while the posters post.
    EXPECT_TRUE(StepUntilRealTime([&] { return running == 0; }));
    for (auto& poster : posters) poster.join();
    Step();
    for (int t = 0; t < Threads; ++t) {
        const auto& order = seen[static_cast<size_t>(t)];
        ASSERT_EQ(order.size(), static_cast<size_t>(PerThread)) << "thread " << t;
        for (int i = 0; i < PerThread; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i) << "thread " << t;
    }
    EXPECT_TRUE(allOnMain);
}

// Work aimed at a frame loop that has gone never runs in the next one; it is destroyed unrun.
TEST_F(MainThreadRunnerTest, WorkForAFrameLoopThatHasGoneIsDroppedNotRunInTheNextOne) {
    const auto oldRunner = MainThreadRunner::Current();
    int runs = 0;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> captured = token;
    std::thread([&runs, token] { MainThreadRunner::PostToCurrent([&runs, token] { ++runs; }); }).join();
    token.reset();

    Restart();
    EXPECT_NE(MainThreadRunner::Current(), oldRunner);
    EXPECT_TRUE(oldRunner->IsShutDown());
    EXPECT_TRUE(captured.expired());  // destroyed with the old runtime
    EXPECT_FALSE(oldRunner->Post([&runs] { ++runs; }));
    Step();
    EXPECT_EQ(runs, 0);
}

// A failing piece is logged with where it was posted, through the runner or the runtime, from
// the main thread or another.
TEST_F(MainThreadRunnerTest, AFailingPieceIsLoggedWithWhereItWasPosted) {
    const int runnerLine = __LINE__ + 1;
    MainThreadRunner::Current()->Post([] { throw std::runtime_error("runner piece failed"); });
    const int runtimeLine = __LINE__ + 1;
    runtime().Post([] { throw std::runtime_error("runtime piece failed"); });
    int workerLine = 0;
    std::thread([&workerLine] {
        workerLine = __LINE__ + 1;
        MainThreadRunner::PostToCurrent([] { throw std::runtime_error("worker piece failed"); });
    }).join();
    Step();
    const auto postedAt = [](int line, const char* function) {
        return " (posted at MainThreadRunnerTest.cpp:" + std::to_string(line) + " (" + function + "))";
    };
    const char* body = "TestBody";
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "runner piece failed" + postedAt(runnerLine, body)));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "runtime piece failed" + postedAt(runtimeLine, body)));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "worker piece failed" + postedAt(workerLine, "operator()")));
}

}  // namespace
