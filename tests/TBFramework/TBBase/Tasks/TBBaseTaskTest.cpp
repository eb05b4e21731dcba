/*
 * Drives TBBaseTask through stepped engine frames and checks when its routine runs, when Finished
 * is raised and with which flag. Helper routines write frame numbers or a flag through pointers to
 * test locals, so each test can compare what ran with the frames it stepped. A task built with the
 * default argument starts itself, while one built with false waits for Start. The last test goes
 * through TBBaseTaskManager's own state object instead, awaited by a second coroutine.
 */
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "TBFramework/TBBase/Tasks/TBBaseTaskManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using ::testing::ElementsAre;

namespace {

// Records the frame of each of its steps: one at the start, one after each yielded frame.
engine::Routine Frames(int count, std::vector<int>* steps) {
    // Leaves count + 1 entries when it runs to its end: Frames(3) yields three times and records
    // four frames. The vector must outlive the task, since only its address is kept.
    for (int i = 0; i < count; ++i) {
        steps->push_back(engine::Time::frameCount());
        co_await engine::NextFrame();
    }
    steps->push_back(engine::Time::frameCount());
}

engine::Routine WaitThenMark(float seconds, bool* after) {
    co_await engine::WaitForSeconds(seconds);
    *after = true;
}

class TBBaseTaskTest : public engine::testing::EngineTest {
protected:
    // Finished's flag and the frame it came in.
    struct Outcome {
        // True after Stop; false when the routine ran out or threw.
        bool stopped;
        int frame;
    };
    // Appends on every raise rather than overwriting, so a second Finished would show as a second
    // outcome.
    void Listen(TBBaseTask& task) {
        task.Finished.Add([this](bool stopped) { outcomes.push_back({stopped, engine::Time::frameCount()}); });
    }
    std::vector<Outcome> outcomes;
};

class Host : public engine::Behaviour {};

TEST_F(TBBaseTaskTest, ThreeFrameRoutineFinishesFourFramesAfterStart) {
    std::vector<int> steps;
    auto task = std::make_shared<TBBaseTask>(Frames(3, &steps));
    Listen(*task);
    const int start = engine::Time::frameCount();
    EXPECT_TRUE(task->Running());
    EXPECT_TRUE(steps.empty());  // the first step waits one frame

    // Three steps record start + 1 to start + 3. The fourth resumes the routine after its last
    // yield, where it records start + 4 and returns, so Finished comes in that same frame.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(task->Running());
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].stopped);
    EXPECT_EQ(outcomes[0].frame, start + 4);
    EXPECT_THAT(steps, ElementsAre(start + 1, start + 2, start + 3, start + 4));
    EXPECT_FALSE(task->Running());

    RunFor(0.5f);
    EXPECT_EQ(outcomes.size(), 1u);
    ASSERT_NE(TBBaseTaskManager::Instance(), nullptr);
    EXPECT_EQ(TBBaseTaskManager::Instance()->gameObject()->name(), "TBBaseTaskManager");
    EXPECT_EQ(TBBaseTaskManager::Instance()->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(TBBaseTaskTest, StopDuringAWaitFinishesWhenThatWaitHasEnded) {
    bool after = false;
    auto task = std::make_shared<TBBaseTask>(WaitThenMark(5.0f, &after));
    Listen(*task);
    RunFor(1.0f);
    task->Stop();
    // Running turns false at once, although Finished is still to come.
    EXPECT_FALSE(task->Running());
    RunFor(3.9f);  // the wait began one frame after Start: it ends just after 5 s
    EXPECT_TRUE(outcomes.empty());
    // 1.0 + 3.9 s leaves the wait unfinished at 4.9 s; this takes the clock to 5.1 s.
    RunFor(0.2f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].stopped);
    EXPECT_FALSE(after);  // the routine goes no further
    RunFor(1.0f);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(TBBaseTaskTest, PauseHoldsTheRoutineAtItsNextStepAndUnpauseInTheSameFrameMissesNothing) {
    std::vector<int> plain, flicked, held;
    auto plainTask = std::make_shared<TBBaseTask>(Frames(4, &plain));
    auto flickedTask = std::make_shared<TBBaseTask>(Frames(4, &flicked));
    auto heldTask = std::make_shared<TBBaseTask>(Frames(4, &held));
    Step();
    Step();
    flickedTask->Pause();
    flickedTask->Unpause();
    heldTask->Pause();
    EXPECT_TRUE(heldTask->Paused());
    EXPECT_TRUE(heldTask->Running());
    for (int i = 0; i < 5; ++i) Step();
    // Compares frame numbers as well as counts, so a pause undone within the frame may not delay a
    // step either.
    EXPECT_EQ(flicked, plain);
    EXPECT_EQ(held.size(), 2u);  // steps of frames 1 and 2 only
    heldTask->Unpause();
    // Frames(4) makes five entries: two came before the pause, and these three frames bring the
    // rest.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(held.size(), 5u);
}

TEST_F(TBBaseTaskTest, TaskMadeWithoutAutoStartRunsNothingUntilStart) {
    std::vector<int> steps;
    auto task = std::make_shared<TBBaseTask>(Frames(1, &steps), false);
    Listen(*task);
    RunFor(0.5f);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(task->Running());
    task->Start();
    Step();
    Step();
    EXPECT_EQ(steps.size(), 2u);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].stopped);
}

TEST_F(TBBaseTaskTest, TaskNeverStartedRaisesNothingAlsoWhenStopped) {
    std::vector<int> steps;
    auto task = std::make_shared<TBBaseTask>(Frames(1, &steps), false);
    Listen(*task);
    // Stop before Start has no run to end, so not even a stopped outcome is raised.
    task->Stop();
    RunFor(0.5f);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(TBBaseTaskTest, DroppedTaskKeepsRunningAndStillTellsItsListeners) {
    std::vector<int> steps;
    // Empty until the listener is called, which tells "never heard" from "heard false".
    std::optional<bool> heard;
    {
        auto task = std::make_shared<TBBaseTask>(Frames(2, &steps));
        task->Finished.Add([&heard](bool stopped) { heard = stopped; });
    }
    // The test's only shared_ptr is gone before the first frame, so the run itself must keep the
    // task alive.
    RunFor(0.1f);
    EXPECT_EQ(steps.size(), 3u);
    ASSERT_TRUE(heard.has_value());
    EXPECT_FALSE(*heard);
}

TEST_F(TBBaseTaskTest, FailingRoutineIsLoggedAndEndsItsTask) {
    auto failing = []() -> engine::Routine {
        // Yields first so that the throw happens on a later resume, not in the routine's first
        // step.
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    };
    auto task = std::make_shared<TBBaseTask>(failing());
    Listen(*task);
    RunFor(0.1f);
    EXPECT_EQ(log().Count(engine::LogType::Exception, "routine failed"), 1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].stopped);
    EXPECT_FALSE(task->Running());
}

TEST_F(TBBaseTaskTest, StateStartAndWaitEndsWithItsWrapper) {
    std::vector<int> steps;
    auto state = TBBaseTaskManager::CreateTask(Frames(2, &steps));
    bool finished = false;
    state->Finished.Add([&finished](bool) { finished = true; });
    bool waited = false;
    // State and flag are passed as parameters because a coroutine copies those into its own frame;
    // the shared_ptr copy keeps the state alive while the routine is suspended.
    auto outer = [](std::shared_ptr<TBBaseTaskManager::TBBaseTaskState> s, bool* done) -> engine::Routine {
        co_await s->StartAndWait();
        *done = true;
    };
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    host->StartCoroutine(outer(state, &waited));
    EXPECT_TRUE(state->Running());
    // The run can also end at the 1 s limit, hence the check of waited afterwards.
    RunUntil([&] { return waited; }, 1.0f);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(finished);
    EXPECT_EQ(steps.size(), 3u);
}

}  // namespace
