// One frame of the thread manager draining its main-thread queues, against the same callbacks
// through the textbook main-thread queue (TextbookQueue.h).
#include <benchmark/benchmark.h>

#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "TextbookQueue.h"

namespace {

using TB::Base::TBBaseThreadManager;

constexpr int CallbacksPerFrame = 1000;

// Queues the frame's callbacks (untimed), then times the frame that runs them.
template <class Queue>
void DrainFrames(benchmark::State& state, Queue queue) {
    engine::StaticState::ResetAll();  // each run is a fresh world with a fresh manager
    engine::Runtime runtime;
    TBBaseThreadManager::Initialize();
    long counter = 0;
    queue(&counter);
    runtime.Step(1.0f / 60.0f);  // warm: the batch lists grow to the load once
    long frameAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        queue(&counter);
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        runtime.Step(1.0f / 60.0f);
        state.PauseTiming();
        frameAllocations += bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * CallbacksPerFrame);
    state.counters["ns_per_callback"] = benchmark::Counter(static_cast<double>(state.iterations() * CallbacksPerFrame),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(state.iterations()));
}

void BM_QueueDrain(benchmark::State& state) {
    DrainFrames(state, [](long* counter) {
        for (int i = 0; i < CallbacksPerFrame; ++i) TBBaseThreadManager::QueueOnMainThread([counter] { ++*counter; });
    });
}
BENCHMARK(BM_QueueDrain)->Unit(benchmark::kMicrosecond);

void BM_DelayedDrain(benchmark::State& state) {
    DrainFrames(state, [](long* counter) {
        for (int i = 0; i < CallbacksPerFrame; ++i) TBBaseThreadManager::QueueOnMainThread([counter] { ++*counter; }, -1.0f);
    });
}
BENCHMARK(BM_DelayedDrain)->Unit(benchmark::kMicrosecond);

// The peer: the frame's callbacks queued (untimed) and run from a mutex-guarded queue.
void BM_TextbookDrain(benchmark::State& state) {
    bench::TextbookMainQueue queue;
    long counter = 0;
    const auto fill = [&] {
        for (int i = 0; i < CallbacksPerFrame; ++i) queue.Post([&counter] { ++counter; });
    };
    fill();
    queue.RunPending();
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        queue.RunPending();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * CallbacksPerFrame);
    state.counters["ns_per_callback"] = benchmark::Counter(static_cast<double>(state.iterations() * CallbacksPerFrame),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextbookDrain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // The manager's figure holds a whole frame (its phases and modules) beside the callbacks.
        reporter.Against("drain against the textbook queue", "BM_QueueDrain", "BM_TextbookDrain", "ns_per_callback", "-");
        reporter.Against("delayed drain against the textbook queue", "BM_DelayedDrain", "BM_TextbookDrain",
                         "ns_per_callback", "-");
    });
}
