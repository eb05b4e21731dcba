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
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/runner/AppRegistry.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "engine/addressables/Addressables.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebRequest.h"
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
// The animal pack, by its short address: its mascots instantiate without the built-in resources.
constexpr const char* AnimalPack = "Lesson/Animals/Vandel";
constexpr const char* AnimalPackPath = "/content/lesson-animals.bundle";

// The app's door, downloader and dialog over the development backend's content server on
// loopback, serving the repository's content/Remote.
class RemoteContentsOverHttpTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterApp();
    }
    void RegisterApp() {
        // The packs hold the app's content: mascots, sectors, backgrounds.
        AppRegistry::RegisterContentTypes();
        Base::TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI, RemoteContentCustomUIManager>(
            "RemoteContentCustomUIManager");
        RemoteContentCustomUIManager::RegisterTemplate();
        RemoteContentsManager::SetDownloader(std::make_unique<Core::DownloadContents::AddressableDownloader>());
    }
    // A copy of the repository's remote content, for a test to spoil.
    std::filesystem::path CopyOfRemote() {
        const auto copy = dataPath() / "ServedRemote";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote", copy);
        return copy;
    }
    static void FlipAByteOf(const std::filesystem::path& file) {
        std::string bytes;
        ASSERT_TRUE(engine::AtomicFile::Read(file, bytes));
        bytes[bytes.size() / 2] ^= 0x01;
        ASSERT_TRUE(engine::AtomicFile::Write(file, bytes));
    }
    // The file of a bundle in the cache.
    static std::filesystem::path Cached(const std::string& name) {
        std::filesystem::path found;
        for (const auto& bundle : engine::Addressables::CachedBundles())
            if (bundle.name == name)
                for (const auto& file : std::filesystem::directory_iterator(bundle.path)) found = file.path();
        return found;
    }
    void TearDown() override {
        if (backend) backend->Stop();
        EngineTest::TearDown();
        if (http) http->Stop();
        for (auto& old : retired) old->Stop();
    }
    void Serve(devbackend::RemoteContentBackend::Faults faults = {},
               std::filesystem::path folder = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote") {
        if (backend) backend->Stop();
        // A handler of the old server may still be on its way out of a stall: its backend stays.
        if (backend) retiredBackends.push_back(std::move(backend));
        if (http) retired.push_back(std::move(http));
        backend = std::make_unique<devbackend::RemoteContentBackend>(folder, faults);
        http = std::make_unique<engine::testing::LoopbackServer>();
        backend->Mount(http->server());
        http->server().set_logger([this](const httplib::Request& request, const httplib::Response&) {
            if (request.path == PackPath) ++packRequests;
            if (request.path == AnimalPackPath) ++animalPackRequests;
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
    std::vector<std::unique_ptr<devbackend::RemoteContentBackend>> retiredBackends;  // outlive the servers below
    std::vector<std::unique_ptr<engine::testing::LoopbackServer>> retired;
    std::atomic<int> packRequests{0};
    std::atomic<int> animalPackRequests{0};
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
    EXPECT_TRUE(ui()->OffersRetry()) << "the server is unavailable: it may be back";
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

// A cached pack with one byte changed is not trusted: at the next launch, or when the same run
// instantiates from it, it is found damaged, the dialog asks for it again, and the load that
// follows succeeds.
TEST_F(RemoteContentsOverHttpTest, ACachedPackWithAFlippedByteIsAskedForAgainAndThenLoads) {
    Serve();
    std::vector<std::string> list = {AnimalPack};
    auto first = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->acceptButton->Press();
    ASSERT_EQ(Finish(first), AssetLoadingResult(true, false));
    ASSERT_FALSE(Cached("lesson-animals").empty());

    for (const bool nextLaunch : {true, false}) {
        SCOPED_TRACE(nextLaunch ? "at the next launch" : "in the same run");
        FlipAByteOf(Cached("lesson-animals"));
        if (nextLaunch) {
            Restart();
            RegisterApp();
            engine::Addressables::Configure({http->Url("/content"), {}});
            RemoteContentsManager::Initialize();
            ASSERT_TRUE(StepUntilRealTime([] { return !RemoteContentsManager::IsContentOnDisk(AnimalPack); }, 10))
                << "the launch check finds the pack damaged and drops its record";
            std::vector<std::string> again = {AnimalPack};
            auto preparing = RemoteContentsManager::PrepareContents(again, "Lesson_8");
            ASSERT_TRUE(WaitForRequest()) << "the dialog asks";
            ui()->acceptButton->Press();
            EXPECT_EQ(Finish(preparing), AssetLoadingResult(true, false));
        } else {
            std::vector<std::string> again = {AnimalPack};
            auto preparing = RemoteContentsManager::PrepareContents(again, "Lesson_8");
            EXPECT_TRUE(preparing.IsCompleted()) << "recorded: the record is trusted, not the file";
        }
        auto made = RemoteContentsManager::InstantiateContentsAsync(AnimalPack);
        if (!nextLaunch) {
            ASSERT_TRUE(WaitForRequest()) << "the dialog asks before the pack is fetched again";
            ui()->acceptButton->Press();
        }
        ASSERT_TRUE(StepUntilRealTime([&made] { return made.IsCompleted(); }, 10));
        ASSERT_NE(made.Result(), nullptr) << "the load after it succeeds";
        EXPECT_EQ(made.Result()->name(), "Vandel(Clone)");
        RemoteContentsManager::ReleaseContent(made.Result());
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the cached bundle 'lesson-animals' is damaged"));
    }
    EXPECT_EQ(animalPackRequests, 3);
}

// A server that sends half of the pack and then a byte a second is cut once the stall time
// (the request time-out, short here) passes: the progress shows the half that arrived, the
// error offers a retry, and the retry downloads the pack.
TEST_F(RemoteContentsOverHttpTest, ATricklingDownloadEndsWithTheErrorAndItsRetryDownloads) {
    engine::WebRequest::SetDefaultTimeout(2);
    Serve({.trickle = true});
    std::vector<std::string> list = Chapter2;
    auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
    ASSERT_TRUE(WaitForRequest());
    ui()->acceptButton->Press();
    ASSERT_TRUE(StepUntilRealTime([] { return ui()->downloadPercentageMessage->text() == "0.4Mb / 0.8Mb"; }, 10))
        << "the half that arrived; shown: " << ui()->downloadPercentageMessage->text();
    ASSERT_TRUE(StepUntilRealTime([] { return ui()->downloadErrorWindow->activeSelf(); }, 10)) << "the trickle is cut";
    EXPECT_EQ(ui()->downloadErrorMessage->text(), "请检查网络后重试");
    EXPECT_TRUE(ui()->OffersRetry());
    EXPECT_FALSE(preparing.IsCompleted()) << "the flow waits for the answer";
    EXPECT_TRUE(log().Contains("Request stalled: fewer than 1024 bytes moved in 2 s"));

    Serve();
    StepForRealTime(0.4);  // the error's opening
    ui()->retryErrorButton->Press();
    EXPECT_EQ(Finish(preparing), AssetLoadingResult(true, false));
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    EXPECT_FALSE(RemoteContentCustomUIManager::IsInScreen());
}

// Each failure says what went wrong, and only the lost network offers a retry: a pack that
// arrives damaged, a catalogue that cannot be used, a server gone while the dialog asked, and a
// catalogue naming a pack larger than the free space (refused before the dialog asks).
TEST_F(RemoteContentsOverHttpTest, EachFailureSaysWhatWentWrong) {
    const std::string packFile = "lesson-pack-02.bundle";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        bool asked;
        bool serverGoes;
        const char* text;
        bool retry;
    } cases[] = {
        {"a damaged pack", [&](const std::filesystem::path& folder) { FlipAByteOf(folder / packFile); }, true, false,
         RemoteContentUI::DamagedErrorMessage, false},
        {"an unusable catalogue",
         [](const std::filesystem::path& folder) { ASSERT_TRUE(engine::AtomicFile::Write(folder / "catalog.json", R"({"version": 1, "bundles": 7})")); },
         false, false, RemoteContentUI::CatalogErrorMessage, false},
        {"a lost network", [](const std::filesystem::path&) {}, true, true, RemoteContentUI::ErrorMessage, true},
        {"a pack larger than the free space",
         [](const std::filesystem::path& folder) {
             std::string catalog;
             ASSERT_TRUE(engine::AtomicFile::Read(folder / "catalog.json", catalog));
             const auto name = catalog.find("\"lesson-pack-02\"");
             const auto size = catalog.find("\"size\":", name);
             const auto end = catalog.find_first_of(",}", size);
             catalog.replace(size, end - size, "\"size\": 1000000000000000");
             ASSERT_TRUE(engine::AtomicFile::Write(folder / "catalog.json", catalog));
             // Allowed by the settings, so only the space refuses it.
             ASSERT_TRUE(engine::AtomicFile::Write(folder / "settings.json",
                                                   R"({"TBRemoteContentSettings": {"maxPackSizeInMb": 2000000000}})"));
             Base::TBBaseData::SetLocalSettingsPath((folder / "settings.json").string());
         },
         false, false, RemoteContentUI::NoSpaceErrorMessage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RegisterApp();
        std::filesystem::remove_all(engine::Addressables::CacheFolder());  // no catalogue kept from before
        const auto folder = CopyOfRemote();
        c.spoil(folder);
        Serve({}, folder);
        std::vector<std::string> list = Chapter2;
        auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
        if (c.asked) {
            ASSERT_TRUE(WaitForRequest());
            if (c.serverGoes) {
                engine::WebRequest::StopTransport();  // its kept connection first, so the stop need not wait it out
                http->Stop();
            }
            ui()->acceptButton->Press();
        }
        ASSERT_TRUE(StepUntilRealTime([] { return ui() && ui()->downloadErrorWindow->activeSelf(); }, 10));
        EXPECT_EQ(ui()->downloadErrorMessage->text(), c.text);
        EXPECT_EQ(ui()->OffersRetry(), c.retry);
        EXPECT_EQ(ui()->retryErrorButton->gameObject()->activeSelf(), c.retry);
        StepForRealTime(0.4);
        ui()->closeErrorButton->Press();
        EXPECT_EQ(Finish(preparing), AssetLoadingResult(false, false));
        EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk(Chapter2[0]));
    }
}

}  // namespace
}  // namespace TB::QL::testing
