// One frame of a busy scene, against floors measured in the same run: behaviour updates against
// one virtual call per packed object (from 1,000 to 1,000,000 objects), routine resumptions
// against a bare handle.resume() loop.
// The ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// No per-frame method: never visited in the update phases.
class Idle : public engine::Behaviour {};

class Host : public engine::Behaviour {};

engine::Routine WaitOneFrameForever(int* resumes) {
    while (true) {
        ++*resumes;
        co_await engine::NextFrame();
    }
}

using bench::PerItem;

// --- Floors ------------------------------------------------------------------------------------

}  // namespace

namespace bench_floor {
struct Base {
    virtual ~Base() = default;
    virtual void Update() = 0;
};
struct Counter : Base {
    int ticks = 0;
    void Update() override;
};
void Counter::Update() { ++ticks; }
// The same counter in 64 bytes: what the update pass would cost if behaviours carried their
// state in the object (a behaviour with one int is 16 bytes, as the plain counter is).
struct WideCounter : Base {
    int ticks = 0;
    char rest[64 - sizeof(void*) - sizeof(int)] = {};
    void Update() override;
};
void WideCounter::Update() { ++ticks; }
}  // namespace bench_floor

namespace {

// The engine's update loop cannot see its behaviours' types, so it makes a true indirect call;
// the floor must too, instead of the guessed direct call g++ would put in its place.
#pragma GCC push_options
#pragma GCC optimize("no-devirtualize-speculatively")
template <class Counter>
void PackedVirtualCalls(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Counter> objects(count);
    std::vector<bench_floor::Base*> calls;
    for (auto& object : objects) calls.push_back(&object);
    for (auto _ : state) {
        for (auto* object : calls) object->Update();
        benchmark::ClobberMemory();
    }
    PerItem(state, "ns_per_update", static_cast<int64_t>(count));
}
void BM_VirtualCallFloor(benchmark::State& state) { PackedVirtualCalls<bench_floor::Counter>(state); }
void BM_VirtualCallFloorWide(benchmark::State& state) { PackedVirtualCalls<bench_floor::WideCounter>(state); }
#pragma GCC pop_options
BENCHMARK(BM_VirtualCallFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualCallFloorWide)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine SuspendForever(int* resumes) {
    while (true) {
        ++*resumes;
        co_await std::suspend_always{};
    }
}

void BM_ResumeFloor(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    int resumes = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (size_t i = 0; i < count; ++i) handles.push_back(SuspendForever(&resumes).handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    PerItem(state, "ns_per_resume", static_cast<int64_t>(count));
}
BENCHMARK(BM_ResumeFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// --- The engine ----------------------------------------------------------------------------------

// Steps frames, counting the heap allocations of the timed frames.
void StepFrames(benchmark::State& state, engine::Runtime& runtime) {
    runtime.Step(Frame);
    runtime.Step(Frame);  // Start has run and every list has grown to the load
    const long before = bench::AllocationCount();
    for (auto _ : state) runtime.Step(Frame);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// Each behaviour on its own object, as scenes have them; a tenth of the objects carry a second
// behaviour without Update, which the update phase should not visit.
void BM_BehaviourUpdate(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Ticker");
        go->AddComponent<Ticker>();
        if (i % 10 == 0) go->AddComponent<Idle>();
    }
    StepFrames(state, runtime);
    PerItem(state, "ns_per_update", count);
}
BENCHMARK(BM_BehaviourUpdate)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < count; ++i) host->StartCoroutine(WaitOneFrameForever(&resumes));
    StepFrames(state, runtime);
    PerItem(state, "ns_per_resume", count);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting many routines on one component: each start must cost the same however many run.
void BM_StartRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>();
        auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
        int resumes = 0;
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) host->StartCoroutine(WaitOneFrameForever(&resumes));
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    PerItem(state, "ns_per_start", count);
}
BENCHMARK(BM_StartRoutines)->Arg(1000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The whole frame of the target scene: 10,000 updates and 1,000 routine resumptions.
void BM_Frame(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(WaitOneFrameForever(&resumes));
    StepFrames(state, runtime);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        for (const auto& [n, target] : {std::pair{"1000", "-"}, std::pair{"10000", "2x"}, std::pair{"100000", "3x"},
                                        std::pair{"1000000", "1.2x"}})
            reporter.Ratio("update", "BM_BehaviourUpdate/", "BM_VirtualCallFloor/", n, "ns_per_update", target);
        // The same against 64-byte objects: how much of the pass is memory once objects grow.
        for (const std::string n : {"1000", "100000", "1000000"})
            reporter.Against(("update at " + n + " against 64-byte objects").c_str(), "BM_BehaviourUpdate/" + n,
                             "BM_VirtualCallFloorWide/" + n, "ns_per_update", "-");
        for (const char* n : {"1000", "10000"})
            reporter.Ratio("resume", "BM_RoutineResume/", "BM_ResumeFloor/", n, "ns_per_resume", "2x");
        reporter.Growth("start per routine:", "BM_StartRoutines/1000/iterations:3 ns_per_start", "1000",
                        "BM_StartRoutines/100000/iterations:3 ns_per_start", "100000");
    });
}
