// A sector of 500 objects and 2,000 components from its prefab file: the first instantiate (read,
// parse, check and build) against the JSON parse of the file alone, and later instantiates from
// the cached parsed form against building the same tree in code, all in the same run. Then the
// destroy of a sector, after one sector and after a hundred made and destroyed in a world that is
// never stepped (its colliders' proxies wait for a step that never comes): the same cost both
// times, and less than making it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/file/FileReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/EngineTypes.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/text/Json.h"
#include "engine/ui/CanvasGroup.h"

namespace {

namespace fs = std::filesystem;

constexpr int Rows = 25;
constexpr int CellsPerRow = 19;  // 1 root + 25 rows + 475 cells = 501 objects
constexpr const char* SectorPath = "Lesson/LessonSectors/Bench/Sector";

const std::vector<engine::Vector2>& Diamond() {
    static const std::vector<engine::Vector2> points{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return points;
}

// Four components an object: a group, and a box, a circle and a polygon to tap.
nlohmann::ordered_json Components(int i) {
    using Json = nlohmann::ordered_json;
    return Json::array({
        {{"type", "CanvasGroup"}, {"fields", {{"_alpha", 0.5 + (i % 5) * 0.1}, {"_interactable", i % 2 == 0}}}},
        {{"type", "BoxCollider2D"}, {"fields", {{"_offset", {i % 7, 0}}, {"_size", {1.5, 1.5}}}}},
        {{"type", "CircleCollider2D"}, {"fields", {{"_isTrigger", true}, {"_radius", 0.25 + (i % 3) * 0.25}}}},
        {{"type", "PolygonCollider2D"}, {"fields", {{"_density", 2}, {"_points", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}}}},
    });
}

std::string SectorText() {
    using Json = nlohmann::ordered_json;
    Json rows = Json::array();
    int n = 0;
    for (int r = 0; r < Rows; ++r) {
        Json cells = Json::array();
        for (int c = 0; c < CellsPerRow; ++c) {
            cells.push_back({{"name", "Cell" + std::to_string(c)},
                             {"transform", {{"position", {c, 0, 0}}}},
                             {"components", Components(++n)}});
        }
        rows.push_back({{"name", "Row" + std::to_string(r)}, {"transform", {{"position", {0, r, 0}}}},
                        {"components", Components(++n)}, {"children", cells}});
    }
    return Json{{"root", {{"name", "Sector"}, {"components", Components(0)}, {"children", rows}}}}.dump(1);
}

void AddComponents(engine::GameObject* object, int i) {
    auto* group = object->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0.5f + static_cast<float>(i % 5) * 0.1f);
    group->SetInteractable(i % 2 == 0);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetOffset({static_cast<float>(i % 7), 0});
    box->SetSize({1.5f, 1.5f});
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(0.25f + static_cast<float>(i % 3) * 0.25f);
    auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
    polygon->SetDensity(2);
    polygon->SetPoints(Diamond());
}

// The same tree as the file, in code.
engine::GameObject* BuildInCode() {
    auto* root = engine::GameObject::Create("Sector");
    root->SetActive(false);
    AddComponents(root, 0);
    int n = 0;
    for (int r = 0; r < Rows; ++r) {
        auto* row = engine::GameObject::Create("Row" + std::to_string(r), root->transform());
        row->transform()->SetLocalPosition({0, static_cast<float>(r), 0});
        AddComponents(row, ++n);
        for (int c = 0; c < CellsPerRow; ++c) {
            auto* cell = engine::GameObject::Create("Cell" + std::to_string(c), row->transform());
            cell->transform()->SetLocalPosition({static_cast<float>(c), 0, 0});
            AddComponents(cell, ++n);
        }
    }
    root->SetActive(true);
    return root;
}

// A world whose content folder holds the sector's file.
struct World {
    fs::path folder;
    std::unique_ptr<engine::Runtime> runtime;

    World() {
        std::string pattern = (fs::temp_directory_path() / "quillora-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        engine::RuntimeOptions options;
        options.contentPath = folder;
        options.dataPath = folder / "data";
        runtime = std::make_unique<engine::Runtime>(options);
        engine::EngineTypes::Register();
        if (!engine::AtomicFile::Write(folder / "Resources" / (std::string(SectorPath) + ".prefab.json"), SectorText())) std::abort();
    }
    ~World() {
        runtime.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path file() const { return folder / "Resources" / (std::string(SectorPath) + ".prefab.json"); }
};

void Discard(benchmark::State& state, engine::GameObject* root) {
    state.PauseTiming();
    engine::DestroyImmediate(root);
    state.ResumeTiming();
}

void CheckSize(benchmark::State& state, const engine::PrefabFile* prefab) {
    if (!prefab || prefab->objectCount() != 501 || prefab->componentCount() != 2004) {
        state.SkipWithError("the sector's file did not load as 501 objects and 2,004 components");
    }
}

// The JSON parse of the file's text alone: the floor of a first instantiate.
void BM_ParseOnly(benchmark::State& state) {
    World world;
    std::string text;
    engine::FileReader::Read(world.file(), text);
    for (auto _ : state) {
        engine::JsonDocument document;
        benchmark::DoNotOptimize(engine::Json::TryParseDocument(text, document, nullptr));
    }
    bench::PerItem(state, "ns_per_sector", 1);
}
BENCHMARK(BM_ParseOnly)->Arg(500)->Unit(benchmark::kMillisecond);

// Read, parse, check and build, nothing cached.
void BM_FirstInstantiate(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        engine::ContentFiles::Clear();
        const auto prefab = engine::ContentFiles::LoadPrefab(SectorPath);
        CheckSize(state, prefab.get());
        if (!prefab) break;
        Discard(state, prefab->Instantiate());
    }
    bench::PerItem(state, "ns_per_sector", 1);
}
BENCHMARK(BM_FirstInstantiate)->Arg(500)->Unit(benchmark::kMillisecond);

// A later instantiate: the parsed, checked form is cached, the file is not read again.
void BM_CachedInstantiate(benchmark::State& state) {
    World world;
    const auto prefab = engine::ContentFiles::LoadPrefab(SectorPath);
    CheckSize(state, prefab.get());
    for (auto _ : state) {
        if (!prefab) break;
        Discard(state, prefab->Instantiate());
    }
    bench::PerItem(state, "ns_per_sector", 1);
}
BENCHMARK(BM_CachedInstantiate)->Arg(500)->Unit(benchmark::kMillisecond);

// The same tree built in code: the floor of a cached instantiate.
void BM_BuildInCode(benchmark::State& state) {
    World world;
    for (auto _ : state) Discard(state, BuildInCode());
    bench::PerItem(state, "ns_per_sector", 1);
}
BENCHMARK(BM_BuildInCode)->Arg(500)->Unit(benchmark::kMillisecond);

// A cached instantiate made and destroyed `range(0)` times first, then each destroy measured.
void BM_DestroySector(benchmark::State& state) {
    World world;
    const auto prefab = engine::ContentFiles::LoadPrefab(SectorPath);
    CheckSize(state, prefab.get());
    if (!prefab) return;
    for (int64_t i = 0; i < state.range(0); ++i) engine::DestroyImmediate(prefab->Instantiate());
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* root = prefab->Instantiate();
        state.ResumeTiming();
        engine::DestroyImmediate(root);
    }
    bench::PerItem(state, "ns_per_sector", 1);
}
BENCHMARK(BM_DestroySector)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Ratio("cached", "BM_CachedInstantiate/", "BM_BuildInCode/", "500", "ns_per_sector", "3x");
        reporter.Ratio("first", "BM_FirstInstantiate/", "BM_ParseOnly/", "500", "ns_per_sector", "3x");
        reporter.Against("destroy", "BM_DestroySector/1", "BM_CachedInstantiate/500", "ns_per_sector", "under 1x");
        reporter.Growth("destroy", "BM_DestroySector/1 ns_per_sector", "after 1 sector", "BM_DestroySector/100 ns_per_sector",
                        "after 100 (target 1x)");
    });
}
