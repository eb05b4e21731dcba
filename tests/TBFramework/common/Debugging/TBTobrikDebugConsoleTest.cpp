#include "TBFramework/common/Debugging/TBTobrikDebugConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using TBCommon::TBTobrikDebug;
using TBCommon::TBTobrikDebugConsole;
using engine::LogType;

namespace {

class TBTobrikDebugConsoleTest : public engine::testing::EngineTest {
protected:
    TBTobrikDebugConsole* Make() {
        TBTobrikDebug::EnableDebugging();
        auto* console = TBTobrikDebugConsole::instance();
        EXPECT_NE(console, nullptr);
        console->Clear();
        return console;
    }
};

TEST_F(TBTobrikDebugConsoleTest, OneConsoleAtATimeThatCapturesTheEnginesLog) {
    EXPECT_FALSE(TBTobrikDebug::IsDebugEnabled());
    TBTobrikDebug::EnableDebugging();
    TBTobrikDebug::EnableDebugging();
    ASSERT_TRUE(TBTobrikDebug::IsDebugEnabled());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBTobrikDebugConsole>().size(), 1u);
    EXPECT_NE(engine::GameObject::Find("VarnelDebugConsole"), nullptr);
    auto* console = TBTobrikDebugConsole::instance();
    console->Clear();
    engine::Debug::LogWarning("low on paper\n  at Printer.Print (int pages)");
    const auto entries = console->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].log, "low on paper");
    EXPECT_EQ(entries[0].stacktrace, "  at Printer.Print (int pages)");
    EXPECT_EQ(entries[0].key, "2:low on paper\n  at Printer.Print (int pages)");
    EXPECT_EQ(console->WarningCount(), 1);
    TBTobrikDebug::DisableDebugging();
    Step();
    EXPECT_FALSE(TBTobrikDebug::IsDebugEnabled());
}

// The 1001st line evicts the oldest, and the counts stay those of the lines held.
TEST_F(TBTobrikDebugConsoleTest, TheOldestLineGoesAtTheLimitAndTheCountsFollow) {
    auto* console = Make();
    console->CaptureLog("first", "", LogType::Error);
    for (int i = 0; i < 999; ++i) console->CaptureLog("line " + std::to_string(i), "", LogType::Log);
    EXPECT_EQ(console->ErrorCount(), 1);
    console->CaptureLog("one more", "", LogType::Warning);
    const auto entries = console->Entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front().log, "line 0");
    EXPECT_EQ(entries.back().log, "one more");
    EXPECT_EQ(console->ErrorCount(), 0);
    EXPECT_EQ(console->MessageCount(), 999);
    EXPECT_EQ(console->WarningCount(), 1);
}

// Folding shows one line per message and trace and counts it once; the filters hide lines from
// the list but never stop the capture; a line's spacing and tabbing follow its breaks.
TEST_F(TBTobrikDebugConsoleTest, CollapseFoldsIdenticalLinesAndFiltersOnlyHide) {
    auto* console = Make();
    console->CaptureLog("tap", "at A\n", LogType::Log);
    console->CaptureLog("tap", "at A", LogType::Log);
    console->CaptureLog("tap", "at B", LogType::Log);
    console->CaptureLog("two\nlines", "\nat C\nat D\n", LogType::Exception);
    console->collapse = true;
    auto view = console->BuildView();
    ASSERT_EQ(view.entries.size(), 3u);
    EXPECT_EQ(view.messages, 2);
    EXPECT_EQ(view.errors, 1);
    EXPECT_EQ(view.entries[2].logSpaced, " two\n lines");
    EXPECT_EQ(view.entries[2].stacktraceTabed, "\tat C\n\tat D");

    console->collapse = false;
    console->filterLogMask.message = false;
    view = console->BuildView();
    ASSERT_EQ(view.entries.size(), 1u);
    EXPECT_EQ(view.messages, 3) << "the button still counts what it hides";
    console->CaptureLog("still captured", "", LogType::Log);
    EXPECT_EQ(console->MessageCount(), 4);

    console->captureLogMask.warning = false;
    console->CaptureLog("dropped", "", LogType::Warning);
    EXPECT_EQ(console->WarningCount(), 0);
}

TEST_F(TBTobrikDebugConsoleTest, AKindSetToShowOpensTheHiddenWindow) {
    auto* console = Make();
    console->HideDebug();
    console->CaptureLog("quiet", "", LogType::Log);
    EXPECT_FALSE(console->IsVisible());
    console->autoShowOnLogMask.error = true;
    console->CaptureLog("loud", "", LogType::Assert);
    EXPECT_TRUE(console->IsVisible());
}

// Lines logged from other threads while the window reads them lose nothing.
TEST_F(TBTobrikDebugConsoleTest, LinesFromSeveralThreadsAreAllCounted) {
    auto* console = Make();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) engine::Debug::Log("worker line");
        });
    for (int i = 0; i < 50; ++i) (void)console->BuildView();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(console->MessageCount(), 400);
}

}  // namespace
