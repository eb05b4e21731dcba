#include <httplib.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RemoteContentBackend.h"
#include "app/shell/DownloadContents/QLRemoteContentCacheUtil.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/runner/AppRegistry.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "engine/addressables/Addressables.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::testing {
namespace {

using Core::DownloadContents::RemoteContentCustomUIManager;
using Core::DownloadContents::RemoteContentUI;

// Chapter 2's review pack, as the lesson road asks for it, in the repository's own remote content.
const std::vector<std::string> Chapter2 = {
    "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Comprehensive/Comprehensive_2/Comprehensive_2-1.prefab"};
constexpr const char* PackPath = "/content/lesson-pack-02.bundle";

// The app's door, downloader and dialog over the development backend's content server on
// loopback, serving the repository's content/Remote.
class RemoteContentsOverHttpTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The packs hold the app's content: mascots, sectors, backgrounds.
        AppRegistry::RegisterContentTypes();
        Base::TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI, RemoteContentCustomUIManager>(
            "RemoteContentCustomUIManager");
        RemoteContentCustomUIManager::RegisterTemplate();
        RemoteContentsManager::SetDownloader(std::make_unique<Core::DownloadContents::AddressableDownloader>());
    }
    void TearDown() override {
        if (backend) backend->Stop();
        EngineTest::TearDown();
        if (http) http->Stop();
    }
    void Serve(devbackend::RemoteContentBackend::Faults faults = {}) {
        backend = std::make_unique<devbackend::RemoteContentBackend>(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote",
                                                                     faults);
        http = std::make_unique<engine::testing::LoopbackServer>();
        backend->Mount(http->server());
        http->server().set_logger([this](const httplib::Request& request, const httplib::Response&) {
            if (request.path == PackPath) ++packRequests;
        });
        http->Start();
        engine::Addressables::Configure({http->Url("/content"), {}});
    }
    static RemoteContentUI* ui() { return RemoteContentCustomUIManager::Current(); }
    bool WaitForRequest() {
        return StepUntilRealTime([] { return ui() && ui()->downloadRequestWindow->activeSelf() && ui()->HasPendingAnswer(); }, 10);
    }
    AssetLoadingResult Finish(const engine::Task<AssetLoadingResult>& task) {
        EXPECT_TRUE(StepUntilRealTime([&task] { return task.IsCompleted(); }, 10)) << "the preparation did not end";
        return task.IsCompleted() ? task.Result() : AssetLoadingResult{};
    }

    std::unique_ptr<devbackend::RemoteContentBackend> backend;
    std::unique_ptr<engine::testing::LoopbackServer> http;
    std::atomic<int> packRequests{0};
};

TEST_F(RemoteContentsOverHttpTest, AnAcceptedPackIsDownloadedRecordedAndNotAskedForAgain) {
    Serve();
    std::vector<std::string> list = Chapter2;
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    // The pack's real size, as the served file has it (decimal megabytes, two places).
    const auto bytes = std::filesystem::file_size(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Remote/lesson-pack-02.bundle");
    char size[32];
    std::snprintf(size, sizeof size, "%.2fMb", static_cast<double>(bytes) / 1e6);
    EXPECT_THAT(ui()->requestDownloadMessage->text(), ::testing::HasSubstr(std::string("您还有 ") + size));
    ui()->acceptButton->Press();
    EXPECT_EQ(Finish(preparing), AssetLoadingResult(true, false));
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    EXPECT_EQ(packRequests, 1);
    EXPECT_FALSE(RemoteContentCustomUIManager::IsInScreen());

    std::vector<std::string> again = Chapter2;
    auto second = RemoteContentsManager::PrepareContents(again, "Lesson_8");
    ASSERT_TRUE(second.IsCompleted()) << "recorded: no size check, no dialog";
    EXPECT_EQ(second.Result(), AssetLoadingResult(true, false));

    // The next launch checks the record against the cache: still there.
    RemoteContentsManager::VerifyAllPlayerPrefs();
    StepForRealTime(0.5);
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    EXPECT_EQ(packRequests, 1);
}

TEST_F(RemoteContentsOverHttpTest, ADeclinedPackIsNeitherFetchedNorRecordedAndShowsNoError) {
    Serve();
    std::vector<std::string> list = Chapter2;
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->declineButton->Press();
    EXPECT_EQ(Finish(preparing), AssetLoadingResult(false, false));
    StepForRealTime(0.3);
    EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    EXPECT_EQ(packRequests, 0);
    EXPECT_FALSE(RemoteContentCustomUIManager::IsInScreen()) << "a decline is the user's answer, not a failure";
}

TEST_F(RemoteContentsOverHttpTest, AFailedDownloadShowsTheErrorAndLeavesNothingRecordedOrCached) {
    Serve({-1, 0.0});
    std::vector<std::string> list = Chapter2;
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->acceptButton->Press();
    ASSERT_TRUE(StepUntilRealTime([] { return ui() && ui()->downloadErrorWindow->activeSelf(); }, 10));
    EXPECT_EQ(ui()->downloadErrorMessage->text(), "请检查网络后重试");
    ui()->closeErrorButton->Press();
    EXPECT_EQ(Finish(preparing), AssetLoadingResult(false, false));
    EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    EXPECT_TRUE(engine::Addressables::CachedBundles().empty()) << "no torn bundle is left in the cache";
}

TEST_F(RemoteContentsOverHttpTest, InstantiationsHandBackTheObjectOrNothing) {
    Serve();
    // The animal pack, asked for by its short address.
    std::vector<std::string> list = {"Lesson/Animals/Vandel"};
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->acceptButton->Press();
    ASSERT_EQ(Finish(preparing), AssetLoadingResult(true, false));

    auto made = RemoteContentsManager::InstantiateContentsAsync("Lesson/Animals/Vandel");
    ASSERT_TRUE(StepUntilRealTime([&made] { return made.IsCompleted(); }, 10));
    ASSERT_NE(made.Result(), nullptr);
    EXPECT_EQ(made.Result()->name(), "Vandel(Clone)");
    // A mascot figure of its type, with its animator's states.
    auto* animal = made.Result()->GetComponent<Lesson::LessonAnimal>();
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->Type(), Lesson::LessonAnimalType::Vandel);
    auto* animator = made.Result()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    RemoteContentsManager::ReleaseContent(made.Result());

    std::optional<bool> called;
    engine::GameObject* handed = nullptr;
    RemoteContentsManager::InstantiateContents<engine::GameObject>("Lesson/NoSuchThing", [&](engine::GameObject* instance) {
        called = true;
        handed = instance;
    });
    ASSERT_TRUE(StepUntilRealTime([&called] { return called.has_value(); }, 10));
    EXPECT_EQ(handed, nullptr) << "a failed instantiation hands back nothing";
}

// The downloads page's view of the chapters: chapter 2's pack is not on the device until it is
// downloaded, is once it is, and is not again after its deletion; a chapter whose address the
// catalogue does not know counts as not cached, with the reason logged.
TEST_F(RemoteContentsOverHttpTest, AChaptersPackIsCachedOnceDownloadedAndNotOnceDeleted) {
    using Utils::QLRemoteContentCacheUtil;
    std::ifstream shipped(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/Lesson/LessonConfigs.json");
    WriteResource("Lesson/LessonConfigs.json", std::string(std::istreambuf_iterator<char>(shipped), {}));
    Serve();
    EXPECT_EQ(QLRemoteContentCacheUtil::GetChapterResourcePath(2),
              "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_8/Lesson_8-1.prefab")
        << "the chapter's last main lesson, sector 1";
    EXPECT_EQ(QLRemoteContentCacheUtil::GetChapterResourcePath(99), "") << "no such chapter";
    const auto states = [this] {
        auto task = QLRemoteContentCacheUtil::GetChapterCacheStates();
        EXPECT_TRUE(StepUntilRealTime([&task] { return task.IsCompleted(); }, 10));
        return task.Result();
    };
    auto before = states();
    EXPECT_EQ(before.size(), 4u) << "every chapter of the catalogue";
    EXPECT_FALSE(before.at(2));

    std::vector<std::string> list = Chapter2;
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->acceptButton->Press();
    ASSERT_EQ(Finish(preparing), AssetLoadingResult(true, false));
    EXPECT_TRUE(states().at(2));

    auto deleting = QLRemoteContentCacheUtil::DeleteChapterCache(2);
    ASSERT_TRUE(StepUntilRealTime([&deleting] { return deleting.IsCompleted(); }, 10));
    EXPECT_FALSE(deleting.IsFaulted());
    EXPECT_FALSE(states().at(2));
}


}  // namespace
}  // namespace TB::QL::testing
