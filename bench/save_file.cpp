// A child's save file at a long-time learner's size: 10,000 learned characters (8,000 normal, 1,000
// comprehensive, 1,000 radicals), 500 lesson records and 1,000 reports. Saving (live data to a save record, the JSON text, the atomic
// write) after a change and with nothing changed, and loading (read, migration, JSON, live data),
// against floors measured in the same run: the atomic write of the same bytes, and the read plus
// a plain JSON parse of the same text. $QUILLORA_BENCH_DIR chooses where its fresh folder is made
// (default: the system's temporary folder), since the atomic write's syncs cost what the disk
// makes them cost.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "RatioReporter.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/UserDataConverter.h"
#include "app/core/MiniGameType.h"
#include "app/data/GraspStatus.h"
#include "app/core/QLLogger.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"

#include "TempFolder.h"

namespace {

using namespace TB::QL::DataManagement;
using TB::QL::GameManagement::Service::UserDataConverter;

// The world's first save, both save benchmarks, the load and the load floor pass this one id, so
// they work on the same file.
constexpr const char* KidId = "4242";

// Builds the learner by plain arithmetic on the ids, with no randomness, so two runs save the same
// content and their figures can be compared.
std::shared_ptr<StorageData> LongTimeLearner() {
    auto data = std::make_shared<StorageData>();
    data->Character = std::make_shared<CharactersData>();
    // Ids of each kind lie in its own ten thousand.
    for (const auto& [first, count] : {std::pair{1, 8000}, std::pair{10001, 1000}, std::pair{20001, 1000}}) {
        // The second argument spreads over 100 to 900: id 1 gives 137, and id 22 gives 100 + 814 %
        // 801 = 113. The flag is true for 20 of the 10,000 records, those whose id divides by 500.
        for (int id = first; id < first + count; ++id) {
            data->Character->characterDatas.emplace_back(id, 100 + (id * 37) % 801, id % 500 == 0, 1);
        }
    }
    std::vector<LessonData> lessons;
    for (int id = 1; id <= 500; ++id) {
        // Every third lesson is a Practice. The cast widens the product before it is formed: 25 *
        // 86'400'000 is already past the range of a 32-bit int.
        lessons.emplace_back(id, id % 3 == 0 ? LessonData::Type::Practice : LessonData::Type::Learn,
                             1'700'000'000'000 + static_cast<int64_t>(id) * 86'400'000);
    }
    std::vector<ChallengeData> challenges(20);
    for (int i = 0; i < 20; ++i) {
        // Lesson ids 7, 14, up to 140, so each challenge belongs to one of the 500 lessons built
        // above.
        challenges[static_cast<size_t>(i)].LessonId = 7 * (i + 1);
        challenges[static_cast<size_t>(i)].Score = 80;
        challenges[static_cast<size_t>(i)].CharacterList = {1, 2, 3, 4, 5};
        // Holds one status for each of the five characters listed on the line before; keep the two
        // lengths equal when changing either.
        challenges[static_cast<size_t>(i)].CharacterStatusList.assign(5, TB::QL::GraspStatus::Grasp);
    }
    // Both vectors are moved from here and must not be read afterwards.
    data->Lesson = std::make_shared<LessonProgressData>(std::move(lessons), std::move(challenges), false);
    data->Report = std::make_shared<LessonReports>();
    for (int id = 1; id <= 1000; ++id) {
        LessonReport report;
        report.lessonId = id;
        // Days grow slowly with the id: report 1 has 1, report 1000 has 334.
        report.days = report.studiedDays = 1 + id / 3;
        report.sessionDuration = 300 + id % 200;
        // The lists of one report agree with each other: mastered characters come from both the
        // session and the review, and the warned one from the session. For report 10 the session
        // is 10 to 13, the review 14 and 15, mastered 10 and 14, warned 12. The highest id used is
        // 1005, which is among the first 8,000 characters.
        report.sessionCharacters = {id, id + 1, id + 2, id + 3};
        report.reviewCharacters = {id + 4, id + 5};
        report.masteredCharacters = {id, id + 4};
        report.warningCharacters = {id + 2};
        report.score = id % 100;
        report.practiceDuration = id % 4 == 0 ? 120 : 0;
        report.uploaded = id % 2 == 0;
        // The cast is needed here too: from report 597 on, the product no longer fits a 32-bit
        // int.
        report.generatedDate = 1'700'000'000'000 + static_cast<int64_t>(id) * 3'600'000;
        data->Report->lessonReports.push_back(report);
    }
    data->MiniGame = std::make_shared<MiniGameScoreMap>();
    (*data->MiniGame)[TB::QL::MiniGameType::Caterpillar] = 120;
    (*data->MiniGame)[TB::QL::MiniGameType::Postman] = 45;
    data->GameSettings = std::make_shared<QLGameSettings>();
    data->GameSettings->RestoreDefaultData();
    data->CharacterCache = std::make_shared<LessonReportCharacterCache>();
    data->LessonTaskData = std::make_shared<StorageLessonTaskData>();
    for (int id = 1; id <= 500; ++id) data->LessonTaskData->FinishedStudyLessonIds.push_back(id);
    data->UserPrefs = std::make_shared<UserPrefsData>();
    return data;
}

// A world on the shipped content whose live data is the long-time learner, saved once.
struct World {
    // The order matters. Static state is cleared before the runtime starts, and the live data is
    // set only once the runtime exists. The first save then puts a file on disk, so a load
    // benchmark works even when a filter leaves the save benchmarks out.
    World() {
        engine::StaticState::ResetAll();
        engine::RuntimeOptions options;
        options.contentPath = std::string(QUILLORA_SOURCE_DIR) + "/content";
        options.dataPath = folder.path();
        runtime = std::make_unique<engine::Runtime>(options);
        TB::QL::QLLogger::Initialize();
        RuntimeDataManager::StorageData = LongTimeLearner();
        // The converter is given only the id; the content comes from the static live data assigned
        // on the line before.
        auto save = UserDataConverter().CreateDataFromRuntimeData(KidId);
        SaveDataManager::Save(*save);
        // Keeps the exact bytes of the saved file. They are what the write floor writes, and their
        // size is the byte count behind every throughput figure here.
        engine::AtomicFile::Read(SaveDataManager::GetDataPath(KidId), text);
    }
    // The runtime goes first, while the static state it ran with still exists; only then is that
    // state cleared. The folder, a member, outlives this whole body.
    ~World() {
        runtime.reset();
        engine::StaticState::ResetAll();
    }
    // Declared first so that it is built before the runtime that is given its path, and destroyed
    // last.
    const bench::TempFolder folder{"quillora-bench-save-file"};
    std::unique_ptr<engine::Runtime> runtime;
    std::string text;
};

// Built on the first call and kept until the program exits, so the building cost falls outside the
// timed loops. The benchmarks share its live data and its file: what one changes, the next one
// finds.
World& TheWorld() {
    static World world;
    return world;
}

// A save after the child answered: one character's proficiency differs each time.
void BM_SaveChild(benchmark::State& state) {
    auto& world = TheWorld();
    auto& records = RuntimeDataManager::CurrentCharactersData()->characterDatas;
    std::size_t next = 0;
    for (auto _ : state) {
        // Flipping the lowest bit always alters the value, by one: 137 becomes 136, and the next
        // trip round the list turns it back. The index wraps after the last record, so any number
        // of passes works. The reference points into the live data, so the conversion on the next
        // line sees the change.
        records[next++ % records.size()].proficiency ^= 1;
        auto save = UserDataConverter().CreateDataFromRuntimeData(KidId);
        benchmark::DoNotOptimize(SaveDataManager::Save(*save));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(world.text.size()));
    // The counter's name must match the one main hands to the reporter; the same holds for
    // ns_per_load.
    bench::PerItem(state, "ns_per_save", 1);
}
BENCHMARK(BM_SaveChild)->Unit(benchmark::kMillisecond);

// A pause with nothing changed since the last save.
void BM_SaveChildUnchanged(benchmark::State& state) {
    auto& world = TheWorld();
    for (auto _ : state) {
        // The conversion runs in each pass, so its cost is part of the figure even when the data
        // is the same as before. The world's constructor and BM_SaveChild both end on a save, so
        // the first pass already finds nothing changed.
        auto save = UserDataConverter().CreateDataFromRuntimeData(KidId);
        benchmark::DoNotOptimize(SaveDataManager::Save(*save));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(world.text.size()));
    bench::PerItem(state, "ns_per_save", 1);
}
BENCHMARK(BM_SaveChildUnchanged)->Unit(benchmark::kMillisecond);

void BM_SaveFloor_AtomicWriteOfTheSameBytes(benchmark::State& state) {
    auto& world = TheWorld();
    // A file of its own under the world's folder: the write lands on the same disk as the saves
    // but leaves the child's file alone for the load benchmarks.
    const auto path = world.folder.path() / "floor.json";
    for (auto _ : state) benchmark::DoNotOptimize(engine::AtomicFile::Write(path, world.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(world.text.size()));
    bench::PerItem(state, "ns_per_save", 1);
}
BENCHMARK(BM_SaveFloor_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadChild(benchmark::State& state) {
    auto& world = TheWorld();
    for (auto _ : state) {
        // A new, empty optional for each pass, so nothing loaded earlier is reused.
        std::optional<SaveData> data;
        if (!SaveDataManager::Load(KidId, data)) state.SkipWithError("the save file did not load");
        // Defaults are merged into the loaded record before it is applied to the live data; both
        // steps are timed as part of the load.
        data->MergeWithDefaultData();
        UserDataConverter().ApplyDataToRuntimeData(*data);
        benchmark::DoNotOptimize(RuntimeDataManager::ProgressLessonID());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(world.text.size()));
    bench::PerItem(state, "ns_per_load", 1);
}
BENCHMARK(BM_LoadChild)->Unit(benchmark::kMillisecond);

void BM_LoadFloor_ReadAndPlainJsonParse(benchmark::State& state) {
    auto& world = TheWorld();
    const auto path = SaveDataManager::GetDataPath(KidId);
    for (auto _ : state) {
        // The string is local to the pass, so its allocation counts towards the floor, as do
        // building and destroying the parsed JSON.
        std::string text;
        engine::AtomicFile::Read(path, text);
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(world.text.size()));
    bench::PerItem(state, "ns_per_load", 1);
}
BENCHMARK(BM_LoadFloor_ReadAndPlainJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // Benchmarks are named here by strings, which the compiler does not check: renaming a
        // function above means changing its string too. Both kinds of save are set against this
        // one floor.
        const char* writeFloor = "BM_SaveFloor_AtomicWriteOfTheSameBytes";
        reporter.Against("save", "BM_SaveChild", writeFloor, "ns_per_save", "none set");
        reporter.Against("unchanged save", "BM_SaveChildUnchanged", writeFloor, "ns_per_save", "none set");
        reporter.Against("load", "BM_LoadChild", "BM_LoadFloor_ReadAndPlainJsonParse", "ns_per_load", "none set");
    });
}
