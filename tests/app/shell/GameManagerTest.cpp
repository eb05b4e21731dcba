#include "app/shell/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/data/ProgressSyncFixture.h"
#include "app/data/SyncOnlineDataService.h"
#include "app/data/TimeFormatHelper.h"
#include "app/data/UserDataService.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/DeviceSuspendHelper.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/core/BackgroundFileWrites.h"
#include "app/core/QLDateTime.h"
#include "app/shell/QLVersionRecordHelper.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "app/shell/DataRecoveryNotice.h"
#include "app/shell/SaveFailureNotice.h"
#include "engine/io/FileRecovery.h"
#include "app/shell/ServiceHelper.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/testing/TmpfsMount.h"
#include "engine/testing/GoneProcess.h"

namespace TB::QL {
namespace {

using namespace GameManagement;
using namespace GameManagement::Service;
using ::testing::HasSubstr;

// The game manager's services without the framework: the test account signed in with child 1001
// active, its progress on a real loopback backend.
class GameManagerTest : public ProgressSyncFixture {
protected:
    void SetUp() override {
        ProgressSyncFixture::SetUp();
        NewChild();
        SignIn();
        GameManager::InitializeServices();
        GameManager::OnSyncFinish().Add(engine::Delegate<void(const SyncDataResult&)>(
            [this](const SyncDataResult& result) { finished.push_back(result); }));
    }

    std::vector<SyncDataResult> finished;
};

TEST_F(GameManagerTest, ServicesAreListedInTheirCreationOrder) {
    const auto services = GameManager::ServiceList();
    ASSERT_EQ(services.size(), 4u);
    EXPECT_EQ(services[0], GameManager::UserDataService());
    EXPECT_EQ(services[1], GameManager::CustomServiceHelper());
    EXPECT_NE(dynamic_cast<DeviceSuspendHelper*>(services[2]), nullptr);
    EXPECT_EQ(services[3], GameManager::SyncService());
    GameManager::StartServices();  // starting twice over the list is harmless
    GameManager::StartServices();
    EXPECT_EQ(GameManager::ServiceList(), services);
}

// A failed download of the child's progress asks through the app's retry popup, drawn above the
// sync cover, which steps down one camera depth while the popup shows: "现在重试" downloads
// again, "稍后重试" gives up, and the cover goes with the sync.
TEST_F(GameManagerTest, AFailedDownloadAsksThroughTheRetryPopupAboveTheSyncCover) {
    using Common::Popup::OperationHintNegativePopup;
    using Common::Popup::QLPopupManager;
    Common::Popup::QLPopupTemplates::Register();
    Core::ShellUtilityTemplates::Register();
    PointAccountBackendAt("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/");
    auto sync = GameManager::SyncData("SwitchKid", true);
    ASSERT_TRUE(Core::ScreenCover::IsShowing());
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "give up");
        ASSERT_TRUE(StepUntilRealTime([] { return QLPopupManager::IsPopupOnScreen<OperationHintNegativePopup>(); }));
        StepForRealTime(0.5);
        auto* popup = QLPopupManager::GetPopup<OperationHintNegativePopup>();
        EXPECT_EQ(popup->_mainMessage->text(), SyncOnlineDataService::MainMessage);
        EXPECT_EQ(popup->_mainButtonText->text(), "稍后重试");
        EXPECT_EQ(popup->_subButtonText->text(), "现在重试");
        EXPECT_TRUE(popup->cancelButton->gameObject()->activeSelf());
        EXPECT_EQ(Common::Popup::QLUICanvas::instance()->CameraDepth(), 100.0f);
        EXPECT_EQ(Core::ScreenCover::CameraDepth(), 99);
        EXPECT_TRUE(Core::ScreenCover::IsShowing());
        (retry ? popup->cancelButton : popup->confirmButton)->Press();
        ASSERT_TRUE(StepUntilRealTime([] { return !QLPopupManager::IsShowing(); }));
        EXPECT_EQ(Core::ScreenCover::CameraDepth(), Core::ScreenCover::DefaultCameraDepth);
    }
    Await(sync);
    EXPECT_FALSE(Core::ScreenCover::IsShowing());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].Success);
    EXPECT_EQ(log().Count("start to download data for kid 1001."), 1);
    EXPECT_TRUE(log().Contains("download data for kid 1001 finish, result is False."));
}

// Two launch syncs never run side by side: the second joins the first, and the child is
// downloaded, merged and reported once.
TEST_F(GameManagerTest, ASyncAskedForWhileOneRunsJoinsItAndFinishesOnce) {
    auto first = GameManager::SyncData("ReLogIn", false);
    ASSERT_TRUE(GameManager::IsSyncing());
    auto second = GameManager::SyncData("ReLogIn", false);
    EXPECT_FALSE(second.IsCompleted()) << "the joined sync ends with the running one, not before";
    Await(first);
    Await(second);
    EXPECT_FALSE(GameManager::IsSyncing());
    ASSERT_EQ(finished.size(), 1u) << "OnSyncFinish once per sync";
    EXPECT_TRUE(finished[0].Success);
    EXPECT_EQ(log().Count("start to sync data for kid 1001."), 1);
    EXPECT_TRUE(log().Contains("a progress sync runs already; ReLogIn joins it."));

    // Once it has ended, the next sync is a sync of its own.
    auto later = GameManager::SyncData("Later", false);
    Await(later);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(log().Count("start to sync data for kid 1001."), 2);
}

// A sync for another child (the active child changed while one ran) is not swallowed by the
// running sync of the previous child: it runs after it, for the new child.
TEST_F(GameManagerTest, ASyncForAnotherChildRunsAfterTheRunningOne) {
    auto first = GameManager::SyncData("ReLogIn", false);
    ASSERT_TRUE(GameManager::IsSyncing());
    ASSERT_TRUE(Account::TBAccount::Instance()->SetActiveKid(1002));
    PointAccountBackendAt(server.Url("/"));  // the switch brought up the framework root
    auto second = GameManager::SyncData("SwitchKid", false);
    Await(first);
    Await(second);
    EXPECT_FALSE(GameManager::IsSyncing());
    EXPECT_EQ(log().Count("start to sync data for kid 1001."), 1);
    EXPECT_EQ(log().Count("start to sync data for kid 1002."), 1);
    EXPECT_EQ(finished.size(), 2u);
}

// Going to the background saves the active child every time, but only once the child's data has
// been loaded: after a start-up that failed before that, a pause must not write the empty live
// data over the child's file.
TEST_F(GameManagerTest, APauseSavesOnlyOnceTheChildsDataIsLoaded) {
    const int before = log().Count("Save 1001");
    runtime().SendApplicationPause(true);
    EXPECT_EQ(log().Count("Save 1001"), before);
    EXPECT_TRUE(log().Contains("nothing saved: the child's data was never loaded in this run."));

    GameManager::LoadLocalData();
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    EXPECT_EQ(log().Count("Save 1001"), before + 2);
    runtime().SendApplicationQuit();
    EXPECT_EQ(log().Count("Save 1001"), before + 3);
}

// A run that died in the middle of writing a picture left its temporary; the next start removes
// it before the child's data is read, like any a dead writer left, and never one of a live one.
TEST_F(GameManagerTest, AStartRemovesWhatADeadRunLeftHalfWritten) {
    const pid_t dead = engine::testing::GoneProcessId();
    ASSERT_GT(dead, 0);
    const auto data = dataPath();
    const std::string stale = ".tmp." + std::to_string(dead) + ".0";
    const std::vector<std::filesystem::path> left = {data / ("OcrPicture.png" + stale),
                                                     data / "WriteImages" / "1001" / ("12_0.png" + stale),
                                                     data / ("SaveData1001.json" + stale)};
    const auto live = data / "WriteImages" / "1001" / ("12_1.png.tmp." + std::to_string(getpid()) + ".7");
    std::filesystem::create_directories(data / "WriteImages" / "1001");
    for (const auto& path : left) WriteFile(path, "half");
    WriteFile(live, "being written");

    // As in a child's run: the app's own logger prints nothing, the line is still seen.
    QLLogger::QASwitchEngineLogger(false);
    GameManager::LoadLocalData();
    for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(log().Contains("removed 3 half-written files an earlier run left in the data folder: ")) << log().Dump();
    EXPECT_TRUE(log().Contains("WriteImages/1001/12_0.png" + stale));
}

// A save that could not be read whole is told to the grown-up on screen, once, in Chinese: here
// one that came back from its last good generation.
TEST_F(GameManagerTest, AStartTellsTheGrownUpWhenTheSaveCameBackFromItsLastGoodCopy) {
    using Common::Popup::OperationHintNegativePopup;
    using Common::Popup::QLPopupManager;
    using DataManagement::RuntimeDataManager;
    Common::Popup::QLPopupTemplates::Register();
    GameManager::LoadLocalData();
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    ASSERT_TRUE(GameManager::Save().Success);
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(5);
    ASSERT_TRUE(GameManager::Save().Success);
    const auto save = dataPath() / "SaveData1001.json";
    ASSERT_TRUE(std::filesystem::exists(dataPath() / "SaveData1001.json.last-good"));
    const std::string text = ReadFile(save);
    WriteFile(save, text.substr(0, text.size() - 1));
    engine::FileRecovery::TakePending();

    GameManager::LoadLocalData();
    EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetCharacterData(4).proficiency, 500) << "the last good copy";
    ASSERT_TRUE(StepUntilRealTime([] { return QLPopupManager::IsPopupOnScreen<OperationHintNegativePopup>(); }));
    auto* popup = QLPopupManager::GetPopup<OperationHintNegativePopup>();
    EXPECT_EQ(popup->_mainMessage->text(), "学习数据已从备份恢复");
    EXPECT_THAT(popup->_subMessage->text(), HasSubstr("已用上一次完好的备份恢复"));
    EXPECT_EQ(popup->_mainButtonText->text(), DataRecoveryNotice::ButtonText);
    StepForRealTime(0.5);
    popup->confirmButton->Press();
    ASSERT_TRUE(StepUntilRealTime([] { return !QLPopupManager::IsShowing(); }));
    GameManager::LoadLocalData();
    StepForRealTime(0.5);
    EXPECT_EQ(QLPopupManager::OpenCount(), 0) << "a file that reads whole again tells nothing";
}

// A suspended account that reports another child keeps the live data with its own child, so a
// pause writes it to that child's file and never over the other child's.
TEST_F(GameManagerTest, APauseSavesTheLiveDataAsTheChildItBelongsTo) {
    GameManager::LoadLocalData();
    // A kid-profile answer that finds the account suspended, then the other child is chosen.
    Account::testing::TestAccount suspended{UserId, Token, {1001, 1002}};
    suspended.isSuspended = true;
    Account::testing::Answer(Account::Core::TBAccountAPICallType::UpdateKidProfile, Account::testing::ProfileOf(suspended));
    ASSERT_TRUE(Account::TBAccount::Instance()->SetActiveKid(1002));
    ASSERT_TRUE(log().Contains("kid 1002 is banned, won't sync data."));
    ASSERT_EQ(GameManager::UserDataService()->CurrentActiveKidId(), "1001");
    const int before = log().Count("Save 1001");
    runtime().SendApplicationPause(true);
    EXPECT_EQ(log().Count("Save 1001"), before + 1);
    EXPECT_EQ(log().Count("Save 1002"), 0);
}

// The child's save on a disk that takes no more, or in place of a link that leads nowhere, in a
// plain run (the app logger off): the save fails as an error on the engine log and in the session
// log, its caller and OnSaveFinish learn why, the grown-up is told once in the run, and the next
// save point writes the file once it can, with the progress made meanwhile.
struct UnwritableSave {
    const char* name;
    // Makes the folder the child's data goes to unwritable in its way; false, with why, when the
    // machine cannot.
    bool (*spoil)(const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>& disk, std::string& why);
    bool (*mend)(const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>& disk);
    std::vector<std::string> says;
};

// gtest names each case by this instead of the struct's bytes.
void PrintTo(const UnwritableSave& save, std::ostream* out) { *out << save.name; }

bool MountSpoilt(const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>& disk, std::string& why,
                 bool full) {
    disk.emplace(folder, 256 * 1024);
    if (!disk->Mounted()) {
        why = "a disk that refuses writes needs a tmpfs mount (root): " + disk->Error();
        return false;
    }
    if (!(full ? disk->Fill() : disk->SetReadOnly(true))) why = disk->Error();
    return why.empty();
}

class GameManagerSaveFailureTest : public GameManagerTest, public ::testing::WithParamInterface<UnwritableSave> {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        Common::Popup::QLPopupTemplates::Register();
        folder = dataPath() / "spoilt";
        std::string why;
        if (!GetParam().spoil(folder, disk, why)) GTEST_SKIP() << why;
        engine::Application::SetPersistentDataPath(folder.string());
        GameManager::LoadLocalData();
        QLLogger::QASwitchEngineLogger(false);
        GameManager::OnSaveFinish().Add(engine::Delegate<void(const SaveDataResult&)>(
            [this](const SaveDataResult& result) { saves.push_back(result); }));
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath(dataPath().string());
        disk.reset();
        GameManagerTest::TearDown();
    }

    std::filesystem::path folder;
    std::optional<engine::testing::TmpfsMount> disk;
    std::vector<SaveDataResult> saves;
};

TEST_P(GameManagerSaveFailureTest, IsToldOnceAndTheNextSavePointThatCanWritesIt) {
    using Common::Popup::OperationHintNegativePopup;
    using Common::Popup::QLPopupManager;
    using DataManagement::RuntimeDataManager;
    const std::string saveFile = (folder / "SaveData1001.json").string();
    log().Clear();

    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    runtime().SendApplicationPause(true);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].Success);
    EXPECT_EQ(saves[0].KidId, "1001");
    EXPECT_THAT(saves[0].Error, HasSubstr(saveFile));
    for (const auto& text : GetParam().says) {
        EXPECT_TRUE(log().Contains(engine::LogType::Error, text)) << text << "\n" << log().Dump();
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the learning data of child 1001 was not saved (" + saves[0].Error +
                                                           "); it stays in memory and the next save tries again."));

    // The grown-up reads it once; the run's second failure shows nothing more.
    ASSERT_TRUE(StepUntilRealTime([] { return QLPopupManager::IsPopupOnScreen<OperationHintNegativePopup>(); }));
    auto* popup = QLPopupManager::GetPopup<OperationHintNegativePopup>();
    EXPECT_EQ(popup->_mainMessage->text(), SaveFailureNotice::MainMessage);
    EXPECT_EQ(popup->_subMessage->text(), SaveFailureNotice::SubMessage);
    EXPECT_EQ(popup->_mainButtonText->text(), SaveFailureNotice::ButtonText);
    StepForRealTime(0.5);
    popup->confirmButton->Press();
    ASSERT_TRUE(StepUntilRealTime([] { return !QLPopupManager::IsShowing(); }));
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    EXPECT_FALSE(GameManager::Save().Success);
    StepForRealTime(0.5);
    EXPECT_EQ(QLPopupManager::OpenCount(), 0);

    ASSERT_TRUE(GetParam().mend(folder, disk)) << (disk ? disk->Error() : "");
    EXPECT_TRUE(GameManager::Save().Success);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_TRUE(saves[2].Success);
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(saveFile)));
    EXPECT_THAT(ReadFile(saveFile), HasSubstr(R"({"characterID":4,"proficiency":500)")) << "what was learnt meanwhile";
    EXPECT_FALSE(std::filesystem::exists(folder / "gone")) << "a link is never followed";
    const std::string sessionLog = ReadFile(folder / "CachedLog.txt");
    EXPECT_THAT(sessionLog, HasSubstr("GameManager: the learning data of child 1001 was not saved (" + saves[0].Error));
    const std::string told = "the grown-up is told that the learning data is not saved.";
    const auto first = sessionLog.find(told);
    ASSERT_NE(first, std::string::npos) << sessionLog;
    EXPECT_EQ(sessionLog.find(told, first + 1), std::string::npos) << "told once in the run";
}

// Written on a worker, as in the app's run: the save point returns at once, and the outcome, a
// failure in the same words, reaches the log and OnSaveFinish on the main thread once the write
// has ended (a link in the file's place is refused before any write, at once).
TEST_P(GameManagerSaveFailureTest, WrittenOnAWorkerItsOutcomeComesOnTheMainThreadOnceTheWriteHasEnded) {
    using DataManagement::RuntimeDataManager;
    BackgroundFileWrites::SetInBackground(true);
    struct Off {
        ~Off() { BackgroundFileWrites::SetInBackground(false); }
    } off;
    const std::string saveFile = (folder / "SaveData1001.json").string();
    log().Clear();

    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    const SaveDataResult result = GameManager::Save();
    EXPECT_EQ(result.Queued, std::string(GetParam().name) != "DanglingLink");
    if (result.Queued) {
        EXPECT_TRUE(saves.empty());
        EXPECT_FALSE(log().Contains("the learning data of child 1001 was not saved"));
        BackgroundFileWrites::Flush();
    }
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].Success);
    EXPECT_THAT(saves[0].Error, HasSubstr(saveFile));
    for (const auto& text : GetParam().says) {
        EXPECT_TRUE(log().Contains(engine::LogType::Error, text)) << text << "\n" << log().Dump();
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the learning data of child 1001 was not saved (" + saves[0].Error +
                                                           "); it stays in memory and the next save tries again."));

    ASSERT_TRUE(GetParam().mend(folder, disk)) << (disk ? disk->Error() : "");
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(4);
    EXPECT_TRUE(GameManager::Save().Queued);
    BackgroundFileWrites::Flush();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_TRUE(saves[1].Success);
    EXPECT_THAT(ReadFile(saveFile), HasSubstr(R"({"characterID":4,"proficiency":500)"));
    EXPECT_THAT(ReadFile(folder / "CachedLog.txt"),
                HasSubstr("GameManager: the learning data of child 1001 was not saved (" + saves[0].Error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveFailureTest,
    ::testing::Values(
        UnwritableSave{"DanglingLink",
                       [](const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>&, std::string&) {
                           std::filesystem::create_directories(folder);
                           std::filesystem::create_symlink(folder / "gone" / "SaveData1001.json", folder / "SaveData1001.json");
                           return true;
                       },
                       [](const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>&) {
                           return std::filesystem::remove(folder / "SaveData1001.json");
                       },
                       {"is a symbolic link to '", "', which does not exist"}},
        UnwritableSave{"FullDisk",
                       [](const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>& disk,
                          std::string& why) { return MountSpoilt(folder, disk, why, true); },
                       [](const std::filesystem::path&, std::optional<engine::testing::TmpfsMount>& disk) {
                           disk->Free();
                           return true;
                       },
                       {"No space left on device", "Problem during saving"}},
        UnwritableSave{"ReadOnlyFolder",
                       [](const std::filesystem::path& folder, std::optional<engine::testing::TmpfsMount>& disk,
                          std::string& why) { return MountSpoilt(folder, disk, why, false); },
                       [](const std::filesystem::path&, std::optional<engine::testing::TmpfsMount>& disk) {
                           return disk->SetReadOnly(false);
                       },
                       {"Read-only file system", "Problem during saving"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene started on its own (no start scene before it): the game manager plays on the editor's
// test data, with no framework and no services, and a later start-up changes nothing.
class EditorModeStartTest : public ProgressFixture {};

TEST_F(EditorModeStartTest, AnEditorModeStartPlaysOnTestDataWithoutFrameworkOrServices) {
    using DataManagement::RuntimeDataManager;
    std::vector<std::string> steps;
    GameManager::OnStartupStep().Add(engine::Delegate<void(std::string)>([&steps](std::string step) { steps.push_back(step); }));
    auto start = GameManager::Initialize(true);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_EQ(steps, (std::vector<std::string>{"EditorModeRuntimeData", "QLLogger.Initialize", "SetGameLaunched"}));
    EXPECT_TRUE(GameManager::IsGameLaunched());
    EXPECT_TRUE(GameManager::ServiceList().empty());
    EXPECT_EQ(GameManager::FrameworkHandler(), nullptr);
    EXPECT_EQ(GameManager::GetActiveKidId(), -1);
    EXPECT_EQ(GameManager::GetUserId(), "");

    // Characters 1 to 10 learnt, lessons 1 and 2 practised; the current lesson is the one the
    // test data answers (the catalogue's count), and the catalogue's lesson actions are in.
    EXPECT_EQ(RuntimeDataManager::CurrentCharactersData()->GetLearnedList().size(), 10u);
    EXPECT_EQ(RuntimeDataManager::LearnedLessonID(), 2);
    EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), LessonConfigsContainer::GetAllLessonCount());
    EXPECT_EQ(RuntimeDataManager::AllLessonActions.size(), 2u);
    EXPECT_TRUE(RuntimeDataManager::EditorDirectRunMode);
    GameManager::DoCharactersUpdateLogic({1, 2});  // nothing to upload through

    steps.clear();
    auto again = GameManager::Initialize(false);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(steps.empty()) << "a second start-up does nothing";
}

// The version record: the first start and this build's first start, kept across launches.
class VersionRecordTest : public ProgressFixture {
protected:
    static std::string Stamp() { return DataManagement::TimeFormatHelper::GetString(QLDateTime::Now()); }
};

TEST_F(VersionRecordTest, AFirstStartWritesTheWholeRecord) {
    QLVersionRecordHelper record;
    record.InitializeRecord();
    EXPECT_EQ(engine::PlayerPrefs::GetString("QL_FirstStartTime"), Stamp());
    EXPECT_EQ(engine::PlayerPrefs::GetString("QL_CurrentVersionStartTime"), Stamp());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("QL_LastVersionCode"));
    EXPECT_EQ(record.FirstStartTime(), QLDateTime::Now());
    EXPECT_EQ(record.OldVersionCode(), QLVersionRecordHelper::GetCurrentVersionCode());
}

TEST_F(VersionRecordTest, StoredValuesAreKeptAndUnreadableOnesWrittenAnew) {
    struct Case {
        const char* name;
        std::string firstStart;  // stored "QL_FirstStartTime"
        std::string lastCode;    // stored "QL_LastVersionCode"
        bool firstStartKept;
        uint32_t oldCode;
    };
    const std::string earlier = DataManagement::TimeFormatHelper::GetString(QLDateTime::Now() - std::chrono::hours(24 * 30));
    const std::vector<Case> cases = {
        {"an earlier build", earlier, "100", true, 100},
        {"an unreadable first start", "yesterday-ish", "100", false, 100},
        {"an unreadable version code", earlier, "1.0", true, QLVersionRecordHelper::GetCurrentVersionCode()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetString("QL_FirstStartTime", c.firstStart);
        engine::PlayerPrefs::SetString("QL_LastVersionCode", c.lastCode);
        engine::PlayerPrefs::SetString("QL_CurrentVersionStartTime", earlier);
        QLVersionRecordHelper record;
        record.InitializeRecord();
        EXPECT_EQ(engine::PlayerPrefs::GetString("QL_FirstStartTime"), c.firstStartKept ? c.firstStart : Stamp());
        EXPECT_EQ(record.OldVersionCode(), c.oldCode);
        // This build differs from the stored one: its first start is now.
        EXPECT_EQ(engine::PlayerPrefs::GetString("QL_CurrentVersionStartTime"), Stamp());
        EXPECT_EQ(record.CurrentVersionStartTime(), QLDateTime::Now());
    }
}

// A second start of the same build, days later: the first start and this build's start keep
// their times, the version code stays, and no new-version record is written.
TEST_F(VersionRecordTest, ASecondStartOfTheSameBuildKeepsTheRecord) {
    WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"bundleVersionCode":"7"}})");
    ASSERT_NE(Base::TBBase::Instance(), nullptr);
    QLVersionRecordHelper first;
    first.InitializeRecord();
    const std::string firstStart = engine::PlayerPrefs::GetString("QL_FirstStartTime");
    ASSERT_EQ(engine::PlayerPrefs::GetString("QL_LastVersionCode"), "7");

    clockShift += std::chrono::hours(24 * 3);
    QLVersionRecordHelper second;
    second.InitializeRecord();
    EXPECT_EQ(second.FirstStartTime(), first.FirstStartTime());
    EXPECT_EQ(second.CurrentVersionStartTime(), first.CurrentVersionStartTime()) << "not a new version";
    EXPECT_NE(second.CurrentVersionStartTime(), QLDateTime::Now());
    EXPECT_EQ(second.OldVersionCode(), 7u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("QL_FirstStartTime"), firstStart);
    EXPECT_EQ(engine::PlayerPrefs::GetString("QL_CurrentVersionStartTime"), firstStart);
    EXPECT_EQ(engine::PlayerPrefs::GetString("QL_LastVersionCode"), "7");
}

}  // namespace
}  // namespace TB::QL
