// The character dictionary at full size: every character of the stroke package with its pinyin
// and words. Loading it (read, parse, tables), looking characters up by text, id and pinyin,
// and picking distractors. The floor of each lookup is a plain hash lookup of the same key in
// the same run. Reads the full content written by `scripts/content --full --out
// build/content-full/Resources` (or $QUILLORA_FULL_CONTENT, a folder holding Resources/); without
// it, a synthetic dictionary of the same size stands in and the run says so.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "RatioReporter.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/data/PinyinUtils.h"
#include "app/data/VowelToneEncodeTable.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Utf.h"

#include "TempFolder.h"

namespace {

using TB::QL::Character;
using TB::QL::CharacterDictionary;

// Makes 9500 characters, 19000 words and a vowel table as the app's own records and writes them as
// JSON at the relative paths the full content uses, so loading needs no second route. The path is
// returned by value, but the folder behind it lives until the static is destroyed at exit.
std::filesystem::path SyntheticContent() {
    // Written once for the process, removed when it exits.
    static const bench::TempFolder folder("quillora-bench-dictionary");
    const auto& root = folder.path();
    CharacterDictionary dictionary;
    // The tone number follows its vowel after a dash, as in "re-2n"; the vowel table's keys below
    // are put together in the same way.
    const char* syllables[] = {"ma-1", "re-2n", "shui-3", "da-4", "zho-1ng", "guo-2", "xue-2", "sha-1n", "ko-3u", "yue-4"};
    // Ids start at 1 and the vector at 0, so id n sits at index n - 1. The names run from U+4E01
    // to U+731C without a repeat. The number put after the syllable keeps the spellings apart: id
    // 1 gives "re-2n0", id 10 "ma-11" and id 11 "re-2n1".
    for (int id = 1; id <= 9500; ++id) {
        std::string name = engine::Utf::FromCodePoint(static_cast<char32_t>(0x4E00 + id));
        dictionary.characters.emplace_back(id, name, name, std::string(syllables[id % 10]) + std::to_string(id / 10),
                                           1 + id % 20, name, std::vector<int32_t>{id, id + 1}, std::vector<int32_t>{});
    }
    for (int id = 1; id <= 19000; ++id) {
        TB::QL::Word word;
        word.ID = id;
        // The remainders keep both indexes within 0 to 9499. Word 1 joins the entries at 1 and 7,
        // word 9500 takes entry 0 twice. Word 9501 lands on 1 and 7 again, so each name occurs
        // under exactly two word IDs.
        word.WordName = dictionary.characters[static_cast<size_t>(id % 9500)].CharacterName +
                        dictionary.characters[static_cast<size_t>((id * 7) % 9500)].CharacterName;
        dictionary.words.push_back(word);
    }
    TB::QL::VowelToneEncodeTable table;
    // The three arrays are read in step, with the length of the first as the bound, so the other
    // two must be at least as long. Each entry pairs vowel, dash and tone number with the marked
    // vowel.
    for (size_t i = 0; i < TB::QL::PinyinUtils::VowelWitdhToneArr.size(); ++i) {
        table.vowelWithTone.push_back({std::string(TB::QL::PinyinUtils::VowelWitdhoutToneArr[i]) + "-" +
                                           std::to_string(TB::QL::PinyinUtils::ToneArr[i]),
                                       std::string(TB::QL::PinyinUtils::VowelWitdhToneArr[i])});
    }
    engine::AtomicFile::Write(root / "Resources/CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
    engine::AtomicFile::Write(root / "Resources/CharacterAssets/VowelToneEncodeTable.json", engine::Json::ToJson(table));
    return root;
}

const std::filesystem::path& ContentPath() {
    // The choice is made on the first call and kept, so the message is printed once and every
    // world reads the same folder.
    static const std::filesystem::path path = [] {
        std::filesystem::path full = std::getenv("QUILLORA_FULL_CONTENT") ? std::getenv("QUILLORA_FULL_CONTENT")
                                                                           : std::string(QUILLORA_SOURCE_DIR) + "/build/content-full";
        // Only the dictionary file decides; the vowel table beside it is not looked for.
        if (std::filesystem::exists(full / "Resources/CharacterAssets/CharacterDictionary.json")) {
            std::fprintf(stderr, "dictionary: the full content in %s\n", full.c_str());
            return full;
        }
        std::fprintf(stderr, "dictionary: no full content at %s; a synthetic dictionary of the same size stands in\n",
                     full.c_str());
        return SyntheticContent();
    }();
    return path;
}

// A world on the content, with the dictionary built.
struct World {
    // The order matters: old static state is cleared first, then the runtime is made with the
    // content path, and only then is the dictionary asked for. The key lists are filled here so
    // that collecting names and marking pinyin stay out of the timed loops.
    World() {
        engine::StaticState::ResetAll();
        engine::RuntimeOptions options;
        options.contentPath = ContentPath();
        options.dataPath = data.path();
        runtime = std::make_unique<engine::Runtime>(options);
        for (const auto* c : CharacterDictionary::Instance().AllCharacters()) {
            characters.push_back(c);
            // Radicals are left out of the names only; the characters and marked lists hold every
            // entry, so their indexes match each other but not those of the names.
            if (CharacterDictionary::IsNotRadical(c->ID)) names.push_back(c->CharacterName);
            marked.push_back(c->PinyinWithTone());
        }
    }
    // Members are destroyed after this body, so without the explicit reset the runtime would still
    // be alive while the static state is cleared.
    ~World() {
        runtime.reset();
        engine::StaticState::ResetAll();
    }
    // Declared before the runtime, so the folder is removed after the runtime has gone.
    const bench::TempFolder data{"quillora-bench-dictionary-data"};
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<const Character*> characters;
    std::vector<std::string> names;
    std::vector<std::string> marked;
};

// Times a whole load into a holder of its own, apart from the instance the world has already
// built. Freeing the records and tables at the end of each pass is counted too.
void BM_LoadDictionary(benchmark::State& state) {
    World world;
    std::size_t count = 0;
    for (auto _ : state) {
        auto assets = CharacterDictionary::LoadAssets();
        TB::QL::CharacterDictionaryHolder holder(std::move(assets->characters), std::move(assets->words));
        holder.InitializeImmediately();
        count = holder.AllCharacters().size() + holder.AllWords().size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["characters"] = static_cast<double>(world.characters.size());
    state.counters["entries"] = static_cast<double>(count);
    bench::PerItem(state, "ns_per_load", 1);
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

// The two halves of a load: the asset read into records (file, JSON document, records), and the
// lookup tables built from them.
void BM_LoadDictionaryAsset(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        auto assets = CharacterDictionary::LoadAssets();
        benchmark::DoNotOptimize(assets->characters.data());
    }
}
BENCHMARK(BM_LoadDictionaryAsset)->Unit(benchmark::kMillisecond);

void BM_BuildDictionaryTables(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // The read is kept off the clock, since the tables are built from freshly moved records in
        // each pass.
        state.PauseTiming();
        auto assets = CharacterDictionary::LoadAssets();
        TB::QL::CharacterDictionaryHolder holder(std::move(assets->characters), std::move(assets->words));
        state.ResumeTiming();
        holder.InitializeImmediately();
        benchmark::DoNotOptimize(holder.AllCharacters().data());
    }
}
BENCHMARK(BM_BuildDictionaryTables)->Unit(benchmark::kMillisecond);

// The floor of any reader built on the same JSON library: one pass of its event parser over the
// same text, building nothing.
void BM_LoadDictionaryFloor(benchmark::State& state) {
    World world;
    std::string text;
    // Read once before the loop, so the floor holds parsing alone, while the load it is compared
    // with also reads the file.
    engine::AtomicFile::Read(ContentPath() / "Resources/CharacterAssets/CharacterDictionary.json", text);
    // Returning the incremented count doubles as the "go on" answer, since it is never zero after
    // the increment. Keys and containers are not counted: {"a":1,"b":[2,3]} gives 3.
    struct Counter : nlohmann::json_sax<nlohmann::json> {
        std::size_t values = 0;
        bool null() override { return ++values; }
        bool boolean(bool) override { return ++values; }
        bool number_integer(number_integer_t) override { return ++values; }
        bool number_unsigned(number_unsigned_t) override { return ++values; }
        bool number_float(number_float_t, const string_t&) override { return ++values; }
        bool string(string_t&) override { return ++values; }
        bool binary(binary_t&) override { return ++values; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        // False ends the parse at the first error.
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    };
    for (auto _ : state) {
        Counter counter;
        benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &counter));
    }
    bench::PerItem(state, "ns_per_load", 1);
}
BENCHMARK(BM_LoadDictionaryFloor)->Unit(benchmark::kMillisecond);

void BM_LookupByText(benchmark::State& state) {
    World world;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CharacterDictionary::FindCharacter(world.names[i], false));
        // Walks the names in turn and wraps to 0 after the last, so passes do not repeat one key.
        // The list must not be empty.
        i = (i + 1) % world.names.size();
    }
    bench::PerItem(state, "ns_per_lookup", 1);
}
BENCHMARK(BM_LookupByText);

void BM_LookupByTextFloor(benchmark::State& state) {
    World world;
    std::unordered_map<std::string, const Character*> plain;
    // Takes every character, radicals included, so each name looked up is found. Where two share a
    // name, emplace keeps the first.
    for (const auto* c : world.characters) plain.emplace(c->CharacterName, c);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plain.find(world.names[i]));
        i = (i + 1) % world.names.size();
    }
    bench::PerItem(state, "ns_per_lookup", 1);
}
BENCHMARK(BM_LookupByTextFloor);

void BM_LookupById(benchmark::State& state) {
    World world;
    std::size_t i = 0;
    const Character* found = nullptr;
    for (auto _ : state) {
        CharacterDictionary::GetCharacter(world.characters[i]->ID, found);
        benchmark::DoNotOptimize(found);
        i = (i + 1) % world.characters.size();
    }
}
BENCHMARK(BM_LookupById);

// Tone-marked pinyin, as children and content editors write it: encoded, then looked up.
void BM_LookupByPinyin(benchmark::State& state) {
    World world;
    std::size_t i = 0;
    const Character* found = nullptr;
    for (auto _ : state) {
        // The view hands over the text without copying the string.
        CharacterDictionary::GetCharacter(std::string_view(world.marked[i]), found);
        benchmark::DoNotOptimize(found);
        i = (i + 1) % world.marked.size();
    }
}
BENCHMARK(BM_LookupByPinyin);

void BM_PickDistractors(benchmark::State& state) {
    World world;
    const auto pool = CharacterDictionary::GetCharactersOfPart(1, false);
    std::vector<const Character*> wrong;
    std::size_t i = 0;
    for (auto _ : state) {
        // The last argument comes from the registered Arg, so the two runs differ only in passing
        // 0 or 3. The result vector is declared outside the loop and handed in again each pass.
        CharacterDictionary::GetWrongAnswerList(*pool[i], wrong, 3, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(wrong.data());
        i = (i + 1) % pool.size();
    }
    state.counters["pool"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_PickDistractors)->Arg(0)->Arg(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // These names must match the registered ones, and the counter name the one given to
        // PerItem in both benchmarks. Adding MinTime or UseRealTime to a registration puts a
        // suffix on its name, which would then be needed here too.
        reporter.Against("load", "BM_LoadDictionary", "BM_LoadDictionaryFloor", "ns_per_load", "none set");
        reporter.Against("by text", "BM_LookupByText", "BM_LookupByTextFloor", "ns_per_lookup", "none set");
    });
}
