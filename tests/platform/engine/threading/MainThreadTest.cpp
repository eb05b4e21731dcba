#include "engine/threading/MainThread.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/testing/EngineTest.h"
#include "engine/threading/MainThreadRunner.h"

namespace {

using engine::GameObject;

class Host : public engine::Behaviour {};

// Main-thread-only types used from a worker: a debug build stops at the call that did it, with
// a line that names the type and the way to hand the work over.
struct OffMainThreadCase {
    const char* name;
    const char* report;  // the start of the line, as a regular expression
    std::function<void()> use;  // runs on a worker
};

class MainThreadCheckTest : public engine::testing::EngineTest,
                            public ::testing::WithParamInterface<OffMainThreadCase> {};

TEST_P(MainThreadCheckTest, UseFromAWorkerStopsADebugBuildWithTheFixInTheLine) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds check nothing";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto& use = GetParam().use;
    EXPECT_DEATH(std::thread(use).join(),
                 std::string(GetParam().report) + " was used off the main thread.*MainThreadRunner::Post");
}

engine::TaskCompletionSource<int>& SharedSource() {
    static engine::TaskCompletionSource<int> source;
    return source;
}

INSTANTIATE_TEST_SUITE_P(
    OffMainThread, MainThreadCheckTest,
    ::testing::Values(
        OffMainThreadCase{"TaskCompletedFromAWorker", "engine::Task completion",
                          [] { SharedSource().TrySetResult(1); }},
        OffMainThreadCase{"RefReadFromAWorker", "engine::Ref",
                          [] {
                              static engine::Ref<GameObject> ref;
                              (void)ref.get();
                          }},
        OffMainThreadCase{"ObjectMadeOnAWorker", "engine::Object", [] { GameObject::Create("made on a worker"); }},
        OffMainThreadCase{"EventRaisedFromAWorker", "engine::Event::Invoke",
                          [] {
                              static engine::Event<int> event;
                              event.Invoke(1);
                          }}),
    [](const ::testing::TestParamInfo<OffMainThreadCase>& info) { return std::string(info.param.name); });

using MainThreadTest = engine::testing::EngineTest;

// The documented way: a worker that ends awaited work posts the completion to the main thread;
// the awaiting routine then resumes there with the result.
TEST_F(MainThreadTest, CompletionPostedFromAWorkerResumesTheAwaitingRoutineOnTheMainThread) {
    engine::TaskCompletionSource<int> source;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    int result = 0;
    bool resumedOnMain = false;
    host->StartCoroutine([](engine::Task<int> task, int* out, bool* onMain) -> engine::Routine {
        *out = co_await task;
        *onMain = engine::MainThread::IsCurrent();
    }(source.GetTask(), &result, &resumedOnMain));
    std::thread worker([&source] {
        const int computed = 6 * 7;  // the worker's share
        engine::MainThreadRunner::PostToCurrent([&source, computed] { source.TrySetResult(computed); });
    });
    worker.join();
    EXPECT_EQ(result, 0);
    Step();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(resumedOnMain);
}

}  // namespace
