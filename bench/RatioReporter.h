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
        double m = 0, f = 0;
        if (!Pair(measured + n + " " + counter, floor + n + " " + counter, m, f)) return;
        std::printf("  %-6s at %6s: %6.2f ns against %5.2f ns = %4.2fx (target %s)\n", what, n, m, f, m / f, target);
    }

    // "<what>: <measured> ms against <floor> ms = <ratio>x (target <target>)" for whole runs that
    // take milliseconds (benchmark names without an argument).
    void RatioInMs(const char* what, const std::string& measured, const std::string& floor, const std::string& counter,
                   const char* target) const {
        double m = 0, f = 0;
        if (!Pair(measured + " " + counter, floor + " " + counter, m, f)) return;
        std::printf("  %s: %.2f ms against %.2f ms = %4.2fx (target %s)\n", what, m / 1e6, f / 1e6, m / f, target);
    }

    // "<what>: <measured> against <floor> = <ratio>x (target <target>)" for two whole run names
    // (arguments and all) and one counter, each figure in the unit that suits its size.
    void Against(const char* what, const std::string& measured, const std::string& floor, const std::string& counter,
                 const char* target) const {
        double m = 0, f = 0;
        if (!Pair(measured + " " + counter, floor + " " + counter, m, f)) return;
        std::printf("  %s: %s against %s = %4.2fx (target %s)\n", what, Figure(m).c_str(), Figure(f).c_str(), m / f, target);
    }

    // The same for two counters of one run (a whole run name): "<what>: <measured> against
    // <floor> = <ratio>x (target <target>)".
    void Within(const char* what, const std::string& run, const std::string& measured, const std::string& floor,
                const char* target) const {
        double m = 0, f = 0;
        if (!Pair(run + " " + measured, run + " " + floor, m, f)) return;
        std::printf("  %s: %s against %s = %4.2fx (target %s)\n", what, Figure(m).c_str(), Figure(f).c_str(), m / f, target);
    }

    // "<what>: <figure> (target <target>)" for one counter of a run that has no floor of its own.
    void Longest(const char* what, const std::string& run, const std::string& counter, const char* target) const {
        const auto it = _figures.find(run + " " + counter);
        if (it == _figures.end()) return;
        std::printf("  %s: %s (target %s)\n", what, Figure(it->second).c_str(), target);
    }

    // How the cost per item grows from a small load to a large one (whole run names and counter).
    void Growth(const char* what, const std::string& small, const char* smallLoad, const std::string& large,
                const char* largeLoad) const {
        double l = 0, s = 0;
        if (!Pair(large, small, l, s)) return;
        std::printf("  %-6s %s at %s, %s at %s = %4.2fx\n", what, Figure(s).c_str(), smallLoad, Figure(l).c_str(), largeLoad, l / s);
    }

private:
    // Nanoseconds as ns, µs or ms, whichever keeps them short.
    static std::string Figure(double ns) {
        char text[32];
        if (ns < 1e3) {
            std::snprintf(text, sizeof text, "%.2f ns", ns);
        } else if (ns < 1e6) {
            std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
        } else {
            std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
        }
        return text;
    }

    bool Pair(const std::string& measured, const std::string& floor, double& m, double& f) const {
        const auto mi = _figures.find(measured);
        const auto fi = _figures.find(floor);
        if (mi == _figures.end() || fi == _figures.end() || fi->second <= 0) return false;
        m = mi->second;
        f = fi->second;
        return true;
    }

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
