// The frames a child sees, whole runs of the app in this process: lesson 1 traced stroke by
// stroke to its end, lesson 6's challenge played by its script, the hub with its character
// library, and a mini-game's start from the developer console. Each run is headless on
// the stepped clock at 1280 x 800, every frame drawn as a window draws it (--frame-stats), the
// remote content served on loopback as the development backend serves it, the backend itself
// offline. Reported: the median, the 99th percentile and the longest of the scene's frames once
// the scene loader's cover is gone, and the ratios of the last two to the median, the plain frame
// of the same run. Targets: the 99th percentile under 4 ms, no frame over 33 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "RatioReporter.h"
#include "RemoteContentBackend.h"
#include "TempFolder.h"
#include "app/runner/QuilloraRunner.h"
#include "engine/core/StaticState.h"

namespace {

const std::string Source = QUILLORA_SOURCE_DIR;

// The remote content packs on a loopback port, for as long as it lives.
class ServedContent {
public:
    ServedContent() : _content(std::filesystem::path(Source) / "content" / "Remote") {
        _content.Mount(_server);
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServedContent() {
        _content.Stop();
        _server.stop();
        _listener.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + devbackend::RemoteContentBackend::Prefix; }

private:
    devbackend::RemoteContentBackend _content;
    httplib::Server _server;
    std::thread _listener;
    int _port = 0;
};

// Runs the app with `options` and publishes the frame figures of `scene`.
void RunScene(benchmark::State& state, const std::string& scene, const std::vector<std::string>& options) {
    TB::QL::FrameStats::SceneFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticState::ResetAll();
        const ServedContent content;
        const bench::TempFolder data("quillora-frame-hitches");
        std::vector<std::string> args = {"quillora", "--content", Source + "/content", "--data-dir", data.path().string(),
                                         "--settings", bench::OfflineSettings(data.path()).string(), "--remote-content", content.Url(),
                                         "--headless", "--stepped-clock", "--screen", "1280x800", "--log-level", "none",
                                         "--frame-stats"};
        args.insert(args.end(), options.begin(), options.end());
        state.ResumeTiming();
        const int code = bench::RunAppQuietly(args);
        state.PauseTiming();
        figures = {};
        for (const auto& s : TB::QL::QuilloraRunner::LastFrameStats())
            if (s.scene == scene) figures = s;
        if (code != 0 || figures.frames == 0) {
            state.SkipWithError(("the run showed no frame of " + scene + " (exit " + std::to_string(code) + ")").c_str());
            break;
        }
        state.ResumeTiming();
    }
    const auto& total = figures.total;
    // Seconds, under the names the reporter turns into nanoseconds.
    state.counters["ns_per_median_frame"] = total.p50;
    state.counters["ns_per_p99_frame"] = total.p99;
    state.counters["ns_per_longest_frame"] = total.max;
    state.counters["frames"] = figures.frames;
    state.counters["over_4ms"] = figures.over4ms;
}

// scripts/bench-smoke only checks that each benchmark runs: a few seconds of each scene do, where
// whole runs of the sanitizer build would take minutes.
std::string SecondsOr(const char* whole, const char* smoke) {
    const char* quick = std::getenv("QUILLORA_BENCH_SMOKE");
    return quick && *quick == '1' ? smoke : whole;
}

// Lesson 1's five characters traced by the content tool's touch script, to the lesson's end.
void BM_LessonOneFrames(benchmark::State& state) {
    RunScene(state, "Lesson",
             {"--seconds", SecondsOr("100", "12"), "--dialog-answer", "no,yes,yes", "--scene", "Lesson", "--lesson", "1", "--touch-script",
              Source + "/docs/lesson-1-trace.txt"});
}
BENCHMARK(BM_LessonOneFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// Lesson 6's challenge (seed 54), its review boards of twenty cards answered by its touch script.
void BM_ChallengeFrames(benchmark::State& state) {
    RunScene(state, "Lesson",
             {"--seconds", SecondsOr("300", "12"), "--dialog-answer", "no,yes,yes", "--scene", "Lesson", "--lesson", "6", "--seed", "54",
              "--touch-script", Source + "/docs/lesson-6-challenge.txt", "--quit-at-scene", "MainHub"});
}
BENCHMARK(BM_ChallengeFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The hub, and the character library opened from the console.
void BM_HubAndLibraryFrames(benchmark::State& state) {
    RunScene(state, "MainHub", {"--seconds", SecondsOr("30", "14"), "--dialog-answer", "no", "--scene", "MainHub", "--console", "12:CharacterLibrary.Open"});
}
BENCHMARK(BM_HubAndLibraryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The drawing game started from the console in the lesson selection, and its first seconds.
void BM_MiniGameStartFrames(benchmark::State& state) {
    RunScene(state, "MiniGame",
             {"--seconds", SecondsOr("20", "13"), "--dialog-answer", "no", "--scene", "LessonSelect", "--console",
              "10:MiniGame.PlayTemplate MiniGame/GamePrefabs/MiniGame_Drawing"});
}
BENCHMARK(BM_MiniGameStartFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        for (const char* run : {"BM_LessonOneFrames/iterations:1", "BM_ChallengeFrames/iterations:1", "BM_HubAndLibraryFrames/iterations:1",
                                "BM_MiniGameStartFrames/iterations:1"}) {
            std::printf("  %s:\n", run);
            reporter.Within("  99th percentile", run, "ns_per_p99_frame", "ns_per_median_frame", "under 4 ms");
            reporter.Within("  longest", run, "ns_per_longest_frame", "ns_per_median_frame", "under 33 ms");
        }
    });
}
