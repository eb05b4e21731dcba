// A background of the shipped remote content, fetched over HTTP from the development backend and
// shown behind its cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RemoteContentBackend.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonRegistry.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "engine/addressables/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

using Core::DownloadContents::RemoteContentCustomUIManager;

// Serves the content/Remote directory through a backend mounted on a loopback server, and points
// Addressables at that server, so preparing and loading a background go through the real
// downloader.
class LessonBackgroundOverHttpTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LessonRegistry::RegisterTypes();
        Base::TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI, RemoteContentCustomUIManager>(
            "RemoteContentCustomUIManager");
        RemoteContentCustomUIManager::RegisterTemplate();
        RemoteContentsManager::SetDownloader(std::make_unique<Core::DownloadContents::AddressableDownloader>());
        backend = std::make_unique<devbackend::RemoteContentBackend>(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote");
        http = std::make_unique<engine::testing::LoopbackServer>();
        // The backend is mounted before the server starts, so its routes exist before a request
        // can arrive. The URL is asked for only once the server is running.
        backend->Mount(http->server());
        http->Start();
        engine::Addressables::Configure({http->Url("/content"), {}});
    }
    void TearDown() override {
        // The backend stops first and the server last, which keeps the server up while the base
        // fixture winds down.
        backend->Stop();
        EngineTest::TearDown();
        http->Stop();
    }
    // Members are destroyed in reverse order, so declaring the backend first makes it outlive the
    // server it is mounted on.
    std::unique_ptr<devbackend::RemoteContentBackend> backend;
    std::unique_ptr<engine::testing::LoopbackServer> http;
};

TEST_F(LessonBackgroundOverHttpTest, AFetchedBackgroundIsDrawnBehindItsCoverAndKept) {
    // The address comes from the loader itself, so the content prepared here is the content the
    // later switch asks for.
    std::vector<std::string> list = {LessonBackgroundLoader::AddressOf(LessonBackgroundType::Farm_01)};
    auto preparing = RemoteContentsManager::PrepareContents(list, "LessonBackground");
    // Preparation waits for the user's consent, so the test first waits for the download window.
    // The null check must come first, since the manager may not exist during the early steps.
    ASSERT_TRUE(StepUntilRealTime([] {
        auto* ui = RemoteContentCustomUIManager::Current();
        return ui && ui->downloadRequestWindow->activeSelf() && ui->HasPendingAnswer();
    }, 10));
    RemoteContentCustomUIManager::Current()->acceptButton->Press();
    // The result is read only after completion, and both checks are fatal because the rest of the
    // test needs the downloaded content.
    ASSERT_TRUE(StepUntilRealTime([&preparing] { return preparing.IsCompleted(); }, 10));
    ASSERT_TRUE(preparing.Result().Succeedded);

    auto* loader = engine::GameObject::Create("Backgrounds")->AddComponent<LessonBackgroundLoader>();
    loader->SwitchToBackground(LessonBackgroundType::Farm_01, Common::CameraTransitionType::None, true);
    // Loading is still under way when the switch returns, so the background can be fetched only
    // after the wait below.
    EXPECT_TRUE(loader->IsBackgroundLoading);
    ASSERT_TRUE(StepUntilRealTime([loader] { return !loader->IsBackgroundLoading; }, 10));
    auto* farm = loader->Background(LessonBackgroundType::Farm_01);
    ASSERT_NE(farm, nullptr) << log().Dump();
    EXPECT_TRUE(farm->gameObject()->activeInHierarchy());
    EXPECT_EQ(farm->transform()->parent(), loader->transform());
    EXPECT_NE(farm->GetComponent<engine::vector::VectorRenderer>(), nullptr) << "drawn from its own picture";
    EXPECT_FALSE(loader->IsScreenCovered);

    // Switching to None deactivates the instance but does not destroy it, which is why the farm
    // pointer can still be used below.
    loader->SwitchToBackground(LessonBackgroundType::None, Common::CameraTransitionType::None, true);
    EXPECT_FALSE(farm->gameObject()->activeSelf()) << "kept, hidden";
    loader->SwitchToBackground(LessonBackgroundType::Farm_01, Common::CameraTransitionType::None, true);
    // No step runs between the switch and these checks, so the kept instance is shown again within
    // the call itself.
    EXPECT_FALSE(loader->IsBackgroundLoading) << "a loaded background needs no second load";
    EXPECT_TRUE(farm->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Lesson
