#include "engine/diagnostics/Debug.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace {

using engine::Debug;
using engine::LogType;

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

}  // namespace
