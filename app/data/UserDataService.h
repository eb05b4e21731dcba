#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/data/StorageData.h"
#include "app/data/UserDataConverter.h"
#include "app/core/GameManagerService.h"
#include "engine/core/Event.h"

namespace TB::QL::GameManagement::Service {

// Ties the learning data to the account: knows the active child, loads that child's save file
// into the live data, writes the live data back when asked, switches it when the active child
// changes and starts it over at logout. The live data always belongs to the current child id
// ("0" without a logged-in child). Logs under "UserDataService" to the session log. Main
// thread only; the account module's events arrive there.
class UserDataService : public GameManagerService {
public:
    static constexpr const char* OfflineKidId = "0";
    static constexpr const char* FirstLaunchDateKey = "FirstLaunchDate";
    static constexpr const char* SwitchKidReason = "SwitchKid";
    static constexpr const char* LogOutMessage =
        "账号已退出\n<size=75><color=#7E7E7E>进度被重置。如要继续学习，请重新登录。</color></size>";

    engine::Event<std::string> OnKidChanged;

    UserDataService();
    ~UserDataService() override;
    UserDataService(const UserDataService&) = delete;
    UserDataService& operator=(const UserDataService&) = delete;

    static int64_t GetActiveKidId();
    static std::string GetActiveKidIdString() { return GetKidIdString(GetActiveKidId()); }
    static std::string GetKidIdString(int64_t kidId) { return std::to_string(kidId); }
    static std::string GetAccountId();
    static bool IsUserLoggedIn();
    static bool IsEmailAccount();
    static std::vector<int64_t> GetOtherKidIds();
    const std::string& CurrentActiveKidId() const { return _currentActiveKidId; }

    void Load();
    void Save() { SaveRuntimeDataAs(_currentActiveKidId, {}); }
    // Writes another child's record into its save file. A record holding only characters (the
    // child's progress downloaded from the server) is merged into the file the child has, so its
    // lessons, reports and settings stay; the server's characters win except those whose last
    // upload failed. The file is written on its way to the disk (SaveDataManager::Save with an
    // answer): false when it was refused or its write failed before this returned.
    bool Save(const std::string& kidId, const DataManagement::StorageData& data);
    // Written before it returns.
    bool SaveRuntimeDataAs(const std::string& kidId);
    // Handed to the disk; `saved` learns on the main thread whether it was written.
    void SaveRuntimeDataAs(const std::string& kidId, std::function<void(bool saved)> saved);
    void LoadSaveDataToRuntimeData(const std::string& kidId);

    // Every caller is answered, also one that asks while a refresh runs.
    void RefreshUserData(std::function<void()> callback);
    bool IsFetchingData() const { return _fetchingData; }

    void HandleOnActiveKidChanged(int64_t kidId) { DoUserDataChangeLogic(GetKidIdString(kidId)); }
    void DoUserDataChangeLogic(const std::string& newKidId);
    bool UpdateRuntimeDataFor(const std::string& newKidId);
    void ResetOtherRuntimeData();
    void SendKidChangeEvent(const std::string& reason);

    void HandleOnAccountLogOut();
    void DoResetGameStateLogic();
    void HandleOnTBBaseIsOnScreen();
    void ShowLogOut();
    void TrySwitchToStartScene();

private:
    void HandleOnUserLoginStateChanged(bool isLoggedIn);
    void HandleOnUserDataRefreshed(bool success);
    static void Log(const std::string& text);

    std::string _currentActiveKidId = OfflineKidId;
    UserDataConverter _dataConverter;
    bool _fetchingData = false;
    std::vector<std::function<void()>> _refreshCallbacks;
    bool _waitingForLandingPage = false;
};

}  // namespace TB::QL::GameManagement::Service
