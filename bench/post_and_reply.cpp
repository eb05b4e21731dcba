// Handing work back to the main thread: a worker posts small closures and the main thread runs
// them (the hand-back every worker result, web response and framework callback takes), and
// whole post-and-reply round trips through the worker pool; each against the same work through
// the textbook queues (TextbookQueue.h).
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerPool.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "TextbookQueue.h"

namespace {

constexpr int ItemsPerBatch = 1000;

void SetCounters(benchmark::State& state, long allocations, const char* perItem) {
    const auto items = static_cast<double>(state.iterations() * ItemsPerBatch);
    state.SetItemsProcessed(state.iterations() * ItemsPerBatch);
    state.counters[perItem] = benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_item"] = benchmark::Counter(static_cast<double>(allocations) / items);
}

// One batch as frames see it: a pool worker posts the batch, then the main thread's frame runs
// it in one RunPending. Timed per item, post and run together.
void BM_MainThreadHandBack(benchmark::State& state) {
    engine::ScopedMainThreadRunner runner;
    engine::MainThreadRunner* target = runner.get().get();
    engine::WorkerPool pool(1);
    long counter = 0;  // main thread only
    std::atomic<bool> posted{false};
    const auto batch = [&] {
        posted.store(false, std::memory_order_relaxed);
        pool.Post([&] {
            for (int i = 0; i < ItemsPerBatch; ++i) target->Post([&counter] { ++counter; });
            posted.store(true, std::memory_order_release);
        });
        while (!posted.load(std::memory_order_acquire)) std::this_thread::yield();
        runner->RunPending();
    };
    batch();  // warm: the queues grow to the load once
    const long before = bench::AllocationCount();
    for (auto _ : state) batch();
    SetCounters(state, bench::AllocationCount() - before, "ns_per_item");
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_MainThreadHandBack)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One batch of round trips: the main thread posts task-and-reply pairs, workers run the tasks,
// the main thread runs the replies until all have come back.
void BM_PostAndReplyRoundTrip(benchmark::State& state) {
    engine::ScopedMainThreadRunner runner;
    engine::WorkerPool pool(static_cast<int>(state.range(0)));
    std::atomic<long> tasks{0};
    long replies = 0;  // main thread only
    const auto batch = [&] {
        const long goal = replies + ItemsPerBatch;
        for (int i = 0; i < ItemsPerBatch; ++i) {
            pool.PostAndReply([&tasks] { tasks.fetch_add(1, std::memory_order_relaxed); }, [&replies] { ++replies; });
        }
        while (replies < goal) {
            if (runner->RunPending() == 0) std::this_thread::yield();
        }
    };
    batch();
    const long before = bench::AllocationCount();
    for (auto _ : state) batch();
    SetCounters(state, bench::AllocationCount() - before, "ns_per_round_trip");
    benchmark::DoNotOptimize(tasks.load());
}
BENCHMARK(BM_PostAndReplyRoundTrip)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The peers: the same batches through a mutex-guarded main queue and a condition-variable pool.
void BM_TextbookHandBack(benchmark::State& state) {
    bench::TextbookMainQueue main;
    bench::TextbookPool pool(1);
    long counter = 0;
    std::atomic<bool> posted{false};
    const auto batch = [&] {
        posted.store(false, std::memory_order_relaxed);
        pool.Post([&] {
            for (int i = 0; i < ItemsPerBatch; ++i) main.Post([&counter] { ++counter; });
            posted.store(true, std::memory_order_release);
        });
        while (!posted.load(std::memory_order_acquire)) std::this_thread::yield();
        main.RunPending();
    };
    batch();
    const long before = bench::AllocationCount();
    for (auto _ : state) batch();
    SetCounters(state, bench::AllocationCount() - before, "ns_per_item");
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_TextbookHandBack)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TextbookRoundTrip(benchmark::State& state) {
    bench::TextbookMainQueue main;
    bench::TextbookPool pool(static_cast<int>(state.range(0)));
    std::atomic<long> tasks{0};
    long replies = 0;
    const auto batch = [&] {
        const long goal = replies + ItemsPerBatch;
        for (int i = 0; i < ItemsPerBatch; ++i) {
            pool.PostAndReply([&tasks] { tasks.fetch_add(1, std::memory_order_relaxed); }, [&replies] { ++replies; }, main);
        }
        while (replies < goal) {
            if (main.RunPending() == 0) std::this_thread::yield();
        }
    };
    batch();
    const long before = bench::AllocationCount();
    for (auto _ : state) batch();
    SetCounters(state, bench::AllocationCount() - before, "ns_per_round_trip");
    benchmark::DoNotOptimize(tasks.load());
}
BENCHMARK(BM_TextbookRoundTrip)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Against("hand-back against the textbook queue", "BM_MainThreadHandBack/real_time",
                         "BM_TextbookHandBack/real_time", "ns_per_item", "-");
        for (const char* workers : {"1", "4"}) {
            const std::string suffix = std::string("/") + workers + "/real_time";
            const std::string what = std::string("round trip, ") + workers + " worker(s), against the textbook pool";
            reporter.Against(what.c_str(), "BM_PostAndReplyRoundTrip" + suffix, "BM_TextbookRoundTrip" + suffix,
                             "ns_per_round_trip", "-");
        }
    });
}
