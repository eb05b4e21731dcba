// The frames a child sees, whole runs of the app in this process: the start-up behind the logo,
// lesson 1 traced stroke by stroke to its end, lesson 6's challenge played by its script (offline
// and online), the hub with its character library, a mini-game's start from the developer
// console, the parental gate, the parents' and the study centres, the account panels, the cards
// edition's scanner and the help page scrolled by a finger once it has loaded. Each run is
// headless on the stepped clock at 1280 x 800, every frame drawn as a window draws it
// (--frame-stats), the remote content served on loopback as the development backend serves it.
// Offline runs have the backend's addresses on a closed port; online runs play against the
// development backend in a process of its own, as scripts/run does. Reported: the median, the
// 99th percentile and the longest of the scene's frames once the scene loader's cover is gone
// (for the start-up, which is all behind the logo, the longest of the covered frames), the
// ratios of the last two to the median, the plain frame of the same run, every frame over 33 ms
// with the log line before it, how many frames were drawn whole, in part and not at all, and the
// drawing time of the whole frames on their own. Targets: the 99th percentile under 4 ms, no frame over 33 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "DevBackendProcess.h"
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

enum class Backend { Offline, Online };

// Runs the app with `options` and publishes the frame figures of `scene`. With `covered`, the
// scene is one a child sees behind the loader's cover (the logo), and every frame of it counts,
// covered or not: their number and the longest.
void RunScene(benchmark::State& state, const std::string& scene, const std::vector<std::string>& options,
              Backend backend = Backend::Offline, bool covered = false) {
    TB::QL::FrameStats::SceneFigures figures;
    TB::QL::FrameOutput::DrawFigures drawn;
    int slowFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticState::ResetAll();
        const ServedContent content;
        const bench::TempFolder data("quillora-frame-hitches");
        std::unique_ptr<devbackend::DevBackendProcess> server;
        std::string settings = bench::OfflineSettings(data.path()).string();
        std::string remote = content.Url();
        if (backend == Backend::Online) {
            server = std::make_unique<devbackend::DevBackendProcess>(QUILLORA_DEVBACKEND, Source + "/content", data.path() / "backend");
            if (server->port == 0) {
                state.SkipWithError("the development backend did not start");
                break;
            }
            settings = bench::OnlineSettings(data.path(), server->Url()).string();
            remote = server->Url() + "/content";
        }
        std::vector<std::string> args = {"quillora", "--content", Source + "/content", "--data-dir", data.path().string(),
                                         "--settings", settings, "--remote-content", remote,
                                         "--headless", "--stepped-clock", "--screen", "1280x800", "--log-level", "none",
                                         "--frame-stats"};
        args.insert(args.end(), options.begin(), options.end());
        state.ResumeTiming();
        const int code = bench::RunAppQuietly(args);
        state.PauseTiming();
        figures = {};
        for (const auto& s : TB::QL::QuilloraRunner::LastFrameStats())
            if (s.scene == scene) figures = s;
        const int shown = figures.frames + (covered ? figures.coveredFrames : 0);
        if (code != 0 || shown == 0) {
            state.SkipWithError(("the run showed no frame of " + scene + " (exit " + std::to_string(code) + ")").c_str());
            break;
        }
        drawn = TB::QL::QuilloraRunner::LastDrawFigures();
        // Whole frames cost the most to draw: the play's count of them is its own figure.
        std::printf("  frames drawn: %lld whole (%lld over the kept still picture), %lld in part (%.1f%% of the screen each), %lld unchanged\n",
                    drawn.whole, drawn.overKept, drawn.inPart, 100.0 * drawn.partShare, drawn.unchanged);
        slowFrames = 0;
        for (const auto& slow : TB::QL::QuilloraRunner::LastSlowFrames()) {
            if (slow.scene != scene) continue;
            ++slowFrames;
            // Named, so a hitch can be found in the log of the same run.
            std::printf("  %s frame %d: %.2f ms after \"%s\"\n", scene.c_str(), slow.number, slow.frame.total() * 1e3,
                        slow.logLineBefore.substr(0, slow.logLineBefore.find('\n')).c_str());
        }
        state.ResumeTiming();
    }
    const auto& total = figures.total;
    // Seconds, under the names the reporter turns into nanoseconds.
    if (covered) {
        state.counters["ns_per_longest_frame"] = std::max(figures.coveredMax, total.max);
        state.counters["frames"] = figures.frames + figures.coveredFrames;
    } else {
        state.counters["ns_per_median_frame"] = total.p50;
        state.counters["ns_per_p99_frame"] = total.p99;
        state.counters["ns_per_longest_frame"] = total.max;
        state.counters["frames"] = figures.frames;
        state.counters["over_4ms"] = figures.over4ms;
    }
    state.counters["over_33ms"] = slowFrames;
    state.counters["whole_frames"] = static_cast<double>(drawn.whole);
    state.counters["in_part_frames"] = static_cast<double>(drawn.inPart);
    state.counters["unchanged_frames"] = static_cast<double>(drawn.unchanged);
    if (drawn.whole) {
        state.counters["ns_per_whole_frame"] = drawn.wholeMedian;
        state.counters["ns_per_longest_whole_frame"] = drawn.wholeLongest;
    }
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

// The same challenge against the development backend: the configuration, the account and the
// uploads are answered while the child plays.
void BM_ChallengeFramesOnline(benchmark::State& state) {
    RunScene(state, "Lesson",
             {"--seconds", SecondsOr("300", "12"), "--dialog-answer", "no,yes,yes", "--scene", "Lesson", "--lesson", "6", "--seed", "54",
              "--touch-script", Source + "/docs/lesson-6-challenge.txt", "--quit-at-scene", "MainHub"},
             Backend::Online);
}
BENCHMARK(BM_ChallengeFramesOnline)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// The start-up: the logo plays while the framework starts and fetches its configuration.
void BM_StartUpFrames(benchmark::State& state) {
    RunScene(state, "TBStarter", {"--seconds", SecondsOr("9", "6")}, Backend::Online, true);
}
BENCHMARK(BM_StartUpFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parental gate over the start scene.
void BM_ParentalGateFrames(benchmark::State& state) {
    RunScene(state, "StartScene", {"--seconds", SecondsOr("14", "12"), "--ui-click", "MyCenterButton"}, Backend::Online);
}
BENCHMARK(BM_ParentalGateFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parents' centre opened from the hub through the gate.
void BM_ParentsCenterFrames(benchmark::State& state) {
    RunScene(state, "MainHub", {"--seconds", SecondsOr("24", "16"), "--dialog-answer", "no,parent", "--ui-click", "StartButton,MyCenterButton"},
             Backend::Online);
}
BENCHMARK(BM_ParentsCenterFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The study centre: its guide paged through, then its settings.
void BM_StudyCenterFrames(benchmark::State& state) {
    RunScene(state, "MainHub",
             {"--seconds", SecondsOr("30", "16"), "--dialog-answer", "no,parent", "--ui-click",
              "StartButton,StudyCenterButton,Page0/ConfirmButton,Page1/ConfirmButton,Page2/ConfirmButton,SettingsTab"},
             Backend::Online);
}
BENCHMARK(BM_StudyCenterFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The account panels over the start scene: the welcome panel, then the sign-in one.
void BM_AccountPanelFrames(benchmark::State& state) {
    RunScene(state, "StartScene",
             {"--seconds", SecondsOr("30", "16"), "--dialog-answer", "no", "--account-journey", "answers:open Hub;TBAccountUIPanelWelcome LogInSignUp"},
             Backend::Online);
}
BENCHMARK(BM_AccountPanelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The cards edition's scanner: the camera shows a card, whose page opens.
void BM_CardsScannerFrames(benchmark::State& state) {
    RunScene(state, "MainHub",
             {"--seconds", SecondsOr("50", "16"), "--edition", "cards", "--camera-image", Source + "/content/Samples/Cards/CardPhoto-002.jpg",
              "--dialog-answer", "no", "--ui-click", "StartButton"},
             Backend::Online);
}
BENCHMARK(BM_CardsScannerFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parents' centre's help page, scrolled up and down by a finger once it has loaded.
void BM_WebPageScrollFrames(benchmark::State& state) {
    RunScene(state, "StartScene",
             {"--seconds", SecondsOr("30", "14"), "--dialog-answer", "parent", "--ui-click", "MyCenterButton,SupportButton", "--touch-script",
              Source + "/bench/web-page-scroll.txt"},
             Backend::Online);
}
BENCHMARK(BM_WebPageScrollFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        for (const char* play : {"BM_LessonOneFrames", "BM_ChallengeFrames", "BM_ChallengeFramesOnline", "BM_HubAndLibraryFrames",
                                 "BM_MiniGameStartFrames", "BM_ParentalGateFrames", "BM_ParentsCenterFrames", "BM_StudyCenterFrames",
                                 "BM_AccountPanelFrames", "BM_CardsScannerFrames", "BM_WebPageScrollFrames"}) {
            const std::string run = std::string(play) + "/iterations:1";
            std::printf("  %s:\n", run.c_str());
            reporter.Within("  99th percentile", run, "ns_per_p99_frame", "ns_per_median_frame", "under 4 ms");
            reporter.Within("  longest", run, "ns_per_longest_frame", "ns_per_median_frame", "under 33 ms");
            reporter.Longest("  whole frame drawn, median", run, "ns_per_whole_frame", "under 4 ms");
            reporter.Longest("  whole frame drawn, longest", run, "ns_per_longest_whole_frame", "under 33 ms");
        }
        std::printf("  BM_StartUpFrames/iterations:1 (behind the logo):\n");
        reporter.Longest("  longest", "BM_StartUpFrames/iterations:1", "ns_per_longest_frame", "under 33 ms");
        reporter.Longest("  whole frame drawn, longest", "BM_StartUpFrames/iterations:1", "ns_per_longest_whole_frame", "under 33 ms");
    });
}
