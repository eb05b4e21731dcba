// The framework's own tweens: a frame in which many targets each run one motion. The motions
// must step without allocating; the floor is the same frame with the targets standing still.
#include <benchmark/benchmark.h>

#include <vector>

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::vector<engine::Transform*> MakeTargets(int count) {
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < count; ++i) targets.push_back(engine::GameObject::Create("Target")->transform());
    return targets;
}

void Report(benchmark::State& state, int count, long allocationsBefore) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_target"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void BM_FrameWithStillTargets(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    MakeTargets(count);
    runtime.Step(Frame);
    const long before = bench::AllocationCount();
    for (auto _ : state) runtime.Step(Frame);
    Report(state, count, before);
}
BENCHMARK(BM_FrameWithStillTargets)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithMovingTargets(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (auto* target : MakeTargets(count)) {
        // Long enough never to end while measured; an ease that does real work each step.
        TBCommon::TBTweenTransform::TBMoveLocal(target, engine::Vector3(100, 50, 0), 1.0e6f, TBCommon::TBTweenEaseType::ElasticInOut);
    }
    runtime.Step(Frame);
    runtime.Step(Frame);
    const long before = bench::AllocationCount();
    for (auto _ : state) runtime.Step(Frame);
    Report(state, count, before);
}
BENCHMARK(BM_FrameWithMovingTargets)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Ratio("moving", "BM_FrameWithMovingTargets/", "BM_FrameWithStillTargets/", "1000", "ns_per_target", "none set");
    });
}
