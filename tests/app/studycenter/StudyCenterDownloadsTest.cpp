/*
 * Takes one chapter through its whole life in the downloads window: not cached, downloaded after
 * the player accepts, then deleted. The real downloader fetches from a backend on loopback, so the
 * tests wait in real time for network answers instead of advancing game time. The window is
 * checked from three sides: its own state and label, the files on disk, and the chapter sheet it
 * asks the proxy to show. The sheet requests are recorded as text and compared at the end in
 * order.
 */
#include <httplib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "RemoteContentBackend.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/runner/AppRegistry.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "app/studycenter/StudyCenterPages.h"
#include "engine/addressables/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "StudyCenterScreenFiles.h"

namespace TB::QL {
namespace {

using Core::DownloadContents::RemoteContentCustomUIManager;
using Core::DownloadContents::RemoteContentsManager;

// The downloads window over the development backend's content server on loopback, serving the
// repository's content/Remote with the shipped lesson catalogue.
class StudyCenterDownloadsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppRegistry::RegisterContentTypes();
        // The framework finds its download screen by this name, so the type is registered before
        // anything asks for a download.
        Base::TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI, RemoteContentCustomUIManager>(
            "RemoteContentCustomUIManager");
        RemoteContentCustomUIManager::RegisterTemplate();
        RemoteContentsManager::SetDownloader(std::make_unique<Core::DownloadContents::AddressableDownloader>());
        std::ifstream shipped(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/Lesson/LessonConfigs.json");
        // The chapters and their content addresses come from the shipped catalogue, which must
        // match the content folder the backend serves.
        WriteResource("Lesson/LessonConfigs.json", std::string(std::istreambuf_iterator<char>(shipped), {}));
        backend = std::make_unique<devbackend::RemoteContentBackend>(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote",
                                                                     devbackend::RemoteContentBackend::Faults{});
        http = std::make_unique<engine::testing::LoopbackServer>();
        // The routes are mounted before the server starts, and Addressables gets its address after
        // that, when the server is listening.
        backend->Mount(http->server());
        http->Start();
        engine::Addressables::Configure({http->Url("/content"), {}});
        engine::ui::UIBuilder::EnsureEventSystem();
        testing::WriteStudyCenterScreens(contentPath());
    }
    // The backend stops first, while the HTTP server stays up until the engine is torn down. The
    // null checks cover a SetUp that ended early.
    void TearDown() override {
        if (backend) backend->Stop();
        EngineTest::TearDown();
        if (http) http->Stop();
    }
    CacheManageWindow* MakeWindow() {
        auto* go = engine::GameObject::CreateUI("CacheManageWindow");
        auto* window = go->AddComponent<CacheManageWindow>();
        // All three parents must be in place before Initialize, which fills the window under them.
        for (int i = 0; i < 3; ++i) window->phaseParents[i] = engine::GameObject::CreateUI("Phase", go->transform())->transform();
        window->Initialize(&proxy);
        // The cache states arrive later than Initialize returns; asking about a chapter before
        // Ready would give no reliable answer.
        EXPECT_TRUE(StepUntilRealTime([window] { return window->Ready(); }, 10)) << "the cache states never came";
        return window;
    }
    // Null until a download screen has been created, so the waiting condition tests it before use.
    static Core::DownloadContents::RemoteContentUI* ui() { return RemoteContentCustomUIManager::Current(); }

    // The window keeps working with this object after Initialize, so it is a member that lasts as
    // long as the test.
    StudyCenterProxy proxy;
    std::unique_ptr<devbackend::RemoteContentBackend> backend;
    std::unique_ptr<engine::testing::LoopbackServer> http;
};

TEST_F(StudyCenterDownloadsTest, AChapterIsDownloadedWithProgressThenDeletedAndItsLabelFollows) {
    std::vector<std::string> sheet;
    // Records title and button, with a mark for a red one, for example 第2章:删除:red. The answer
    // callback is dropped, so the sheet itself never starts anything; the test calls Download and
    // Delete directly.
    proxy.showChapterRequest = [&sheet](const ChapterPageData& data, std::function<void(bool)>) {
        sheet.push_back(data.Title + ":" + data.ButtonText + (data.IsRedButton ? ":red" : ""));
    };
    auto* window = MakeWindow();
    ASSERT_FALSE(window->IsChapterDownloaded(2));
    EXPECT_TRUE(window->HasLabel(2));
    window->ShowChapterPage(ChapterColor::Blue, 2);

    window->Download(2);
    // The window being active is not enough: the button counts once an answer is pending.
    ASSERT_TRUE(StepUntilRealTime([] { return ui() && ui()->downloadRequestWindow->activeSelf() && ui()->HasPendingAnswer(); }, 10));
    ui()->acceptButton->Press();
    // The vanishing label is the sign that the download is complete, and the disk is checked only
    // after it.
    ASSERT_TRUE(StepUntilRealTime([window] { return !window->HasLabel(2); }, 20)) << "the download never finished";
    EXPECT_TRUE(window->IsChapterDownloaded(2));
    for (const auto& address : CacheManageWindow::GetContentsInChapter(2))
        EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk(address)) << address;
    window->ShowChapterPage(ChapterColor::Blue, 2);

    window->Delete(2);
    // Read straight after Delete with no step in between, so the window must update its own state
    // rather than wait for a check.
    EXPECT_FALSE(window->IsChapterDownloaded(2)) << "before any new cache check has finished";
    EXPECT_TRUE(window->HasLabel(2));
    window->ShowChapterPage(ChapterColor::Blue, 2);
    // Leaves time for the removal on disk and for a late cache check, which must not bring the
    // chapter back.
    StepForRealTime(0.5);
    for (const auto& address : CacheManageWindow::GetContentsInChapter(2))
        EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk(address)) << address;
    EXPECT_THAT(sheet, ::testing::ElementsAre("第2章:下载", "第2章:删除:red", "第2章:下载"));
}

}  // namespace
}  // namespace TB::QL
