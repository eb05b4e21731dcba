/*
 * Starts the app, owns its long-lived helpers and services, and runs the saving and syncing of the
 * child's learning data. Everything hangs on one process-wide state object: the accessors read it,
 * and start-up fills it in a fixed order of framework, services, local data, service start and
 * first sync. Loading must come before saving, since Save refuses to write until the child's file
 * has been read. Syncs run one at a time and later requests wait for the running one. Outcomes are
 * announced through the events, which listeners get from the static accessors.
 */
#include "app/shell/GameManager.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/DataLinks.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/core/QLDateTime.h"
#include "app/data/RuntimeDataUtility.h"
#include "app/data/SaveDataManager.h"
#include "app/data/SyncOnlineDataService.h"
#include "app/data/UserDataService.h"
#include "app/shell/DeviceSuspendHelper.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLDeviceHelper.h"
#include "app/shell/QLDiagnostics.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/QLVersionRecordHelper.h"
#include "app/shell/DataRecoveryNotice.h"
#include "app/shell/SaveFailureNotice.h"
#include "app/shell/Limits/LimitsTemplates.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/QLGenericPopUp.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/ServiceHelper.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/UserStateHelper.h"
#include "app/shell/WechatHelper.h"
#include "engine/core/Application.h"
#include "app/core/BackgroundFileWrites.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Routine.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace TB::QL {
namespace {

using namespace GameManagement;
using namespace GameManagement::Service;
using GameManagement::Framework::FrameworkHandler;

// What the game manager owns for the process; reset between tests.
struct GameManagerState {
    // Raised with the reason Default after a sync, once onSyncFinish has run.
    engine::Event<GameStateUpdateReason> onGameStateUpdate;
    engine::Event<const SyncDataResult&> onSyncFinish;
    engine::Event<> onGameLaunched;
    engine::Event<const SaveDataResult&> onSaveFinish;
    // Made at class set-up, in this order.
    std::unique_ptr<UserStateHelper> userState = std::make_unique<UserStateHelper>();
    std::unique_ptr<QLPlatformHelper> platform = std::make_unique<QLPlatformHelper>();
    std::unique_ptr<QLDeviceHelper> device = std::make_unique<QLDeviceHelper>();
    std::unique_ptr<WechatHelper> wechatUtility = std::make_unique<WechatHelper>();
    std::unique_ptr<QLVersionRecordHelper> versionRecord = std::make_unique<QLVersionRecordHelper>();
    std::unique_ptr<QLCustomGameDataManager> customGameData = std::make_unique<QLCustomGameDataManager>();
    // Empty until LaunchFramework creates it; the four pointers after it stay empty until
    // InitializeServices. Their accessors therefore return pointers that may be null.
    std::unique_ptr<FrameworkHandler> frameworkHandler;
    std::unique_ptr<Service::UserDataService> userDataService;
    std::unique_ptr<ServiceHelper> serviceHelper;
    std::unique_ptr<DeviceSuspendHelper> deviceSuspendHelper;
    std::unique_ptr<SyncOnlineDataService> syncOnlineDataService;
    // Borrowed pointers to services owned by the members above, in the order they are started.
    std::vector<GameManagerService*> services;
    engine::Event<std::string> onStartupStep;
    // Set when Initialize begins, not when it ends.
    bool initialized = false;
    // Set at the end of Initialize, also when start-up threw on the way.
    bool gameLaunched = false;
    // The active child's save file has been read into the live data.
    bool localDataLoaded = false;
    // Syncs asked for while one runs join it; the last to end clears IsSyncing.
    int syncsRunning = 0;
    // What later sync requests wait on; SyncData completes it when the running sync ends.
    engine::Task<void> runningSync;
    // The child the running sync belongs to. It decides whether a new request joins that sync or
    // runs after it.
    int64_t runningSyncKid = -1;
};

// The state lives on the heap and is not destroyed at process exit, so code that runs late can
// still reach it. A reset replaces the object, so a reference kept from before a reset must not be
// used after it.
GameManagerState& State() {
    static auto* state = new GameManagerState();
    static const engine::StaticStateReset reset("TB::QL::GameManager", [] {
        // Services unsubscribe from the framework they reach; drop them in reverse order.
        auto* old = state;
        // The new state is in place before the old services go, so a destructor that calls back
        // into GameManager reaches a whole object and not the one being taken apart.
        state = new GameManagerState();
        // The list borrows from the owners released below, so it is emptied first.
        old->services.clear();
        old->syncOnlineDataService.reset();
        old->deviceSuspendHelper.reset();
        old->serviceHelper.reset();
        old->userDataService.reset();
        old->frameworkHandler.reset();
        delete old;
    });
    return *state;
}

// Announces a step before its work begins, so the last name heard points to the step that was
// running when start-up stopped.
void Step(const char* name) { GameManager::StartupStep(name); }

// What an earlier run left half written when it died in the middle of a write (a save, a picture,
// a recording) goes before the child's data is read.
void RemoveHalfWrittenFiles() {
    const std::string folder = engine::Application::persistentDataPath();
    // Without a data folder there is nothing to search.
    if (folder.empty()) return;
    std::vector<std::filesystem::path> removed;
    engine::AtomicFile::RemoveStaleTemporariesUnder(folder, &removed);
    if (removed.empty()) return;
    std::string names;
    // Paths are shown relative to the data folder and joined with ", ", so two files read like "a,
    // b/c".
    for (const auto& path : removed) names += (names.empty() ? "" : ", ") + path.lexically_relative(folder).string();
    const std::string line =
        "removed " + std::to_string(removed.size()) + " half-written files an earlier run left in the data folder: " + names + ".";
    // A maintainer sees it in every run, not only when the app's own logger prints.
    engine::Debug::LogWarning("GameManager: " + line);
    GameManager::Log(line, false);
}

// After a failed download of the child's progress: the app's retry popup, drawn above the
// "学习进度同步中…" cover, which steps down one camera depth while it shows. Its confirm button
// ("稍后重试") gives up, its text button ("现在重试") retries; the back key and a deep link give up.
void AskToRetrySync(std::function<void(bool giveUp)> answer) {
    using Common::Popup::QLMessagePopupBase;
    // The cover goes one depth below the popup; otherwise it could hide the buttons.
    Core::ScreenCover::SetCameraDepth(GameManager::RetryPopupCameraDepth - 1);
    Common::Popup::QLGenericPopUp::Show<Common::Popup::OperationHintNegativePopup>(
        QLMessagePopupBase::MessagePopupProxyParam(SyncOnlineDataService::MainMessage, "", SyncOnlineDataService::MainButtonText,
                                                   SyncOnlineDataService::SubButtonText, QLMessagePopupBase::CancelButtonType::Text),
        [answer = std::move(answer)](bool confirm) {
            // The cover gets its usual depth back before the answer is passed on, since a retry
            // continues beneath it.
            Core::ScreenCover::SetCameraDepth(Core::ScreenCover::DefaultCameraDepth);
            // Passed on unchanged: on this popup, confirming is what gives up, so true means stop
            // and false means try again.
            answer(confirm);
        },
        GameManager::RetryPopupCameraDepth);
}

}  // namespace

engine::Event<GameStateUpdateReason>& GameManager::OnGameStateUpdate() { return State().onGameStateUpdate; }
engine::Event<const SyncDataResult&>& GameManager::OnSyncFinish() { return State().onSyncFinish; }
engine::Event<>& GameManager::OnGameLaunched() { return State().onGameLaunched; }
engine::Event<const SaveDataResult&>& GameManager::OnSaveFinish() { return State().onSaveFinish; }

// These six helpers are created together with the state, so references can be returned without a
// null check, even before Initialize.
QLPlatformHelper& GameManager::Platform() { return *State().platform; }
QLDeviceHelper& GameManager::Device() { return *State().device; }
UserStateHelper& GameManager::UserState() { return *State().userState; }
WechatHelper& GameManager::WechatUtility() { return *State().wechatUtility; }
QLVersionRecordHelper& GameManager::VersionRecord() { return *State().versionRecord; }
QLCustomGameDataManager& GameManager::CustomGameData() { return *State().customGameData; }
FrameworkHandler* GameManager::FrameworkHandler() { return State().frameworkHandler.get(); }
ServiceHelper* GameManager::CustomServiceHelper() { return State().serviceHelper.get(); }
Service::UserDataService* GameManager::UserDataService() { return State().userDataService.get(); }
SyncOnlineDataService* GameManager::SyncService() { return State().syncOnlineDataService.get(); }
// Returns a copy of the list, which is empty until InitializeServices has finished; the pointers
// in it are still owned by the state.
std::vector<GameManagerService*> GameManager::ServiceList() { return State().services; }

engine::Event<std::string>& GameManager::OnStartupStep() { return State().onStartupStep; }
void GameManager::StartupStep(const std::string& name) { State().onStartupStep.Invoke(name); }

// True from the moment Initialize starts, so it does not tell whether the services exist or the
// data is loaded. IsLocalDataLoaded and IsGameLaunched answer for the later stages.
bool GameManager::IsInitialized() { return State().initialized; }
bool GameManager::IsLocalDataLoaded() { return State().localDataLoaded; }
bool GameManager::IsSyncing() { return State().syncsRunning > 0; }
bool GameManager::IsGameLaunched() { return State().gameLaunched; }

void GameManager::SetGameLaunched() {
    // The flag is set before the event, so a listener that asks IsGameLaunched gets true.
    State().gameLaunched = true;
    State().onGameLaunched.Invoke();
}

void GameManager::Log(std::string_view text, bool isError) {
    QLLogger::Log("GameManager", text, isError ? QLLogger::Type::Error : QLLogger::Type::CachedLog);
}

// Runs once per state. An exception in any start-up step is logged and skips the remaining steps,
// but the logger is still set up and the launch is still announced, so whatever waits for
// OnGameLaunched is not left waiting.
engine::Task<void> GameManager::Initialize(bool editorMode) {
    auto& state = State();
    if (state.initialized) co_return;
    // Set before the first suspension, so a second call made while the framework is still
    // launching returns at once.
    state.initialized = true;
    try {
        if (editorMode) {
            // A scene started on its own plays with test data of its own and no services. Data
            // that is live already (a child's, put there by whoever loaded the scene) is kept:
            // test data must never stand in for a child's progress.
            using DataManagement::RuntimeDataManager;
            Step("EditorModeRuntimeData");
            if (RuntimeDataManager::StorageData) {
                Log("editor mode keeps the learning data that is live already.", false);
            } else {
                // The old actions are cleared because the call below fills this same container.
                RuntimeDataManager::AllLessonActions.clear();
                const int lessonId =
                    DataManagement::RuntimeDataUtility::CreateEditorModeRuntimeData(RuntimeDataManager::AllLessonActions);
                RuntimeDataManager::SetCurrentLessonID(lessonId);
            }
        } else {
            Step("InitializeBeforeLaunchFramework");
            InitializeBeforeLaunchFramework();
            Step("LaunchFramework");
            auto launch = LaunchFramework();
            // Nothing after this line runs until the framework has reported back.
            co_await launch;
            Step("InitializeServices");
            // The services come after the framework and before the data, because LoadLocalData
            // reads the file through the user data service created here.
            InitializeServices();
            Step("LoadLocalData");
            LoadLocalData();
            Step("StartServices");
            // The services are started once the child's data is live, so their Start can rely on
            // it.
            StartServices();
            if (Service::UserDataService::IsUserLoggedIn()) {
                Step("SyncDataForGameLaunch");
                // Not awaited: the launch goes on while the download runs, and the result arrives
                // through OnSyncFinish.
                SyncDataForGameLaunch();
            }
        }
    } catch (const std::exception& error) {
        if (engine::Application::isEditor()) engine::Debug::LogError(std::string("GameManager: ") + error.what());
        Log(std::string("catch error during initialize: ") + error.what(), true);
    } catch (...) {
        Log("catch error during initialize: unknown error", true);
    }
    Step("QLLogger.Initialize");
    // The sender is installed before the logger starts, so reports the logger makes from then on
    // have somewhere to go.
    QLLogger::SetReportSender([](const std::string& text) { QLDiagnostics::Upload(text, {}); });
    QLLogger::Initialize();
    const auto figures = DataManagement::DataLinks::ReadDeviceFigures();
    QLLogger::Log("MemoryInfo",
                  engine::Format("MaxMemorySize:{0}MB,InitialMemorySize:{1}MB,AvailableMemorySize:{2}MB", figures.maxMemory,
                                 figures.initialMemory, figures.availableMemory),
                  QLLogger::Type::CachedLog);
    Step("SetGameLaunched");
    SetGameLaunched();
}

void GameManager::InitializeBeforeLaunchFramework() {
    // The app overrides none of the framework's texts.
    // The limit and the rest overlay must be there before the child's settings are loaded.
    Core::LimitsTemplates::CreatePersistentUI();
}

// Creates the framework handler and polls a flag until its callback clears it. If the callback
// runs during construction, the loop is skipped.
engine::Task<void> GameManager::LaunchFramework() {
    // Shared with the callback, which may outlive this coroutine's frame; a reference to a local
    // could then dangle.
    auto waiting = std::make_shared<bool>(true);
    Log("launching the framework.", false);
    State().frameworkHandler = std::make_unique<GameManagement::Framework::FrameworkHandler>([waiting] { *waiting = false; });
    while (*waiting) co_await engine::WaitForSecondsRealtime(0.03f);
    auto* connection = Base::TBBaseConnectionManager::Current();
    // A missing connection manager is logged as "unknown" and does not stop the launch.
    Log(std::string("framework launched; connection ") +
            (connection ? Base::ToString(connection->ConnectionState()) : std::string("unknown")) + ".",
        false);
}

// Builds the services and ties them together, without starting them. The user data service comes
// first because the child-change handler is attached to it here and the loading step uses it next.
void GameManager::InitializeServices() {
    auto& state = State();
    Step("UserDataService");
    state.userDataService = std::make_unique<Service::UserDataService>();
    Step("UserState.Initialize");
    state.userState->Initialize();
    // From here on, a change of child leads to OnKidChanged and so to a new sync.
    state.userDataService->OnKidChanged.Add(engine::Delegate<void(std::string)>([](std::string reason) { OnKidChanged(reason); }));
    Step("DeviceSuspendHelper");
    SaveFailureNotice::Initialize();
    state.deviceSuspendHelper = std::make_unique<DeviceSuspendHelper>();
    // Suspending saves the child's data through HandleOnDeviceSuspend.
    state.deviceSuspendHelper->OnDeviceSuspend = &GameManager::HandleOnDeviceSuspend;
    state.deviceSuspendHelper->OnDeviceResume = &GameManager::HandleOnDeviceResume;
    Step("SyncOnlineDataService");
    state.syncOnlineDataService = std::make_unique<SyncOnlineDataService>();
    // The sync service calls this when a download fails and waits for its answer to know whether
    // to go on.
    state.syncOnlineDataService->SetRetryPrompt(&AskToRetrySync);
    state.syncOnlineDataService->SetAnalyticsReporter(
        [](const std::string& eventName, const std::string& key, const std::string& value) {
            QLAnalytics::LogEvent(eventName, {{key, value}});
        });
    Step("CustomGameData.Initialize");
    state.customGameData->Initialize();
    Step("ServiceHelper");
    state.serviceHelper = std::make_unique<ServiceHelper>();
    Common::ShellLinks::CreateParentsCenterServices();
    // When a generic popup leaves the screen, the framework is told it is off screen, but not
    // while other framework UI still covers the game. The handler is checked for null because the
    // delegate looks up the current state when it runs.
    state.serviceHelper->OnGenericPopupOnScreen.Add(engine::Delegate<void(bool)>([](bool on) {
        if (!on && !FrameworkHandler::IsFrameworkInScreen() && State().frameworkHandler)
            State().frameworkHandler->SendFrameworkOffScreenEvent();
    }));
    // StartServices goes through this order, with the user data service first. The list is filled
    // last, when all four objects exist.
    state.services = {state.userDataService.get(), state.serviceHelper.get(), state.deviceSuspendHelper.get(),
                      state.syncOnlineDataService.get()};
}

void GameManager::LoadLocalData() {
    auto& state = State();
    // Comes first so that no half-written file is left in the folder when the version record and
    // the child's data are read.
    RemoveHalfWrittenFiles();
    state.versionRecord->InitializeRecord();
    state.userDataService->Load();
    // Reached only if Load did not throw. Until then Save refuses to run, which keeps data that
    // was never read from replacing the child's file.
    state.localDataLoaded = true;
    GameManagement::Framework::FrameworkHandler::ApplyStoredMusicSetting();
    // Notices wait until the load is done, since the load is what can find something to announce.
    DataRecoveryNotice::AnnouncePending();
}

void GameManager::StartServices() {
    // Start is called in list order; an exception in one leaves the later services unstarted and
    // is caught in Initialize.
    for (auto* service : State().services) service->Start();
}

// Brings the app in line with the newly active child: the stored music setting, pending recovery
// notices, then a sync behind the cover. The sync is not awaited, so the event's sender goes on at
// once.
void GameManager::OnKidChanged(std::string reason) {
    GameManagement::Framework::FrameworkHandler::ApplyStoredMusicSetting();
    DataRecoveryNotice::AnnouncePending();
    auto sync = SyncData(std::move(reason), true);
    (void)sync;
}

void GameManager::HandleOnDeviceSuspend() {
    // Save may merely queue the write, which is why the flush follows it.
    Save();
    // A suspended app may be ended without a word: its saves are on the disk before it sleeps.
    BackgroundFileWrites::Flush();
}

namespace {

// The common end of a save, whether it finished inside the Save call or later. A failure gets a
// reason, a log entry and a notice; both outcomes write the session log and raise the event.
SaveDataResult SaveFinished(SaveDataResult result) {
    if (!result.Success) {
        // The save data manager's words, which name the file and the cause, never its content.
        result.Error = DataManagement::SaveDataManager::LastSaveError(result.KidId);
        // A failed result thus never reaches the listeners without a reason.
        if (result.Error.empty()) result.Error = "the save data manager did not write it";
        GameManager::Log("the learning data of child " + result.KidId + " was not saved (" + result.Error +
                "); it stays in memory and the next save tries again.",
            true);
        SaveFailureNotice::Announce();
    }
    // Also after a failure: the session log then holds the error.
    QLLogger::SaveCachedLog();
    // Raised last, so the log is already written and Error is filled in when listeners look at the
    // result.
    State().onSaveFinish.Invoke(result);
    return result;
}

}  // namespace

// Has three outcomes. If the data was never loaded, it returns an error and raises no event. If
// the write finishes during the call, it returns the final result. Otherwise it returns a result
// marked Queued, and the final one comes through OnSaveFinish.
SaveDataResult GameManager::Save() {
    auto& state = State();
    SaveDataResult result;
    if (!state.userDataService || !IsLocalDataLoaded()) {
        result.Error = "the child's data was never loaded in this run";
        Log("nothing saved: " + result.Error + ".", true);
        return result;
    }
    // The child whose data is live, not the account's: they differ while a suspended account
    // reports another child, and that child's file must not get this child's progress.
    result.KidId = state.userDataService->CurrentActiveKidId();
    // Tells whether the callback has already run. It is shared because a queued write may call
    // back long after Save has returned.
    auto finished = std::make_shared<std::optional<SaveDataResult>>();
    // The lambda works on its own copy of the result, so the queued result returned below carries
    // the child's id but not the outcome.
    state.userDataService->SaveRuntimeDataAs(result.KidId, [result, finished](bool saved) mutable {
        result.Success = saved;
        *finished = SaveFinished(std::move(result));
    });
    // A value here means the callback ran before SaveRuntimeDataAs returned, so this is the final
    // result.
    if (*finished) return **finished;
    result.Queued = true;
    return result;
}

void GameManager::SyncDataForGameLaunch() {
    // Runs without the cover, so the child can use the app while the progress downloads.
    auto sync = SyncData("ReLogIn", false);
    (void)sync;
}

// Lets one sync run at a time. A request for the same child waits and shares the outcome; a
// request for another child waits and then runs its own. The count, task and child id are set
// before the first suspension of the new sync, so the next request sees them.
engine::Task<void> GameManager::SyncData(std::string reason, bool coverScreen) {
    auto& state = State();
    while (state.syncsRunning > 0) {
        // A copy of the task, because the member is replaced when the next sync starts.
        auto running = state.runningSync;
        // The active child is asked for again on each round: after a wait, another waiter may have
        // started a sync, possibly for the child that is active now.
        if (state.runningSyncKid == GetActiveKidId()) {
            // One sync at a time: a second one would download and merge the same child twice and
            // finish twice. It waits for the running one and shares its outcome.
            Log("a progress sync runs already; " + reason + " joins it.", false);
            // The running sync may have started without a cover. The one shown here is taken down
            // by that sync, since SyncOnlineData hides whichever cover is showing when it ends.
            if (coverScreen && !Core::ScreenCover::IsShowing()) Core::ScreenCover::ShowCover("学习进度同步中…", true);
            co_await running;
            co_return;
        }
        // The running sync is the previous child's: this child's comes after it.
        co_await running;
    }
    engine::TaskCompletionSource<void> done;
    state.runningSync = done.GetTask();
    state.syncsRunning = 1;
    // Fixed at the start, so the download, the merge and the closing log line concern the same
    // child even if the active one changes meanwhile.
    const int64_t kid = GetActiveKidId();
    state.runningSyncKid = kid;
    Log(engine::Format("start to sync data for kid {0}.", kid), false);
    auto online = SyncOnlineData(kid, reason, coverScreen);
    const SyncDataResult result = co_await online;
    if (result.Success) {
        // The other children's data follows in the background, and only after this child's sync
        // succeeded; the finish events do not wait for it.
        auto others = SyncOtherKidsData();
        (void)others;
    }
    // A listener's exception must not get past this point: the count would stay at 1 and the
    // requests waiting on the task would never continue.
    try {
        state.onSyncFinish.Invoke(result);
        state.onGameStateUpdate.Invoke(GameStateUpdateReason::Default);
    } catch (const std::exception& error) {
        Log(std::string("exception after sync data: ") + error.what(), true);
    }
    Log(engine::Format("data for kid {0} finish. Result is {1}.", kid, result.Success ? "True" : "False"), false);
    // Cleared before the task completes, because a waiter may resume inside TrySetResult and must
    // find no sync running.
    State().syncsRunning = 0;
    done.TrySetResult();
}

// Downloads and merges one child's progress. It returns an untouched result if nobody is logged
// in, the device is offline or the service does not exist yet, and shows no cover in those cases.
engine::Task<SyncDataResult> GameManager::SyncOnlineData(int64_t kidId, std::string reason, bool coverScreen) {
    SyncDataResult result;
    const bool loggedIn = Service::UserDataService::IsUserLoggedIn();
    Log(loggedIn ? "user log in." : "user not log in.", false);
    auto* sync = State().syncOnlineDataService.get();
    if (!loggedIn || !UserState().IsOnline() || !sync) co_return result;
    if (coverScreen) {
        QLAnalytics::LogWaitingScreenStart(reason);
        Core::ScreenCover::ShowCover("学习进度同步中…", true);
    }
    try {
        auto download = sync->DownloadDataForKid(kidId, reason, true);
        auto r = co_await download;
        if (r.Success) {
            auto merge = sync->MergeDataByUserChoice(kidId, r.Data);
            const bool rollback = co_await merge;
            // Success is written only after the merge has finished, so an exception during the
            // merge leaves the result as it was.
            result = {true, rollback};
        }
        if (coverScreen) {
            QLAnalytics::LogWaitingScreenEnd(reason, r.RetryCount, r.Success, r.UserCancel,
                                             static_cast<int>(Core::ScreenCover::GetShowingTimeInSeconds()));
        }
    } catch (const std::exception& error) {
        // The exception ends here, so the hiding of the cover below still runs and SyncData gets a
        // result.
        Log(std::string("exception during sync data: ") + error.what(), true);
    }
    // Hides any cover that is showing, whatever coverScreen says, because a joining request may
    // have put one up.
    if (Core::ScreenCover::IsShowing()) Core::ScreenCover::HideCover();
    co_return result;
}

// Fetches the other children of the account one after another and writes each answer to that
// child's own file; the active child's live data is not touched. A failed download skips that
// child.
engine::Task<void> GameManager::SyncOtherKidsData() {
    for (const int64_t id : Service::UserDataService::GetOtherKidIds()) {
        // Looked up again for each child, since the state may have been reset during the previous
        // download.
        auto* sync = State().syncOnlineDataService.get();
        if (!sync) co_return;
        auto download = sync->DownloadDataForKid(id, "DownloadOtherKidBackupData", false);
        auto r = co_await download;
        if (r.Success && r.Data && State().userDataService)
            State().userDataService->Save(Service::UserDataService::GetKidIdString(id), *r.Data);
    }
}

void GameManager::DoCharactersUpdateLogic(std::vector<int> characterIds) {
    // Test data from a directly started scene is not uploaded, and without the sync service there
    // is nothing to upload with.
    if (DataManagement::RuntimeDataManager::EditorDirectRunMode || !State().syncOnlineDataService) return;
    auto upload = State().syncOnlineDataService->UploadCharacters(GetActiveKidId(), std::move(characterIds));
    (void)upload;
}

// For lesson 12 this marks 12 as learned, stamps its finish time and unlocks 13. It changes the
// live data and leaves the writing to the caller.
void GameManager::DoLessonFinishLogic(int lessonId) {
    Log("DoLessonFinishLogic", false);
    // The lesson's completion is the child's progress: the lesson is learned and the next one
    // opens. The lesson saves the file once its completion is all recorded.
    using DataManagement::RuntimeDataManager;
    auto* progress = RuntimeDataManager::LessonsData();
    // Without live progress data, or with an id of 0 or less, nothing is recorded.
    if (!progress || lessonId <= 0) return;
    progress->UpdateLessonState(lessonId, DataManagement::LessonData::Type::Learn, true);
    progress->UpdateLessonFinishTime(lessonId, QLDateTime::Now());
    LessonInfo next;
    // After the last lesson in the catalogue there is no next record, so nothing is unlocked.
    if (LessonConfigsContainer::GetLessonInfo(lessonId + 1, next))
        progress->UpdateLessonState(lessonId + 1, DataManagement::LessonData::Type::Unlock, true);
}

// Records nothing; it answers true before returning, so the caller can go on.
void GameManager::DoMiniGameFinishingLogic(int, int, int, int, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void GameManager::RefreshUserData(std::function<void()> callback) {
    if (State().userDataService) {
        State().userDataService->RefreshUserData(std::move(callback));
    } else if (callback) {
        // Without the service there is nothing to refresh, so the callback runs at once and the
        // caller is not left waiting.
        callback();
    }
}

// Gives -1 until the user data service exists.
int64_t GameManager::GetActiveKidId() {
    return State().userDataService ? Service::UserDataService::GetActiveKidId() : -1;
}

std::string GameManager::GetUserId() {
    return State().userDataService ? Service::UserDataService::GetAccountId() : std::string();
}

// Brings the derived runtime values in line with the progress data: the lesson actions are read
// again and the current lesson becomes the progress lesson.
void GameManager::UpdateRuntimeData() {
    using DataManagement::RuntimeDataManager;
    RuntimeDataManager::ReloadLessonActions();
    RuntimeDataManager::SetCurrentLessonID(RuntimeDataManager::ProgressLessonID());
    // An unlock id is kept only if it directly follows the last learned lesson. With 12 learned,
    // 13 stays, while 12 or 15 is replaced by -1.
    if (RuntimeDataManager::GetUnlockLessonId() != RuntimeDataManager::LearnedLessonID() + 1)
        RuntimeDataManager::SetUnlockLessonId(-1);
}

}  // namespace TB::QL
