#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace TB::QL::GameManagement {
class QLCustomGameDataManager;
class QLVersionRecordHelper;
class UserStateHelper;
class WechatHelper;
namespace Framework {
class FrameworkHandler;
}
namespace Service {
class DeviceSuspendHelper;
class GameManagerService;
class ServiceHelper;
class SyncOnlineDataService;
class UserDataService;
}  // namespace Service
}  // namespace TB::QL::GameManagement

namespace TB::QL {

class QLDeviceHelper;
class QLPlatformHelper;

// The outcome of one progress sync. ProgressRollback: the merge chose the server's older progress.
struct SyncDataResult {
    bool Success = false;
    bool ProgressRollback = false;
};

// The outcome of one save of the child's data. Error says why the file was not written (it names
// the file and the system's error, never what the data held). Queued: the file is on its way to
// the disk and OnSaveFinish tells how it went (Success stays false until then).
struct SaveDataResult {
    bool Success = false;
    bool Queued = false;
    std::string KidId;
    std::string Error;
};

enum class GameStateUpdateReason { Default = 0, UserLogout = 1, StudyCenterChangeProgress = 2 };

// The app's start-up orchestrator, once per process: hands the screen over from the start module,
// launches the framework's modules, waits until the connection state is known, creates the app's
// services in their list order, loads the version record and the active child's data, starts the
// services and, with a logged-in user, the launch sync. Afterwards the rest of the app asks it
// for saves, syncs, uploads of changed characters and the active child. Main thread only.
//
// One progress sync runs at a time: a sync asked for while one runs for the same child joins it
// (one for another child waits and runs after it), so OnSyncFinish
// comes once per sync and IsSyncing stays true until the last of them has ended.
class GameManager {
public:
    using Services = GameManagement::Service::GameManagerService;
    // The retry popup after a failed progress download is drawn at this camera depth, the
    // screen cover one below it meanwhile.
    static constexpr int RetryPopupCameraDepth = 100;

    static engine::Event<GameStateUpdateReason>& OnGameStateUpdate();
    static engine::Event<const SyncDataResult&>& OnSyncFinish();
    static engine::Event<>& OnGameLaunched();
    // After each save that was tried (the child's data was loaded), with its outcome.
    static engine::Event<const SaveDataResult&>& OnSaveFinish();

    static QLPlatformHelper& Platform();
    static QLDeviceHelper& Device();
    static GameManagement::UserStateHelper& UserState();
    static GameManagement::WechatHelper& WechatUtility();
    static GameManagement::QLVersionRecordHelper& VersionRecord();
    static GameManagement::QLCustomGameDataManager& CustomGameData();
    // Absent before the framework launch.
    static GameManagement::Framework::FrameworkHandler* FrameworkHandler();
    // Absent before InitializeServices.
    static GameManagement::Service::ServiceHelper* CustomServiceHelper();
    static GameManagement::Service::UserDataService* UserDataService();
    static GameManagement::Service::SyncOnlineDataService* SyncService();
    // The services in their list order.
    static std::vector<Services*> ServiceList();

    // The app's start-up, once per process: any later call completes at once. editorMode: a
    // scene was started directly, without the start scene (no framework, no services). Never
    // completes with an error.
    static engine::Task<void> Initialize(bool editorMode);
    static bool IsInitialized();

    // The active child's data was read in this run's start-up (false after a start-up error).
    static bool IsLocalDataLoaded();
    static bool IsSyncing();
    static bool IsGameLaunched();
    static void SetGameLaunched();

    // A sync with the reason "ReLogIn" without a cover, not awaited; joins a sync that runs.
    static void SyncDataForGameLaunch();
    static engine::Task<void> SyncData(std::string reason, bool coverScreen);
    // Saves the live data as the active child's file, then the session log; skipped (unsuccessful)
    // while the child's data has not been loaded (a failed start-up), so an unloaded record never
    // overwrites a saved one. A failed save is logged as an error naming the file and the cause,
    // tells the child's grown-up once per run (SaveFailureNotice), and leaves nothing behind that
    // would stop the next save point from writing the file. The file is written on a worker while
    // the app runs: the result then comes Queued, and OnSaveFinish (and the log and notice) follow
    // on the main thread once it is written or has failed.
    static SaveDataResult Save();
    static void DoCharactersUpdateLogic(std::vector<int> characterIds);
    // Records the lesson learned (with its finish time) and unlocks the next catalogue lesson.
    static void DoLessonFinishLogic(int lessonId);
    static void DoMiniGameFinishingLogic(int context, int score, int practiceDuration, int targetLessonId,
                                         std::function<void(bool)> callback);
    static void DoMiniGameFinishedLogic(int context) { (void)context; }
    static void RefreshUserData(std::function<void()> callback);
    static int64_t GetActiveKidId();
    static std::string GetUserId();
    static void UpdateRuntimeData();
    static void Log(std::string_view text, bool isError);

    // Raised with each start-up step's name ("LaunchFramework", "InitializeServices", …) before
    // it runs, and with the names of the steps inside them (the framework handler's once the
    // modules have launched, the services' and the service helper's set-up); a handler that
    // throws fails that step as the step itself would.
    static engine::Event<std::string>& OnStartupStep();
    static void StartupStep(const std::string& name);

    // Start-up steps of their own, for tests that drive the services without the framework:
    // creates the services in their list order, loads the local data (after removing what an
    // earlier run left half written in the data folder), and starts the services.
    static void InitializeServices();
    static void LoadLocalData();
    static void StartServices();

private:
    static void InitializeBeforeLaunchFramework();
    static engine::Task<void> LaunchFramework();
    static engine::Task<SyncDataResult> SyncOnlineData(int64_t kidId, std::string reason, bool coverScreen);
    static engine::Task<void> SyncOtherKidsData();
    static void OnKidChanged(std::string reason);
    static void HandleOnDeviceSuspend();
    // Coming back needs nothing: the child's data stayed in memory.
    static void HandleOnDeviceResume() {}
};

}  // namespace TB::QL
