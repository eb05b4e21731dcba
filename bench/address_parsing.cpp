// Splitting long queries and resolving long dotted paths. Both must stay linear: the time per
// byte at 64,000 pairs (or segments) should match the time per byte at 4,000, and each is
// measured beside its floor, a plain pass that only finds the separators.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "RatioReporter.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "engine/text/Uri.h"

namespace {

using TB::Base::TBWebRequestUtils;

std::string Query(int pairs) {
    std::string url = "https://backend.quillora.invalid/?";
    for (int i = 0; i < pairs; ++i) url += (i ? "&key" : "key") + std::to_string(i) + "=value" + std::to_string(i);
    return url;
}

std::string DottedPath(int segments) {
    std::string url = "https://cdn.quillora.invalid";
    for (int i = 0; i < segments; ++i) url += i % 3 == 2 ? "/.." : (i % 3 == 1 ? "/./seg" : "/seg");
    return url;
}

void BM_SplitQuery(benchmark::State& state) {
    const std::string url = Query(static_cast<int>(state.range(0)));
    const engine::Uri address = *engine::Uri::Parse(url);
    for (auto _ : state) {
        auto parameters = TBWebRequestUtils::GetUrlParameters(address);
        if (!parameters || parameters->size() != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("the query did not split");
            break;
        }
        benchmark::DoNotOptimize(parameters);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(url.size()));
    bench::PerItem(state, "ns_per_byte", static_cast<int64_t>(url.size()));
}
BENCHMARK(BM_SplitQuery)->Arg(4000)->Arg(64000)->Unit(benchmark::kMillisecond);

void BM_ParseDottedPath(benchmark::State& state) {
    const std::string url = DottedPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto uri = engine::Uri::Parse(url);
        benchmark::DoNotOptimize(uri);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(url.size()));
    bench::PerItem(state, "ns_per_byte", static_cast<int64_t>(url.size()));
}
BENCHMARK(BM_ParseDottedPath)->Arg(4000)->Arg(64000)->Unit(benchmark::kMillisecond);

// The floor: one pass that counts the separators of the same texts.
void BM_FloorCountSeparators(benchmark::State& state) {
    const std::string text = Query(static_cast<int>(state.range(0))) + DottedPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::count_if(text.begin(), text.end(), [](char c) { return c == '&' || c == '/'; }));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    bench::PerItem(state, "ns_per_byte", static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FloorCountSeparators)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Ratio("split", "BM_SplitQuery/", "BM_FloorCountSeparators/", "64000", "ns_per_byte", "none set");
        reporter.Ratio("dotted", "BM_ParseDottedPath/", "BM_FloorCountSeparators/", "64000", "ns_per_byte", "none set");
        // Linear: the same cost per byte at sixteen times the length.
        reporter.Growth("split", "BM_SplitQuery/4000 ns_per_byte", "4,000 pairs", "BM_SplitQuery/64000 ns_per_byte", "64,000");
        reporter.Growth("dotted", "BM_ParseDottedPath/4000 ns_per_byte", "4,000 segments", "BM_ParseDottedPath/64000 ns_per_byte",
                        "64,000");
    });
}
