#pragma once
// What the benchmarks that run the whole app in their own process share.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/runner/QuilloraRunner.h"

namespace bench {

// The backend addresses of a settings file in `data` point at a closed loopback port, so an
// offline start never waits on a name lookup; the file's path.
inline std::filesystem::path OfflineSettings(const std::filesystem::path& data) {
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

// A settings file in `data` that points the backend configuration, privacy, diagnostics, web view
// and test mode at the development backend at `backend`, as scripts/run does; the file's path.
inline std::filesystem::path OnlineSettings(const std::filesystem::path& data, const std::string& backend) {
    const auto settings = data / "settings.json";
    const std::string fetch = backend + "/?";
    std::FILE* file = std::fopen(settings.c_str(), "w");
    if (!file) std::abort();
    std::fprintf(file,
                 R"({"TBBaseDataFetcherUrls":{"CNDataUrlBaseProduction":"%s","USDataUrlBaseProduction":"%s"},)"
                 R"("TBPrivacyPolicyUrls":{"ProductionUrl":"%s"},"TBDiagnosticsReportUrls":{"ProductionUrl":"%s"},)"
                 R"("TBBaseWebViewSettings":{"trustedHosts":["127.0.0.1"]},)"
                 R"("TBBaseTestModeSettings":{"TestModeUrl":"%s/test_mode.txt?no_cache="}})",
                 fetch.c_str(), fetch.c_str(), backend.c_str(), backend.c_str(), backend.c_str());
    std::fclose(file);
    return settings;
}

// The runner prints its lines; while one lives they stay out of the table.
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
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int _saved;
};

// The runner's Main in this process on `args` (the program's name first), its output kept out of
// the table; its exit code.
inline int RunAppQuietly(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const QuietStdout quiet;
    return TB::QL::QuilloraRunner::Main(static_cast<int>(argv.size()), argv.data());
}

}  // namespace bench
