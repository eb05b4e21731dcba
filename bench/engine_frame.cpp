// One frame of a busy scene: many behaviours with an Update and many routines waiting a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include "AllocationCounter.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Host : public engine::Behaviour {};

engine::Routine WaitOneFrameForever(int* resumes) {
    while (true) {
        ++*resumes;
        co_await engine::NextFrame();
    }
}

void BM_BehaviourUpdate(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    runtime.Step(1.0f / 60.0f);  // Start runs once
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BehaviourUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < count; ++i) host->StartCoroutine(WaitOneFrameForever(&resumes));
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole frame of the target scene: 10,000 updates and 1,000 routine resumptions.
void BM_Frame(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(WaitOneFrameForever(&resumes));
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    const long before = bench::AllocationCount();
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
