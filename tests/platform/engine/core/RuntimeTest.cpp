#include "engine/core/Runtime.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using ::testing::ElementsAre;

namespace {

class RuntimeTest : public engine::testing::EngineTest {};

TEST_F(RuntimeTest, TimeAdvancesScaledAndUnscaled) {
    engine::Time::SetTimeScale(0.5f);
    RunFor(1.0f, 10.0f);
    EXPECT_EQ(engine::Time::frameCount(), 10);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0f, 1e-5);
    engine::Time::SetTimeScale(0.0f);
    Step(5.0f);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 6.0f, 1e-5);
}

TEST_F(RuntimeTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            runtime().Post([&, i] {
                order.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    worker.join();
    runtime().Post([] { throw std::runtime_error("posted work failed"); });
    runtime().Post([&] { order.push_back(9); });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 9));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "posted work failed"));
}

class Notified : public engine::Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(RuntimeTest, ApplicationNotificationsReachEnabledBehaviours) {
    auto* on = engine::GameObject::Create("On")->AddComponent<Notified>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<Notified>();
    off->SetEnabled(false);
    runtime().SendApplicationPause(true);
    runtime().SendApplicationFocus(false);
    runtime().SendApplicationQuit();
    EXPECT_THAT(on->seen, ElementsAre("pause", "blur", "quit"));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(engine::Application::isPaused());
}

class PhaseProbe : public engine::Behaviour {
public:
    std::vector<std::string>* trace = nullptr;
    int fixedSteps = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        if (trace) trace->push_back("FixedUpdate");
    }
    void Update() override {
        if (trace) trace->push_back("Update");
    }
    void LateUpdate() override {
        if (trace) trace->push_back("LateUpdate");
    }
};

TEST_F(RuntimeTest, PhasesRunInTheirDocumentedOrder) {
    std::vector<std::string> trace;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PhaseProbe>();
    probe->trace = &trace;
    for (int phase = engine::FramePhaseCount - 1; phase >= 0; --phase) {
        const auto p = static_cast<engine::FramePhase>(phase);
        runtime().AddPhaseWork(p, [&trace, p] { trace.push_back(std::string("work:") + engine::ToString(p)); });
    }
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    Step(1.0f / 60.0f);  // Start runs in this frame
    trace.clear();
    Step(1.0f / 60.0f);
    EXPECT_THAT(trace, ElementsAre("work:SceneLoads", "work:MainThread", "work:Input", "FixedUpdate",
                                   "work:FixedUpdate", "Update", "work:Update", "work:Routines", "LateUpdate",
                                   "work:LateUpdate", "work:UI", "work:Tweens", "work:Audio", "work:EndOfFrame",
                                   "work:Destroy", "work:Render"));
}

TEST_F(RuntimeTest, FixedStepsPerSecondHoldAtAnyFrameRate) {
    for (const float fps : {30.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        auto* probe = engine::GameObject::Create("Probe")->AddComponent<PhaseProbe>();
        Step(0.0f);  // Start
        probe->fixedSteps = 0;
        RunFor(2.0f, fps);
        // 50 steps a second at the default 0.02 s step.
        EXPECT_NEAR(probe->fixedSteps, 100, 1);
        engine::DestroyImmediate(probe->gameObject());
    }
    // A fixed step sees the fixed delta as its delta time.
    float seen = 0;
    runtime().AddPhaseWork(engine::FramePhase::FixedUpdate, [&seen] { seen = engine::Time::deltaTime(); });
    Step(0.1f);
    EXPECT_FLOAT_EQ(seen, 0.02f);
    EXPECT_EQ(runtime().fixedStepsThisFrame(), 5);
}

TEST_F(RuntimeTest, PhaseWorkRemovedWhileItsPhaseRunsStopsFromTheNextFrame) {
    int a = 0, b = 0;
    engine::PhaseWorkId second;
    const auto first = runtime().AddPhaseWork(engine::FramePhase::Tweens, [&] {
        ++a;
        runtime().RemovePhaseWork(second);
    });
    second = runtime().AddPhaseWork(engine::FramePhase::Tweens, [&] { ++b; });
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // removed before its turn came
    runtime().RemovePhaseWork(first);
    runtime().RemovePhaseWork(first);  // stale: nothing
    Step();
    EXPECT_EQ(a, 1);
}

}  // namespace

namespace {

// The app's loop in stepped mode: each frame steps the fixed delta, back to back, until the first
// limit or stop; the pace rule is asked once a frame, after it.
struct SteppedLoopCase {
    const char* name;
    int maxFrames;
    double maxSeconds;
    int stopAtFrame;  // shouldStop answers true once this many frames ran; -1 never
    bool quit;        // Application::Quit before the loop
    int frames;       // frames the loop runs
};

class SteppedLoopTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<SteppedLoopCase> {};

TEST_P(SteppedLoopTest, StepsTheFixedDeltaUntilTheFirstLimitOrStop) {
    const SteppedLoopCase& c = GetParam();
    if (c.quit) engine::Application::Quit();
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.steppedDelta = 0.25f;
    loop.maxFrames = c.maxFrames;
    loop.maxSeconds = c.maxSeconds;
    loop.shouldStop = [&c] { return c.stopAtFrame >= 0 && engine::Time::frameCount() >= c.stopAtFrame; };
    int paceAsked = 0;
    loop.keepRealTimePace = [&paceAsked] {
        ++paceAsked;
        return false;
    };
    EXPECT_EQ(runtime().RunLoop(loop), c.frames);
    EXPECT_EQ(engine::Time::frameCount(), c.frames);
    EXPECT_EQ(paceAsked, c.frames);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.25f * static_cast<float>(c.frames));
}

INSTANTIATE_TEST_SUITE_P(Limits, SteppedLoopTest,
                         ::testing::Values(SteppedLoopCase{"Frames", 3, -1, -1, false, 3},
                                           SteppedLoopCase{"SecondsOfSteppedTime", -1, 1.0, -1, false, 4},
                                           SteppedLoopCase{"FramesBeforeSeconds", 2, 1.0, -1, false, 2},
                                           SteppedLoopCase{"ShouldStop", -1, -1, 5, false, 5},
                                           SteppedLoopCase{"QuitRequested", 10, -1, -1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the pace rule holds, a stepped frame lasts at least its delta of real time.
TEST_F(RuntimeTest, SteppedLoopKeepsRealTimePaceWhileAskedTo) {
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.steppedDelta = 0.02f;
    loop.maxFrames = 3;
    loop.keepRealTimePace = [] { return engine::Time::frameCount() >= 2; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runtime().RunLoop(loop), 3);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

// A stepped frame waits while the hold rule holds (work on other threads), each wait up to the
// limit on its own: a long run's many waits never use up a budget. Work that outlasts a whole wait
// never ends, and the run no longer waits for it.
TEST_F(RuntimeTest, SteppedLoopHoldsEachFrameUpToTheLimitOfOneWait) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    Clock::time_point clock{std::chrono::hours(1)};
    std::map<int, milliseconds> waited;  // by the frame just stepped
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.maxFrames = 5;
    loop.holdLimit = milliseconds(10);
    loop.now = [&] { return clock; };
    loop.sleepUntil = [&](Clock::time_point until) {
        waited[engine::Time::frameCount()] += std::chrono::duration_cast<milliseconds>(until - clock);
        clock = until;
    };
    Clock::time_point busyUntil = clock;
    loop.holdNextFrame = [&] {
        const int frame = engine::Time::frameCount();
        if (frame == 1 || frame == 2) {
            if (busyUntil <= clock && waited[frame] == milliseconds(0)) busyUntil = clock + milliseconds(8);
            return clock < busyUntil;  // 8 ms of work after each
        }
        return frame >= 3;  // never ends
    };
    EXPECT_EQ(runtime().RunLoop(loop), 5);
    EXPECT_EQ(waited[1], milliseconds(8));
    EXPECT_EQ(waited[2], milliseconds(8)) << "the first wait's time is not taken from the second";
    EXPECT_EQ(waited[3], milliseconds(10));
    EXPECT_EQ(waited[4], milliseconds(0));
    EXPECT_EQ(waited[5], milliseconds(0));
}

TEST_F(RuntimeTest, RealTimeLoopRunsItsFramesAndStopsWhenAsked) {
    engine::Application::SetTargetFrameRate(1000);
    engine::Runtime::LoopOptions loop;
    loop.maxFrames = 3;
    EXPECT_EQ(runtime().RunLoop(loop), 3);
    loop.maxFrames = -1;
    loop.shouldStop = [] { return engine::Time::frameCount() >= 5; };
    EXPECT_EQ(runtime().RunLoop(loop), 2);
}

// A frame is held to its length only when another follows: a run that ends with its last frame
// or a quit request ends at once, not a frame's length later (here a whole second).
TEST_F(RuntimeTest, RealTimeLoopIsNotHeldAfterItsLastFrame) {
    engine::Application::SetTargetFrameRate(1);
    engine::Runtime::LoopOptions loop;
    loop.maxFrames = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runtime().RunLoop(loop), 1);
    loop.maxFrames = -1;
    runtime().AddPhaseWork(engine::FramePhase::Update, [] { engine::Application::Quit(); });
    EXPECT_EQ(runtime().RunLoop(loop), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// The real-time loop on a clock driven by hand: each frame costs 1 ms, frame 300 costs 50 ms,
// and every wait wakes 0.3 ms late, as a real sleep does. Frames begin on the grid of 60 a
// second from the start, however late each wake-up; the slow frame is followed at once and the
// grid starts afresh from its end, one frame's length apart, rather than racing through the
// frames it missed.
TEST_F(RuntimeTest, RealTimeLoopKeepsItsDeadlinesWithoutDriftAndResynchronisesAfterAStall) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::microseconds;
    constexpr int Frames = 600, Slow = 300;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const auto oversleep = microseconds(300);
    Clock::time_point clock{std::chrono::hours(1)};
    const Clock::time_point start = clock;
    std::vector<Clock::time_point> began;
    runtime().AddPhaseWork(engine::FramePhase::Input, [&] { began.push_back(clock); });
    runtime().AddPhaseWork(engine::FramePhase::Render, [&] {
        clock += engine::Time::frameCount() == Slow + 1 ? std::chrono::milliseconds(50) : std::chrono::milliseconds(1);
    });
    engine::Runtime::LoopOptions loop;
    loop.maxFrames = Frames;
    loop.now = [&] { return clock; };
    loop.sleepUntil = [&](Clock::time_point until) {
        ASSERT_GT(until, clock) << "a wait for a time already past";
        clock = until + oversleep;
    };
    ASSERT_EQ(runtime().RunLoop(loop), Frames);
    ASSERT_EQ(began.size(), static_cast<size_t>(Frames));

    for (int k = 1; k <= Slow; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(began[k] - start, k * frameLength + oversleep);
    }
    const auto stallEnd = began[Slow] + std::chrono::milliseconds(50);
    EXPECT_EQ(began[Slow + 1], stallEnd) << "the frame after the stall waits for nothing";
    for (int k = Slow + 2; k < Frames; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(began[k] - stallEnd, (k - Slow - 1) * frameLength + oversleep);
    }
}

// A frame that ends past its successor's deadline, but by less than a frame, is followed at once
// and the grid holds: the next frame after it is back on time.
TEST_F(RuntimeTest, RealTimeLoopCatchesUpAFrameThatIsLateByLessThanAFrame) {
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point clock{std::chrono::hours(1)};
    const Clock::time_point start = clock;
    std::vector<Clock::time_point> began;
    runtime().AddPhaseWork(engine::FramePhase::Input, [&] { began.push_back(clock); });
    runtime().AddPhaseWork(engine::FramePhase::Render, [&] {
        clock += engine::Time::frameCount() == 2 ? std::chrono::milliseconds(20) : std::chrono::milliseconds(1);
    });
    engine::Runtime::LoopOptions loop;
    loop.maxFrames = 5;
    loop.now = [&] { return clock; };
    loop.sleepUntil = [&](Clock::time_point until) { clock = until; };
    ASSERT_EQ(runtime().RunLoop(loop), 5);
    EXPECT_EQ(began[1] - start, frameLength);
    EXPECT_EQ(began[2] - start, frameLength + std::chrono::milliseconds(20)) << "at once after the late frame";
    EXPECT_EQ(began[3] - start, 3 * frameLength);
    EXPECT_EQ(began[4] - start, 4 * frameLength);
}

}  // namespace

// Work that can wait for the first picture waits for the loop's second frame, in the order it
// was asked; outside a loop's first frame it runs at once.
TEST_F(RuntimeTest, WorkAfterTheFirstFrameWaitsForTheSecondFrameOfTheLoop) {
    std::vector<std::string> ran;
    runtime().AddPhaseWork(engine::FramePhase::Update, [&] {
        if (engine::Time::frameCount() != 1) return;
        runtime().AfterFirstFrame([&] { ran.push_back("first, frame " + std::to_string(engine::Time::frameCount())); });
        runtime().AfterFirstFrame([&] { ran.push_back("second"); });
        ran.push_back("drawing frame 1");
    });
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.maxFrames = 1;
    EXPECT_EQ(runtime().RunLoop(loop), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"drawing frame 1"}));  // a one-frame run never pays for it
    EXPECT_TRUE(runtime().holdingFirstFrame());
    EXPECT_EQ(runtime().RunLoop(loop), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"drawing frame 1", "first, frame 1", "second"}));
    EXPECT_FALSE(runtime().holdingFirstFrame());
    runtime().AfterFirstFrame([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");
}

// A runtime stepped by hand (tests, tools) never holds work back.
TEST_F(RuntimeTest, WorkAfterTheFirstFrameRunsAtOnceWithoutALoop) {
    bool ran = false;
    runtime().Step(0.1f);
    runtime().AfterFirstFrame([&] { ran = true; });
    EXPECT_TRUE(ran);
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.maxFrames = 1;
    runtime().RunLoop(loop);  // a loop after frames already run holds nothing either
    EXPECT_FALSE(runtime().holdingFirstFrame());
}
