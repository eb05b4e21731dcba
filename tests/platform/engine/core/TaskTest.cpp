/*
 * Checks coroutine tasks that finish through the engine's frame loop: their results, failures,
 * completion sources, and tasks and routines that await one another. The small coroutines at the
 * top finish after a given number of frames, and with zero frames they are complete when the call
 * returns. An awaiter resumes in the same frame in which its task completes, which makes exact
 * frame counts possible. A failure travels as an exception to whoever awaits or reads the task,
 * and one that nobody observes goes to the log.
 */
#include "engine/core/Task.h"

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::Routine;
using engine::Task;
using ::testing::ElementsAre;

namespace {

// Adds nothing of its own; the tests need a behaviour to call StartCoroutine on.
class Host : public engine::Behaviour {};

class TaskTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> journal;
};

Task<int> AddAfterFrames(int a, int b, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    co_return a + b;
}

Task<int> Twice(int frames) {
    const int first = co_await AddAfterFrames(1, 2, frames);
    const int second = co_await AddAfterFrames(first, 10, frames);
    co_return second;
}

// The exception is stored in the task and does not reach the caller, even with zero frames, when
// it is thrown before the call returns.
Task<> Fails(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    throw std::runtime_error("load failed");
}

TEST_F(TaskTest, ResultsArriveThroughTheFrameLoop) {
    auto immediate = AddAfterFrames(2, 3, 0);
    ASSERT_TRUE(immediate.IsCompletedSuccessfully());
    EXPECT_EQ(immediate.Result(), 5);

    // Two awaits of 2 frames make 4. The first gives 1 + 2 = 3, the second 3 + 10 = 13. If
    // resuming cost a frame, the count below would be higher.
    auto chained = Twice(2);
    EXPECT_FALSE(chained.IsCompleted());
    RunUntil([&] { return chained.IsCompleted(); }, 1.0f);
    EXPECT_EQ(chained.Result(), 13);
    EXPECT_EQ(engine::Time::frameCount(), 4) << "an awaited task resumes its awaiter at once";
}

TEST_F(TaskTest, FailuresFaultTheTaskAndRethrowWhereAwaited) {
    auto failed = Fails(1);
    Step();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    // The inner task is a parameter and not a capture. The lambda object is gone after this
    // statement, and captures would go with it, while parameters live in the coroutine's own
    // frame.
    auto awaitingTask = [](Task<> inner) -> Task<int> {
        try {
            co_await inner;
        } catch (const std::runtime_error&) {
            co_return -1;
        }
        co_return 0;
    }(Fails(1));
    Step();
    EXPECT_EQ(awaitingTask.Result(), -1);

    auto awaitingRoutine = [](std::vector<std::string>* j) -> Routine {
        // Nothing catches the exception here, so the routine ends at this line and the engine logs
        // the failure.
        co_await Fails(1);
        j->push_back("not reached");
    };
    host->StartCoroutine(awaitingRoutine(&journal));
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "load failed"));
}

TEST_F(TaskTest, CompletionSourceResumesWaitersAtOnceAndStoppedOnesNever) {
    engine::TaskCompletionSource<std::string> source;
    auto waiter = [](Task<std::string> t, std::vector<std::string>* j, std::string who) -> Routine {
        j->push_back(who + " got " + co_await t);
    };
    host->StartCoroutine(waiter(source.GetTask(), &journal, "a"));
    auto stopped = host->StartCoroutine(waiter(source.GetTask(), &journal, "b"));
    // Stopped while still waiting, so the result below must wake "a" alone.
    host->StopCoroutine(stopped);

    EXPECT_TRUE(source.TrySetResult("text"));
    // The first result settles the task for good; a second attempt returns false and changes
    // nothing.
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_THAT(journal, ElementsAre("a got text"));

    bool called = false;
    source.GetTask().OnCompleted([&] { called = true; });
    EXPECT_TRUE(called) << "a completed task runs a new callback at once";
}

TEST_F(TaskTest, TaskAwaitsARoutineAndTimedWaits) {
    auto task = []() -> Task<float> {
        co_await engine::WaitForSeconds(0.5f);
        co_await []() -> Routine { co_await engine::NextFrame(); }();
        co_return engine::Time::time();
    }();
    // With frames of a tenth of a second, the timed wait ends at 0.5 and the inner routine takes
    // one more frame, which gives 0.6.
    RunUntil([&] { return task.IsCompleted(); }, 2.0f, 10.0f);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NEAR(task.Result(), 0.6f, 1e-4);
}

}  // namespace

namespace {

// A failure nobody observes is logged once; one that is awaited or read is the observer's.
TEST_F(TaskTest, AFailureIsLoggedOnceUnlessSomeoneObservesIt) {
    auto failed = Fails(1);
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Exception, "load failed"), 0) << "kept: someone may still read it";
    // Letting go of the last handle is what brings the failure to the log, since nobody can read
    // it after that.
    failed = {};
    EXPECT_EQ(log().Count(engine::LogType::Exception, "load failed"), 1);

    Fails(1);  // nobody keeps it
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Exception, "load failed"), 2);

    {
        // The block ends the lives of both tasks before the count is taken, because an unobserved
        // failure would be logged when its handle goes.
        auto read = Fails(0);
        EXPECT_THROW(read.Result(), std::runtime_error);
        auto caught = [](Task<> inner) -> Task<> {
            try {
                co_await inner;
            } catch (const std::runtime_error&) {
            }
        }(Fails(1));
        Step();
        EXPECT_TRUE(caught.IsCompletedSuccessfully());
    }
    EXPECT_EQ(log().Count(engine::LogType::Exception, "load failed"), 2) << "read and awaited failures are observed";

    {
        engine::TaskCompletionSource<int> source;
        // The failure is set before the routine starts, so the await throws inside StartCoroutine
        // and the routine logs it. Dropping the source and task afterwards must not log it a
        // second time.
        source.TrySetException(std::make_exception_ptr(std::runtime_error("source failed")));
        // The routine that awaited it was stopped first, so nobody saw the failure.
        auto stopped = host->StartCoroutine([](Task<int> t) -> Routine { co_await t; }(source.GetTask()));
        EXPECT_FALSE(stopped.IsRunning()) << "a completed task resumes at once";
    }
    EXPECT_EQ(log().Count(engine::LogType::Exception, "source failed"), 1) << "logged by the routine that awaited it";

    {
        engine::TaskCompletionSource<int> source;
        auto stopped = host->StartCoroutine([](Task<int> t) -> Routine { co_await t; }(source.GetTask()));
        // Stopped before the failure arrives, so this time no routine sees it, and the log entry
        // comes from the task itself.
        host->StopCoroutine(stopped);
        source.TrySetException(std::make_exception_ptr(std::runtime_error("nobody waits")));
    }
    EXPECT_EQ(log().Count(engine::LogType::Exception, "nobody waits"), 1);
}

}  // namespace
