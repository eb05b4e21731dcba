// Parsing one module's ".po" language file of 5,000 entries, as the reader's parse thread does,
// against its floor: filling the same table with the same texts, already cut out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"

#include "RatioReporter.h"

namespace {

using TB::Base::TBBaseLanguageFileParser;

// A file shaped like the shipped ones: a header entry, comments, context lines, escapes and
// Chinese texts, every fifth text continued on a second line.
std::string MakeLanguageFile(int entries) {
    std::string text = "# Generated\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        text += "#: TBFramework/TBBase/Source" + n + ".cpp\n";
        if (i % 7 == 0) text += "msgctxt \"popup\"\n";
        text += "msgid \"Source text number " + n + " shown to the player\"\n";
        if (i % 3 == 0) {
            text += "msgstr \"第" + n + "条\\\"提示\\\"\\n请点击这里继续\"\n";
        } else {
            text += "msgstr \"源文本 " + n + " 显示给玩家\"\n";
        }
        if (i % 5 == 0) text += "\"continued on a second line\"\n";
        text += "\n";
    }
    return text;
}

void BM_ParseLanguageFile(benchmark::State& state) {
    const std::string file = MakeLanguageFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TBBaseLanguageFileParser::Table table;
        std::vector<TBBaseLanguageFileParser::Problem> problems;
        TBBaseLanguageFileParser::Parse(file, table, problems);
        if (table.size() != static_cast<size_t>(state.range(0)) || !problems.empty()) {
            state.SkipWithError("the generated file did not parse cleanly");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    bench::PerItem(state, "ns_per_entry", state.range(0));
}
// Target: under 3 ms for 5,000 entries in Release.
BENCHMARK(BM_ParseLanguageFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor: the parse's result copied into a fresh table, entry by entry, as any reader of the
// file must at least do.
void BM_FillTableFloor(benchmark::State& state) {
    TBBaseLanguageFileParser::Table parsed;
    std::vector<TBBaseLanguageFileParser::Problem> problems;
    TBBaseLanguageFileParser::Parse(MakeLanguageFile(static_cast<int>(state.range(0))), parsed, problems);
    const std::vector<std::pair<std::string, std::string>> entries(parsed.begin(), parsed.end());
    for (auto _ : state) {
        TBBaseLanguageFileParser::Table table;
        for (const auto& [key, text] : entries) table.emplace(key, text);
        benchmark::DoNotOptimize(table);
    }
    bench::PerItem(state, "ns_per_entry", state.range(0));
}
BENCHMARK(BM_FillTableFloor)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Ratio("parse", "BM_ParseLanguageFile/", "BM_FillTableFloor/", "5000", "ns_per_entry", "-");
    });
}
