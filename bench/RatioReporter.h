#pragma once
// Figures against floors measured in the same run: a benchmark publishes its cost per item with
// PerItem ("ns_per_<item>"), and after the console table the reporter prints one benchmark's
// figure against another's, so a reader sees ratios rather than machine-dependent times.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Publishes the seconds per item (an inverted rate) under `name`, which starts "ns_per_".
inline void PerItem(benchmark::State& state, const char* name, int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const auto& run : reports) {
            // With --benchmark_repetitions the median stands for the runs.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            for (const auto& [name, counter] : run.counters) {
                // The inverted rates hold seconds per item.
                if (name.rfind("ns_per_", 0) == 0) _figures[run.run_name.str() + " " + name] = counter.value * 1e9;
            }
        }
    }

    // "<what> at <n>: <measured> ns against <floor> ns = <ratio>x (target <target>)" for the runs
    // "<measured><n>" and "<floor><n>" (benchmark names up to their argument).
    void Ratio(const char* what, const std::string& measured, const std::string& floor, const char* n,
               const std::string& counter, const char* target) const {
        const auto m = _figures.find(measured + n + " " + counter);
        const auto f = _figures.find(floor + n + " " + counter);
        if (m == _figures.end() || f == _figures.end() || f->second <= 0) return;
        std::printf("  %-6s at %6s: %6.2f ns against %5.2f ns = %4.2fx (target %s)\n", what, n, m->second, f->second,
                    m->second / f->second, target);
    }

    // How the cost per item grows from a small load to a large one (whole run names and counter).
    void Growth(const char* what, const std::string& small, const char* smallLoad, const std::string& large,
                const char* largeLoad) const {
        const auto s = _figures.find(small);
        const auto l = _figures.find(large);
        if (s == _figures.end() || l == _figures.end() || s->second <= 0) return;
        std::printf("  %-6s %.1f ns at %s, %.1f ns at %s = %4.2fx\n", what, s->second, smallLoad, l->second, largeLoad,
                    l->second / s->second);
    }

private:
    std::map<std::string, double> _figures;
};

// The usual main of a benchmark with floors: runs them all, then `printRatios(reporter)`.
template <class PrintRatios>
int RunWithRatios(int argc, char** argv, PrintRatios printRatios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios against the floors of this run:\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
