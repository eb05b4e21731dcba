/*
 * Tests the window that lists test logs, shows one of them and deletes them. The fixture registers
 * the component types and writes the window's template; WriteRun then puts real log files on disk
 * through the logger, and Open instantiates the template. Logs are written before Open in these
 * tests, and frames are stepped before checks that a window or row has gone.
 */
#include "app/qa/Tools/ContentTestLogWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/qa/AutoTest/QAToolsRegistry.h"
#include "app/qa/ContentTestLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace Quillora::ContentTester {
namespace {

class ContentTestLogWindowTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before Open instantiates the template, which has to yield a
        // ContentTestLogWindow component.
        TB::QL::QA::QAToolsRegistry::RegisterTypes();
        const std::string name = std::string(ContentTestLogWindow::TemplateName) + ".prefab.json";
        WriteResource(name, engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources" / name));
    }

    // Returns null when the template cannot be loaded or lacks the component, so callers assert on
    // it first. One frame runs before the window is handed over.
    ContentTestLogWindow* Open() {
        const auto* prefab = engine::Resources::LoadPrefab(ContentTestLogWindow::TemplateName);
        auto* object = prefab ? prefab->Instantiate() : nullptr;
        Step();
        return object ? object->GetComponent<ContentTestLogWindow>() : nullptr;
    }

    // Each call makes its own logger, hence its own file, named after the given time.
    static void WriteRun(TB::QL::LocalDateTime at, const std::string& entry, bool error) {
        ContentTestLogger logger(at);
        logger.WriteLog(entry, error);
    }
};

// The list names each log file; a chosen file shows its entries coloured by kind; close goes back
// to the list and then closes the window; sharing takes the whole text.
TEST_F(ContentTestLogWindowTest, ListsTheLogsAndShowsAChosenOneAsColouredEntries) {
    using namespace std::chrono;
    const TB::QL::LocalDateTime first = local_days{year{2026} / 12 / 31} + hours{10};
    WriteRun(first, "课程ID 1 开始", false);
    WriteRun(first + minutes{5}, "课程超时", true);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // rfind with position 0 matches only at the start, so this is a prefix test; the text after
    // the prefix is left unchecked.
    EXPECT_EQ(window->Title().rfind("日志位置：", 0), 0u);
    EXPECT_TRUE(window->ShowsList());
    EXPECT_FALSE(window->ShowsContent());
    auto names = window->ListedNames();
    // Sorted because the order of the list is not what is tested here.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Log_26-12-31_10.00.00.000.txt", "Log_26-12-31_10.05.00.000.txt"}));

    // Takes the full path, although the list shows bare file names.
    window->OnChooseItem((ContentTestLogger::SavePath() / "Log_26-12-31_10.05.00.000.txt").string());
    EXPECT_TRUE(window->ShowsContent());
    EXPECT_FALSE(window->ShowsList());
    const auto shown = window->ShownEntries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("<color=red>[", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("课程超时"), std::string::npos);
    EXPECT_NE(window->OpenText().find("课程超时 #\r\n"), std::string::npos) << "the whole text, for sharing";

    // The same call does two things by state: with a log open it returns to the list and empties
    // the text, and from the list it closes the window.
    window->OnClose();
    EXPECT_TRUE(window->ShowsList());
    EXPECT_TRUE(window->OpenText().empty());
    window->OnClose();
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<ContentTestLogWindow>().empty());
}

// Cleaning asks first; cancelling keeps the files, confirming deletes every one and closes.
TEST_F(ContentTestLogWindowTest, CleaningDeletesEveryLogOnlyOnceConfirmed) {
    // A default time is enough, since only the number of files counts here.
    WriteRun(TB::QL::LocalDateTime{}, "a", false);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnClean();
    EXPECT_TRUE(window->ShowsCleanConfirmation());
    window->OnCancelClean();
    EXPECT_FALSE(window->ShowsCleanConfirmation());
    // Asks the reader, which looks at the folder, and not the window's own list.
    EXPECT_EQ(ContentTestLogReader::GetLogPathList().size(), 1u);
    window->OnClean();
    window->OnConfirmClean();
    Step();
    EXPECT_TRUE(ContentTestLogReader::GetLogPathList().empty());
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<ContentTestLogWindow>().empty());
}

// Without a log folder the list is empty: the template row goes rather than name a file.
TEST_F(ContentTestLogWindowTest, WithoutLogsTheTemplateRowIsRemoved) {
    // remove_all does not fail when the folder is absent, so the test need not know whether it
    // exists.
    std::filesystem::remove_all(ContentTestLogger::SavePath());
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    Step();
    EXPECT_TRUE(window->ListedNames().empty());
    EXPECT_EQ(engine::GameObject::Find("LogItem"), nullptr);
}

}  // namespace
}  // namespace Quillora::ContentTester
