#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace devbackend {

// The development backend as scripts/run starts it, from its binary at `binary`, in a process of
// its own, on a free loopback port, with its store in <work>/store; stopped (and waited for) when
// the object goes. Runner tests and benchmarks play the app against it.
class DevBackendProcess {
public:
    // `log`, when given, receives the backend's output (its SMS codes among it).
    // `extra`: further options of the backend ("--game-region", "Global").
    DevBackendProcess(const std::string& binary, const std::filesystem::path& content, const std::filesystem::path& work,
                      const std::filesystem::path& log = {}, const std::vector<std::string>& extra = {}) {
        std::filesystem::create_directories(work / "store");
        const std::string portFile = (work / "port").string();
        const std::string store = (work / "store").string();
        const std::string contentDir = content.string();
        std::vector<const char*> argv = {binary.c_str(), "--port", "0", "--port-file", portFile.c_str(), "--content",
                                         contentDir.c_str(), "--privacy-region", "Global", "--store", store.c_str(), "--test-routes"};
        for (const auto& option : extra) argv.push_back(option.c_str());
        argv.push_back(nullptr);
        const std::string logFile = log.empty() ? std::string("/dev/null") : log.string();
        // The recogniser's threads spin while they wait for each other: on a machine busy with
        // other tests a page took tens of seconds instead of one. One thread keeps it near its
        // idle time (the environment is read when the library loads, so it is set for the child).
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
            if (std::string_view(*entry).substr(0, 17) != "OMP_THREAD_LIMIT=") environment.emplace_back(*entry);
        environment.emplace_back("OMP_THREAD_LIMIT=1");
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            const int null = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (null >= 0) {
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            ::execve(argv[0], const_cast<char* const*>(argv.data()), envp.data());
            ::_exit(127);
        }
        // Waits on the backend's state, not on the machine's speed: until it has written its port,
        // or has ended (it failed to start). The limit only ends a hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (_pid > 0 && port == 0 && std::chrono::steady_clock::now() < giveUp) {
            std::ifstream in(portFile);
            if (in >> port && port != 0) break;
            port = 0;
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~DevBackendProcess() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    DevBackendProcess(const DevBackendProcess&) = delete;
    DevBackendProcess& operator=(const DevBackendProcess&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = 0;

private:
    pid_t _pid = -1;
};

}  // namespace devbackend
