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
//   BM_FirstFrameProcess against BM_HelpProcess: a headless process to its first frame against
//                          `quillora --help` as a process, both whole (exec to exit); the ratio
//                          shows what start-up costs beyond exec and the dynamic loader.
//   BM_FirstFrameMarkProcess: the same run, timed from exec to the end of its first frame, what
//                          a person waits for (the app's --frame-mark), then waited for to its exit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/LoaderAnnouncer.h"
#include "app/runner/QuilloraRunner.h"
#include "engine/core/StaticState.h"

#include "AppRun.h"
#include "RatioReporter.h"
#include "TempFolder.h"

extern char** environ;

namespace {

std::vector<std::string> Arguments(const std::filesystem::path& data) {
    return {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(), "--log-level", "error",
            "--settings", bench::OfflineSettings(data).string(),
            "--stepped-clock", "--seconds", "120", "--quit-at-scene", "MainHub", "--dialog-answer", "no",
            "--ui-click", "StartButton"};
}

void BM_ColdStartInProcess(benchmark::State& state) {
    double waits = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticState::ResetAll();
        auto data = std::make_unique<bench::TempFolder>("quillora-cold-start");
        auto args = Arguments(data->path());
        args.insert(args.begin(), "quillora");
        state.ResumeTiming();
        const int code = bench::RunAppQuietly(args);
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

// Starts the app with `args`, its output to /dev/null and, when `markFd` is given, the write end
// `markWrite` of a pipe as that descriptor; false when it could not be started.
bool SpawnApp(const std::filesystem::path& binary, std::vector<std::string> args, pid_t& pid, int markWrite = -1,
              int markFd = -1) {
    args.insert(args.begin(), binary.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (markFd >= 0) posix_spawn_file_actions_adddup2(&actions, markWrite, markFd);
    const bool started = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// How the process ended, for the error line.
std::string HowItEnded(int status) {
    if (status == -1) return "not started";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// Starts the app with `args` and waits for it; its wait status (-1 when it did not start).
int RunApp(const std::filesystem::path& binary, std::vector<std::string> args) {
    pid_t pid = 0;
    int status = -1;
    if (SpawnApp(binary, std::move(args), pid)) waitpid(pid, &status, 0);
    return status;
}

// Starts the app with `args` and the write end of a pipe as `--frame-mark 1:FD`; `marked` is when
// the mark came (or the exit, when none did). True when the mark came and the app exited 0.
bool RunAppToFirstFrame(const std::filesystem::path& binary, std::vector<std::string> args,
                        std::chrono::steady_clock::time_point& marked) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    // The child's copy, made by dup2, is the one not closed on exec.
    constexpr int MarkFd = 3;
    args.insert(args.end(), {"--frame-mark", "1:" + std::to_string(MarkFd)});
    pid_t pid = 0;
    int status = -1;
    char byte = 0;
    ssize_t got = 0;
    const bool started = SpawnApp(binary, std::move(args), pid, pipeEnds[1], MarkFd);
    close(pipeEnds[1]);
    if (started) {
        // Ends with the byte, or with nothing once the app has exited without writing it.
        do {
            got = read(pipeEnds[0], &byte, 1);
        } while (got == -1 && errno == EINTR);
        marked = std::chrono::steady_clock::now();
        waitpid(pid, &status, 0);
    }
    close(pipeEnds[0]);
    return got == 1 && ExitedCleanly(status);
}

// The arguments of a headless run of one frame on a fresh data folder, offline.
std::vector<std::string> FirstFrameArguments(const std::filesystem::path& data) {
    return {"--headless", "--frames", "1", "--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
            data.string(), "--log-level", "error", "--settings", bench::OfflineSettings(data).string()};
}

// A new app process each time with the arguments `arguments` makes for a fresh data folder.
template <class Arguments>
void RunAppProcesses(benchmark::State& state, Arguments arguments, const char* failure) {
    const auto binary = AppBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError(("no app binary at " + binary.string()).c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<bench::TempFolder>("quillora-cold-start");
        auto args = arguments(data->path());
        state.ResumeTiming();
        const int status = RunApp(binary, std::move(args));
        state.PauseTiming();
        data.reset();
        if (!ExitedCleanly(status)) {
            state.SkipWithError((std::string(failure) + " (" + HowItEnded(status) + ")").c_str());
            break;
        }
        state.ResumeTiming();
    }
    bench::PerItem(state, "ns_per_process", 1);
}

void BM_ColdStartProcess(benchmark::State& state) {
    RunAppProcesses(state, Arguments, "the app did not quit cleanly at the hub");
}
BENCHMARK(BM_ColdStartProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The floor of a process of the app: exec, mapping its libraries, static set-up, printing the
// options and exit.
void BM_HelpProcess(benchmark::State& state) {
    RunAppProcesses(state, [](const std::filesystem::path&) { return std::vector<std::string>{"--help"}; },
                    "quillora --help failed");
}
BENCHMARK(BM_HelpProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A headless run to its first frame and out: beyond the floor, the engine's and the app's
// start-up and the first frame of "TBStarter", drawn into no window.
void BM_FirstFrameProcess(benchmark::State& state) {
    RunAppProcesses(state, FirstFrameArguments, "the headless run did not quit cleanly after its first frame");
}
BENCHMARK(BM_FirstFrameProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same run to the end of its first frame: the time is set by hand, from just before the
// spawn to the mark; the wait for the exit after it is not counted.
void BM_FirstFrameMarkProcess(benchmark::State& state) {
    const auto binary = AppBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError(("no app binary at " + binary.string()).c_str());
        return;
    }
    for (auto _ : state) {
        bench::TempFolder data("quillora-cold-start");
        auto args = FirstFrameArguments(data.path());
        const auto start = std::chrono::steady_clock::now();
        auto marked = start;
        if (!RunAppToFirstFrame(binary, std::move(args), marked)) {
            state.SkipWithError("the headless run marked no first frame or did not quit cleanly after it");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(marked - start).count());
    }
    bench::PerItem(state, "ns_per_process", 1);
}
BENCHMARK(BM_FirstFrameMarkProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.RatioInMs("first frame", "BM_FirstFrameProcess/min_time:2.000/real_time", "BM_HelpProcess/min_time:2.000/real_time",
                           "ns_per_process", "1.3x");
        reporter.RatioInMs("exec to first frame", "BM_FirstFrameMarkProcess/min_time:2.000/manual_time",
                           "BM_HelpProcess/min_time:2.000/real_time", "ns_per_process", "1.3x");
    });
}
