#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/RealTimeWait.h"

using namespace TB::Base;
using ::testing::ElementsAre;
using engine::testing::WaitForRealTime;

namespace {



class TBBaseThreadManagerTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // No worker of this test may outlive its world.
        EXPECT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 0; }));
        EngineTest::TearDown();
    }

    std::function<void()> Record(std::string name) {
        return [this, name] { journal.push_back(name); };
    }

    std::vector<std::string> journal;  // main thread only
};

TEST_F(TBBaseThreadManagerTest, MadeOnceAsAHiddenPersistentObjectAndNullOnceDisabled) {
    TBBaseThreadManager* manager = TBBaseThreadManager::Current();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "TBBaseThreadManager");
    EXPECT_EQ(manager->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(TBBaseThreadManager::Current(), manager);

    manager->SetEnabled(false);
    EXPECT_EQ(TBBaseThreadManager::Current(), nullptr);
    TBBaseThreadManager::Initialize();  // already initialised: no second object
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBBaseThreadManager>(true).size(), 1u);

    TBBaseThreadManager::QueueOnMainThread(Record("dropped"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBBaseThreadManager: there is no live manager"));
    manager->SetEnabled(true);
    Step();
    EXPECT_TRUE(journal.empty());
}

// One disable and re-enable used to leave the manager unreachable for good: every later callback
// was dropped. Enabled again, it is live again, and what was queued before the disable waited.
TEST_F(TBBaseThreadManagerTest, ReenabledManagerIsLiveAgainAndRunsWhatWaitedFirst) {
    TBBaseThreadManager* manager = TBBaseThreadManager::Current();
    TBBaseThreadManager::QueueOnMainThread(Record("queued before disable"));
    manager->SetEnabled(false);
    Step();
    EXPECT_TRUE(journal.empty());  // waits while the manager is disabled

    for (int round = 0; round < 2; ++round) {
        manager->SetEnabled(false);
        manager->SetEnabled(true);
    }
    EXPECT_EQ(TBBaseThreadManager::Current(), manager);
    TBBaseThreadManager::QueueOnMainThread(Record("queued after enable"));
    TBBaseThreadManager::QueueOnMainThread(Record("delayed after enable"), 0.01f);
    std::thread([this] { TBBaseThreadManager::QueueOnMainThread(Record("from a worker")); }).join();
    Step();
    EXPECT_THAT(journal, ElementsAre("queued before disable", "queued after enable", "from a worker",
                                     "delayed after enable"));
    EXPECT_FALSE(log().Contains("no live manager"));
}

TEST_F(TBBaseThreadManagerTest, StartUpHookMakesTheManagerAfterTheFirstSceneAndItSurvivesLoads) {
    engine::RuntimeInitializer::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, "TBBaseThreadManager.Initialize",
                                         &TBBaseThreadManager::Initialize);
    engine::SceneManager::Register("First", [](engine::Scene) {});
    engine::SceneManager::Register("Second", [](engine::Scene) {});
    engine::SceneManager::LoadScene("First");
    Step();
    ASSERT_NE(engine::GameObject::Find("TBBaseThreadManager"), nullptr);
    engine::SceneManager::LoadScene("Second");
    Step();
    EXPECT_NE(TBBaseThreadManager::Current(), nullptr);
    TBBaseThreadManager::QueueOnMainThread(Record("after load"));
    Step();
    EXPECT_THAT(journal, ElementsAre("after load"));
}

TEST_F(TBBaseThreadManagerTest, QueueRunsInOrderAndCallbacksQueuedWhileRunningWaitAFrame) {
    // An item with a negative delay is due at once: queued before the frame it still runs after
    // that frame's immediate callbacks; queued by one of them it runs in that same frame.
    TBBaseThreadManager::QueueOnMainThread(Record("delayed early"), -1.0f);
    TBBaseThreadManager::QueueOnMainThread([this] {
        journal.push_back("a");
        TBBaseThreadManager::QueueOnMainThread(Record("queued by a"));
        TBBaseThreadManager::QueueOnMainThread(Record("delayed by a"), -0.5f);
    });
    TBBaseThreadManager::QueueOnMainThread(Record("b"));
    EXPECT_TRUE(journal.empty());

    Step();
    EXPECT_THAT(journal, ElementsAre("a", "b", "delayed early", "delayed by a"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("queued by a"));
}

TEST_F(TBBaseThreadManagerTest, CallbacksQueuedFromAWorkerRunOnTheMainThreadNextFrameInOrder) {
    TBBaseThreadManager::Initialize();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            TBBaseThreadManager::QueueOnMainThread([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    Step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

TEST_F(TBBaseThreadManagerTest, DelayFromAWorkerIsCountedOnTheMainThreadClock) {
    TBBaseThreadManager::Initialize();
    std::thread([this] { TBBaseThreadManager::QueueOnMainThread(Record("late"), 0.5f); }).join();
    Step(0.1f);  // hands the item over; due 0.5 s after this frame's time
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_TRUE(journal.empty());
    Step(0.1f);
    EXPECT_THAT(journal, ElementsAre("late"));
}

// A worker queues delayed calls while frames run: each is handed to the main thread, waits its
// delay from the frame that took it, and they run in the order queued, whatever their delays.
TEST_F(TBBaseThreadManagerTest, DelayedCallsQueuedFromAnotherThreadWhileFramesRunKeepTheirOrderAndDelay) {
    TBBaseThreadManager::Initialize();
    constexpr int Calls = 40;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMainAndLateEnough = true;
    std::atomic<bool> queued{false};
    std::thread worker([&] {
        for (int i = 0; i < Calls; ++i) {
            const float delay = i % 2 == 0 ? 0.05f : 0.03f;
            TBBaseThreadManager::QueueOnMainThread(
                [&, i, delay] {
                    order.push_back(i);
                    allOnMainAndLateEnough = allOnMainAndLateEnough && std::this_thread::get_id() == mainThread &&
                                             engine::Time::time() >= delay;
                },
                delay);
            if (i % 8 == 0) std::this_thread::yield();
        }
        queued = true;
    });
    while (!queued) Step(0.01f);  // frames take the calls over while the worker still queues
    worker.join();
    RunFor(0.2f, 100.0f);
    ASSERT_EQ(order.size(), static_cast<size_t>(Calls));
    // Calls handed over in one frame fall due together (0.03 s ones first); within each delay the
    // worker's order holds.
    std::vector<int> even, odd;
    for (const int i : order) (i % 2 == 0 ? even : odd).push_back(i);
    EXPECT_TRUE(std::is_sorted(even.begin(), even.end()));
    EXPECT_TRUE(std::is_sorted(odd.begin(), odd.end()));
    EXPECT_TRUE(allOnMainAndLateEnough);
}

// A failing callback or piece of work is logged with where it was queued, also from a worker.
TEST_F(TBBaseThreadManagerTest, FailuresAreLoggedWithWhereTheyWereQueued) {
    TBBaseThreadManager::Initialize();
    const int immediateLine = __LINE__ + 1;
    TBBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("immediate failed"); });
    const int delayedLine = __LINE__ + 1;
    TBBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("delayed failed"); }, 0.01f);
    const int asyncLine = __LINE__ + 1;
    TBBaseThreadManager::RunAsync([] { throw std::runtime_error("async failed"); });
    int workerLine = 0;
    std::thread([&workerLine] {
        workerLine = __LINE__ + 1;
        TBBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("worker delayed failed"); }, 0.01f);
    }).join();
    ASSERT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 0; }));
    RunFor(0.1f);
    // A site names the function it was written in: a lambda's is its operator().
    const auto postedAt = [](int line, std::string function = "TestBody") {
        return " (posted at TBBaseThreadManagerTest.cpp:" + std::to_string(line) + " (" + function + "))";
    };
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "immediate failed" + postedAt(immediateLine)));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "delayed failed" + postedAt(delayedLine)));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "worker delayed failed" + postedAt(workerLine, "operator()")));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseThreadManager: RunAsync work failed: async failed" + postedAt(asyncLine)));
}

TEST_F(TBBaseThreadManagerTest, DelayedItemsFallDueOnScaledGameTimeInQueueOrder) {
    TBBaseThreadManager::QueueOnMainThread(Record("half"), 0.5f);
    TBBaseThreadManager::QueueOnMainThread(Record("tenth"), 0.1f);
    TBBaseThreadManager::QueueOnMainThread(Record("third"), 0.3f);
    Step(0.3f);
    EXPECT_THAT(journal, ElementsAre("tenth", "third"));  // queue order, not due order
    Step(0.1f);
    EXPECT_EQ(journal.size(), 2u);
    Step(0.1f);  // 0.5 s: the first frame at the due time
    EXPECT_THAT(journal, ElementsAre("tenth", "third", "half"));

    journal.clear();
    engine::Time::SetTimeScale(0);
    TBBaseThreadManager::QueueOnMainThread(Record("frozen"), 0.5f);
    RunFor(2.0f);
    EXPECT_TRUE(journal.empty());
    engine::Time::SetTimeScale(1);
    Step(0.25f);
    EXPECT_TRUE(journal.empty());
    Step(0.25f);
    EXPECT_THAT(journal, ElementsAre("frozen"));
}

// A day into a session the game clock has far more digits than a float holds: a short delay
// must still count from the frame it was queued in, not fall due at once.
TEST_F(TBBaseThreadManagerTest, ShortDelayLateInALongSessionStillWaits) {
    engine::Time::SetFixedDeltaTime(1000.0f);
    engine::Time::SetMaximumDeltaTime(200000.0f);
    Step(100000.0f);
    TBBaseThreadManager::QueueOnMainThread(Record("late"), 0.003f);
    Step(0.001f);
    EXPECT_TRUE(journal.empty());
    Step(0.002f);
    EXPECT_THAT(journal, ElementsAre("late"));
}

// A failing callback ends the frame's processing, but what came after it is not lost: it runs
// next frame, ahead of anything queued since, and the delayed pass waits for that frame too.
TEST_F(TBBaseThreadManagerTest, FailingCallbackDefersTheRestOfItsBatchInOrder) {
    TBBaseThreadManager::QueueOnMainThread(Record("delayed"), -1.0f);
    TBBaseThreadManager::QueueOnMainThread(Record("a"));
    TBBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("step b failed"); });
    TBBaseThreadManager::QueueOnMainThread(Record("c"));
    TBBaseThreadManager::QueueOnMainThread(Record("d"));
    Step();
    EXPECT_THAT(journal, ElementsAre("a"));
    EXPECT_EQ(log().Count(engine::LogType::Exception, "step b failed"), 1);

    TBBaseThreadManager::QueueOnMainThread(Record("e"));
    Step();
    EXPECT_THAT(journal, ElementsAre("a", "c", "d", "e", "delayed"));
    Step();
    EXPECT_EQ(journal.size(), 5u);  // the failed callback is not run again
}

TEST_F(TBBaseThreadManagerTest, FailingDelayedCallbackDefersTheRestOfItsBatch) {
    TBBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("delayed failed"); }, 0.1f);
    TBBaseThreadManager::QueueOnMainThread(Record("after"), 0.1f);
    TBBaseThreadManager::QueueOnMainThread(Record("later"), 0.2f);
    Step(0.1f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log().Count(engine::LogType::Exception, "delayed failed"), 1);
    TBBaseThreadManager::QueueOnMainThread(Record("now"));
    Step(0.1f);
    EXPECT_THAT(journal, ElementsAre("now", "after", "later"));
}

TEST_F(TBBaseThreadManagerTest, AtMostEightPiecesRunAndTheRestStartAsOthersFinish) {
    std::counting_semaphore<16> release(0);
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    for (int i = 0; i < 10; ++i) {
        TBBaseThreadManager::RunAsync([&] {
            ++started;
            release.acquire();
            ++finished;
        });
    }
    ASSERT_TRUE(WaitForRealTime([&] { return started == 8; }));
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(started, 8);
    EXPECT_EQ(TBBaseThreadManager::NumThreads(), 8);

    release.release();
    ASSERT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 7; }));
    EXPECT_EQ(started, 8);  // the waiting pieces test the count on the main thread only
    Step();
    ASSERT_TRUE(WaitForRealTime([&] { return started == 9; }));
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started, 9);  // only one place was free

    release.release(9);
    ASSERT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() < 8; }));
    Step();
    ASSERT_TRUE(WaitForRealTime([&] { return finished == 10; }));
    EXPECT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 0; }));
}

TEST_F(TBBaseThreadManagerTest, RunAsyncWorkRunsOffTheMainThreadAndItsFailureIsLoggedOnce) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    TBBaseThreadManager::RunAsync([] { throw std::runtime_error("parse failed"); });
    TBBaseThreadManager::RunAsync([&] { offMain = std::this_thread::get_id() != mainThread; });
    ASSERT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 0; }));
    EXPECT_TRUE(offMain);
    EXPECT_EQ(log().Count(engine::LogType::Error, "TBBaseThreadManager: RunAsync work failed: parse failed"), 1);
}

TEST_F(TBBaseThreadManagerTest, RunAsyncHandsResultsBackThroughTheQueue) {
    // The shape the backend dispatch uses: parse on a worker, publish each step on the main
    // thread in order, even when one step fails on the main thread.
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> published;
    bool publishedOnMain = true;
    TBBaseThreadManager::RunAsync([&] {
        for (const char* step : {"game data", "section", "all data"}) {
            TBBaseThreadManager::QueueOnMainThread([&, step] {
                publishedOnMain = publishedOnMain && std::this_thread::get_id() == mainThread;
                published.push_back(step);
                if (std::string(step) == "game data") throw std::runtime_error("listener failed");
            });
        }
    });
    ASSERT_TRUE(WaitForRealTime([] { return TBBaseThreadManager::NumThreads() == 0; }));
    Step();
    Step();
    EXPECT_THAT(published, ElementsAre("game data", "section", "all data"));
    EXPECT_TRUE(publishedOnMain);
}

}  // namespace
