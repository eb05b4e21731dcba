// A scene loading its sound lists: the main thread's share of asking for a scene's two hundred
// short sounds (AudioClip::Load while a frame loop runs), the decodes left to the workers, and
// the same sounds posted as one pool task each, as they were before the decode queue. The
// counter pool_threads is the threads the shared pool had started by the end: each one a thread
// that, on a loaded machine, took a core from the frame that posted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/Runtime.h"
#include "engine/threading/WorkerPool.h"

#include "TempFolder.h"

namespace {

constexpr int Sounds = 200;

struct World {
    bench::TempFolder folder{"quillora-bench-scene-sounds"};
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> names;

    World() {
        const auto sounds = folder.path() / "Resources" / "Sounds";
        std::filesystem::create_directories(sounds);
        std::vector<float> samples(4800, 0.25f);  // a tenth of a second, mono
        for (int i = 0; i < Sounds; ++i) {
            names.push_back("Sounds/Sound" + std::to_string(i));
            auto writer = engine::WavFileWriter::Open(sounds / ("Sound" + std::to_string(i) + ".wav"), 48000, 1);
            if (!writer) std::abort();
            writer->Write(samples.data(), static_cast<int>(samples.size()));
            if (!writer->Close()) std::abort();
        }
        // Content folders are long settled: a folder changed in the last seconds is listed afresh
        // at each lookup, which is not what a scene meets.
        std::filesystem::last_write_time(sounds, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        engine::RuntimeOptions options;
        options.contentPath = folder.path();
        options.dataPath = folder.path() / "data";
        runtime = std::make_unique<engine::Runtime>(options);
    }
};

void WaitForPool() {
    while (engine::WorkerPool::Shared().unfinished() > 0) std::this_thread::yield();
}

void BM_SceneSoundsLoad(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        clips.reserve(Sounds);
        for (const auto& name : world.names) clips.push_back(engine::AudioClip::Load(name));
        state.PauseTiming();
        WaitForPool();
        clips.clear();  // the next round loads them afresh
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Sounds);
    state.counters["pool_threads"] = engine::WorkerPool::Shared().threadCount();
}
BENCHMARK(BM_SceneSoundsLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The peer: a pool task per sound, each decoding its file.
void BM_SceneSoundsPostEach(benchmark::State& state) {
    World world;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < Sounds; ++i) files.push_back(world.folder.path() / "Resources" / "Sounds" / ("Sound" + std::to_string(i) + ".wav"));
    for (auto _ : state) {
        for (const auto& file : files) engine::WorkerPool::Shared().Post([file] { benchmark::DoNotOptimize(engine::AudioClip::Decode(file)); });
        state.PauseTiming();
        WaitForPool();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Sounds);
    state.counters["pool_threads"] = engine::WorkerPool::Shared().threadCount();
}
BENCHMARK(BM_SceneSoundsPostEach)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
