#include "engine/diagnostics/Debug.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SharedLibrary.h"
#include "platform/engine/diagnostics/SecretAddresses.h"

namespace {

using engine::Debug;
using engine::LogType;

// A thread's first line does not wait for the dynamic loader, which holds its lock for as long
// as another thread's library takes to load (curl's, on the transport thread, for milliseconds).
TEST(DebugTest, AThreadsFirstLineDoesNotWaitForALibraryBeingLoaded) {
    static std::atomic<bool> logged{false};
    static bool loggedWhileLoading = false;
    static std::thread thread;
    const int sink = Debug::AddSink([](LogType, const std::string&) {});
    const auto whileLoading = +[] {
        thread = std::thread([] {
            Debug::Log("the thread's first line");
            logged = true;
        });
        // Only a line that waits for the loader runs into this bound.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!logged && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loggedWhileLoading = logged;
    };
    char address[32];
    std::snprintf(address, sizeof address, "%jx", static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(whileLoading)));
    setenv("QUILLORA_WHILE_LOADING", address, 1);
    engine::SharedLibrary library;
    std::string error;
    const bool loaded = engine::SharedLibrary::TryOpen(QUILLORA_LOADER_LOCK_HOLDER, library, error);
    unsetenv("QUILLORA_WHILE_LOADING");
    if (thread.joinable()) thread.join();
    Debug::RemoveSink(sink);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(loggedWhileLoading);
}

TEST(DebugTest, SinksReceiveEveryLineWithItsTypeUntilRemoved) {
    std::vector<std::pair<LogType, std::string>> lines;
    const int sink = Debug::AddSink([&](LogType type, const std::string& message) { lines.emplace_back(type, message); });
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    Debug::LogException(std::runtime_error("four"));
    Debug::LogException(std::make_exception_ptr(std::logic_error("five")));
    Debug::RemoveSink(sink);
    Debug::Log("unseen");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::make_pair(LogType::Log, std::string("one")));
    EXPECT_EQ(lines[1].first, LogType::Warning);
    EXPECT_EQ(lines[2].first, LogType::Error);
    EXPECT_EQ(lines[3], std::make_pair(LogType::Exception, std::string("four")));
    EXPECT_EQ(lines[4].second, "five");
}

// Whichever logger wrote a line, no sink sees the secrets of the addresses in it.
TEST(DebugTest, SinksSeeEveryLineWithTheSecretsOfItsAddressesMasked) {
    std::vector<std::string> lines;
    const int sink = Debug::AddSink([&](LogType, const std::string& message) { lines.push_back(message); });
    for (const auto& c : engine::testing::SecretAddresses) {
        Debug::Log(std::string("GET ") + c.address);
        Debug::LogException(std::runtime_error(std::string("cannot reach ") + c.address));
    }
    Debug::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 2 * std::size(engine::testing::SecretAddresses));
    for (std::size_t i = 0; i < std::size(engine::testing::SecretAddresses); ++i) {
        const auto& c = engine::testing::SecretAddresses[i];
        EXPECT_EQ(lines[2 * i], std::string("GET ") + c.masked);
        EXPECT_EQ(lines[2 * i + 1], std::string("cannot reach ") + c.masked);
    }
}

TEST(DebugTest, StderrSinkPrintsFromItsLevelUp) {
    // Plain text whether or not the test runs on a terminal.
    setenv("NO_COLOR", "1", 1);
    const int sink = Debug::AddStderrSink(LogType::Warning);
    unsetenv("NO_COLOR");
    ::testing::internal::CaptureStderr();
    Debug::Log("quiet line");
    Debug::LogWarning("loud line");
    Debug::LogException(std::runtime_error("broken"));
    Debug::LogError("<color=orange>TBBase</color> tagged");
    const std::string err = ::testing::internal::GetCapturedStderr();
    Debug::RemoveSink(sink);
    // Tags are taken out of plain text.
    EXPECT_EQ(err, "[Warning] loud line\n[Exception] broken\n[Error] TBBase tagged\n");
}

TEST(DebugTest, LoggingFromManyThreadsLosesNothing) {
    std::atomic<int> seen{0};
    const int sink = Debug::AddSink([&](LogType, const std::string&) { ++seen; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Debug::Log("worker");
        });
    for (auto& t : threads) t.join();
    Debug::RemoveSink(sink);
    EXPECT_EQ(seen.load(), 1000);
}

// A sink's owner frees what the sink uses right after removing it (a log capture at the end of
// a test while a worker still logs): RemoveSink must not return while the sink is running.
TEST(DebugTest, RemoveSinkWaitsForCallsStillRunningOnOtherThreads) {
    struct Capture {
        std::atomic<int> inside{0};
        std::atomic<int> calls{0};
    };
    auto capture = std::make_unique<Capture>();
    const int sink = Debug::AddSink([target = capture.get()](LogType, const std::string&) {
        ++target->inside;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a slow sink widens the window
        ++target->calls;
        --target->inside;
    });
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop) Debug::Log("from a worker");
    });
    while (capture->calls.load() < 3) std::this_thread::yield();
    while (capture->inside.load() == 0) std::this_thread::yield();  // a call is running now
    Debug::RemoveSink(sink);
    EXPECT_EQ(capture->inside.load(), 0);
    const int callsAtRemoval = capture->calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(capture->calls.load(), callsAtRemoval);  // no call starts after removal
    stop = true;
    worker.join();
}

TEST(DebugTest, SinkThatRemovesItselfDoesNotWaitForItsOwnCall) {
    int sink = 0;
    int calls = 0;
    sink = Debug::AddSink([&](LogType, const std::string&) {
        ++calls;
        Debug::RemoveSink(sink);
        Debug::Log("logged from inside the sink");  // reaches nothing: the sink has gone
    });
    Debug::Log("first");
    Debug::Log("second");
    EXPECT_EQ(calls, 1);
}

}  // namespace
