// The app's cold start: from the first frame of "TBStarter" through the start module's intro, the
// game manager's start-up and the start scene into the main hub, headless, on the sample content,
// with a fresh data folder each time and no network (the connection popup answered Play Offline).
//
// The clock is stepped (1/60 s a frame, frames back to back), so the wall time is the work alone;
// the pauses the app prescribes (the 5.2 s logo intro, the start scene's 0.5 s, the loader's
// fades, the start button's entrance) are reported apart as "frame_waits_s", the game time at
// which the hub was in.
//   BM_ColdStartInProcess: the runner's Main in this process, as often as the library likes.
//   BM_ColdStartProcess:   the real thing, a new app process each time (exec, static set-up,
//                          content reads), waited for until it quits at the hub.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/LoaderAnnouncer.h"
#include "app/runner/QuilloraRunner.h"
#include "engine/core/StaticState.h"

#include "TempFolder.h"

extern char** environ;

namespace {

// The backend addresses point at a closed loopback port, so the offline start never waits on a
// name lookup.
std::filesystem::path OfflineSettings(const std::filesystem::path& data) {
    const auto settings = data / "settings.json";
    const std::string closed = "http://127.0.0.1:9/?";
    std::FILE* file = std::fopen(settings.c_str(), "w");
    if (!file) std::abort();
    std::fprintf(file,
                 R"({"TBBaseDataFetcherUrls":{"CNDataUrlBaseProduction":"%s","USDataUrlBaseProduction":"%s"},)"
                 R"("TBPrivacyPolicyUrls":{"ProductionUrl":"%s"}})",
                 closed.c_str(), closed.c_str(), closed.c_str());
    std::fclose(file);
    return settings;
}

std::vector<std::string> Arguments(const std::filesystem::path& data) {
    return {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(), "--log-level", "error",
            "--settings", OfflineSettings(data).string(),
            "--stepped-clock", "--seconds", "120", "--quit-at-scene", "MainHub", "--dialog-answer", "no",
            "--ui-click", "StartButton"};
}

// The runner prints its start and quit lines; keep them out of the table.
class QuietStdout {
public:
    QuietStdout() : _saved(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(_saved, STDOUT_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

void BM_ColdStartInProcess(benchmark::State& state) {
    double waits = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticState::ResetAll();
        auto data = std::make_unique<bench::TempFolder>("quillora-cold-start");
        auto args = Arguments(data->path());
        args.insert(args.begin(), "quillora");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        state.ResumeTiming();
        int code = 0;
        {
            const QuietStdout quiet;
            code = TB::QL::QuilloraRunner::Main(static_cast<int>(argv.size()), argv.data());
        }
        state.PauseTiming();
        waits = TB::QL::LoaderAnnouncer::ReachedQuitSceneAt();
        data.reset();
        if (code != 0 || waits < 0.0) {
            state.SkipWithError(("the run did not reach the main hub (exit " + std::to_string(code) + ")").c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frame_waits_s"] = waits;
}
BENCHMARK(BM_ColdStartInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The app binary sits next to the bench folder of the build.
std::filesystem::path AppBinary() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "quillora";
}

void BM_ColdStartProcess(benchmark::State& state) {
    const auto binary = AppBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError(("no app binary at " + binary.string()).c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<bench::TempFolder>("quillora-cold-start");
        auto args = Arguments(data->path());
        args.insert(args.begin(), binary.string());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        state.ResumeTiming();
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
        state.PauseTiming();
        posix_spawn_file_actions_destroy(&actions);
        data.reset();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the app did not quit cleanly at the hub");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
