/*
 * Keeps the live learning data in step with the account's active child. A change of child arrives
 * as an account event, may carry offline progress over to the new child, saves the former child's
 * data, loads the new one's and then tells the listeners. A logout takes the same switching path
 * towards the offline id and ends with a popup that leads to the start scene. The switch relies on
 * the current child id still naming the owner of the live data, so that id is changed only after
 * the switch is done.
 */
#include "app/data/UserDataService.h"

#include <memory>
#include <optional>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/data/DataLinks.h"
#include "app/data/FailedCharacterUploads.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/TimeFormatHelper.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"

namespace TB::QL::GameManagement::Service {
namespace {

using namespace DataManagement;

constexpr const char* LogHeader = "UserDataService";
constexpr const char* StartSceneName = "StartScene";

// A record that carries only character progress: what a download of another child gives.
bool HoldsOnlyCharacters(const StorageData& data) {
    // The dates are plain values without an "absent" state, so they are not tested here.
    return data.Character && !data.Lesson && !data.Report && !data.MiniGame && !data.GameSettings &&
           !data.CharacterCache && !data.LessonTaskData && !data.UserPrefs;
}

// The game state the loaded child's progress is in. The state lives in memory only, so without
// this a child who left the tutorial would be back in it at every launch: the hub's bottom row
// hidden and the tutorial's hub animation replayed.
// The logged-in user's record says the account is suspended.
struct SuspendedFlag {
    bool isSuspended = false;
};
ENGINE_JSON_RECORD(SuspendedFlag, isSuspended)

bool IsUserSuspended() {
    // A missing or unreadable user record counts as not suspended, because each step must succeed
    // before the flag is looked at.
    std::string userData;
    SuspendedFlag flag;
    return Base::TBBaseAccountProxyManager::Instance().TryGetUserData(userData) && engine::Json::FromJson(userData, flag) &&
           flag.isSuspended;
}

GameState GameStateOfLoadedChild() {
    // Without live lessons the child counts as being in the tutorial.
    const auto* lessons = RuntimeDataManager::LessonsData();
    return lessons && !lessons->IsInTutorial ? GameState::FreePlay : GameState::Tutorial;
}

}  // namespace

void UserDataService::Log(const std::string& text) { QLLogger::Log(LogHeader, text, QLLogger::Type::CachedLog); }

// Only notes the active child and subscribes; no save file is read until Load or a change of
// child.
UserDataService::UserDataService() {
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    _currentActiveKidId = GetKidIdString(accounts.ActiveKidId());
    accounts.OnActiveKidChanged.Add(engine::Bind(this, &UserDataService::HandleOnActiveKidChanged));
    accounts.OnUserLoginStateChanged.Add(engine::Bind(this, &UserDataService::HandleOnUserLoginStateChanged));
    // Written once, so later launches keep the date of the first one.
    if (!QLPlayerPrefsHelper::HasKey(FirstLaunchDateKey)) {
        QLPlayerPrefsHelper::SetString(FirstLaunchDateKey, TimeFormatHelper::GetString(QLDateTime::Now()));
    }
}

UserDataService::~UserDataService() {
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    accounts.OnActiveKidChanged.Remove(engine::Bind(this, &UserDataService::HandleOnActiveKidChanged));
    accounts.OnUserLoginStateChanged.Remove(engine::Bind(this, &UserDataService::HandleOnUserLoginStateChanged));
    // These two handlers are subscribed only while an answer is awaited, and the flags tell
    // whether that is so now.
    if (_fetchingData) {
        accounts.OnUserDataRefreshRequestComplete.Remove(engine::Bind(this, &UserDataService::HandleOnUserDataRefreshed));
    }
    if (_waitingForLandingPage) {
        accounts.OnAccountLandingPageShown.Remove(engine::Bind(this, &UserDataService::HandleOnTBBaseIsOnScreen));
    }
}

int64_t UserDataService::GetActiveKidId() { return Base::TBBaseAccountProxyManager::Instance().ActiveKidId(); }

std::string UserDataService::GetAccountId() {
    return Base::TBBaseAccountProxyManager::Instance().GetAccountUserID().value_or(std::string());
}

bool UserDataService::IsUserLoggedIn() {
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    // A login counts only while the account module is online as well.
    return accounts.IsAccountModuleOnline() && accounts.IsUserLoggedIn();
}

bool UserDataService::IsEmailAccount() { return Base::TBBaseAccountProxyManager::Instance().IsCurrentAccountTypeEmail(); }

std::vector<int64_t> UserDataService::GetOtherKidIds() {
    std::vector<int64_t> others;
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    const int64_t active = accounts.ActiveKidId();
    for (int64_t id : accounts.GetAllKidIDs()) {
        if (id != active) others.push_back(id);
    }
    return others;
}

void UserDataService::Load() {
    const std::string kidId = GetActiveKidIdString();
    SaveDataManager::TryChangeSaveData("", kidId);
    LoadSaveDataToRuntimeData(kidId);
    RuntimeDataManager::CurrentGameState = GameStateOfLoadedChild();
}

bool UserDataService::SaveRuntimeDataAs(const std::string& kidId) {
    auto save = _dataConverter.CreateDataFromRuntimeData(kidId);
    // False both when there is no live data and when the write failed, so a caller may delete
    // other data on true alone.
    return save && SaveDataManager::Save(*save);
}

void UserDataService::SaveRuntimeDataAs(const std::string& kidId, std::function<void(bool saved)> saved) {
    auto save = _dataConverter.CreateDataFromRuntimeData(kidId);
    // Without live data the answer comes at once, before this returns. The callback may be empty,
    // as it is for callers that don't wait for the outcome.
    if (!save) {
        if (saved) saved(false);
        return;
    }
    SaveDataManager::Save(*save, std::move(saved));
}

namespace {

// A save handed to the disk: false when it has already failed.
bool HandOver(SaveData& save) {
    // Shared with the callback because the answer may come after this function has returned. Only
    // a failure reported before the return is seen here; a later one still sets the flag, but
    // nobody reads it.
    auto failed = std::make_shared<bool>(false);
    SaveDataManager::Save(save, [failed](bool written) { *failed = !written; });
    return !*failed;
}

}  // namespace

bool UserDataService::Save(const std::string& kidId, const StorageData& data) {
    // A record with any other part replaces the child's file as a whole; only a pure character
    // record is merged.
    if (!HoldsOnlyCharacters(data)) {
        auto save = _dataConverter.ConvertStorageDataToSaveData(kidId, data);
        return HandOver(save);
    }
    std::optional<SaveData> existing;
    // A child without a readable file gets a new record, so the downloaded characters still have
    // somewhere to go.
    if (!SaveDataManager::Load(kidId, existing) || !existing) {
        existing.emplace();
        existing->KidID = kidId;
    }
    existing->MergeWithDefaultData();
    if (!existing->CharactersData) existing->CharactersData = std::make_shared<CharactersData>();
    // The filter compares with the local characters, so it must run before the merge changes them.
    const auto server = FailedCharacterUploads::WithoutLocalWinners(kidId, *data.Character, *existing->CharactersData);
    existing->CharactersData->UpdateCharactersData(server);
    Log("Merged " + std::to_string(data.Character->characterDatas.size()) + " downloaded characters into the save data of " + kidId + ".");
    return HandOver(*existing);
}

void UserDataService::LoadSaveDataToRuntimeData(const std::string& kidId) {
    std::optional<SaveData> data;
    // A missing or unreadable file is no error here: the child starts from a new record filled
    // with defaults, and the live data is replaced either way.
    if (!SaveDataManager::Load(kidId, data) || !data) {
        data.emplace();
        data->KidID = kidId;
    }
    data->MergeWithDefaultData();
    _dataConverter.ApplyDataToRuntimeData(*data);
}

void UserDataService::RefreshUserData(std::function<void()> callback) {
    // Queued before the check below, so a request made during a running refresh shares its answer
    // instead of starting a second one.
    if (callback) _refreshCallbacks.push_back(std::move(callback));
    if (_fetchingData) return;
    // The flag and the handler are set before the request goes out, so an answer that comes during
    // the call is not missed.
    _fetchingData = true;
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    accounts.OnUserDataRefreshRequestComplete.Add(engine::Bind(this, &UserDataService::HandleOnUserDataRefreshed));
    accounts.RefreshAccountData();
}

void UserDataService::HandleOnUserDataRefreshed(bool success) {
    Log(engine::Format("HandleOnUserDataRefreshed, result is {0}.", success ? "True" : "False"));
    Base::TBBaseAccountProxyManager::Instance().OnUserDataRefreshRequestComplete.Remove(
        engine::Bind(this, &UserDataService::HandleOnUserDataRefreshed));
    _fetchingData = false;
    // The list is taken out and the flag cleared before the callbacks run, so a callback may ask
    // for another refresh without disturbing this loop. Callbacks also run after a failed refresh
    // and are not told the result.
    auto callbacks = std::move(_refreshCallbacks);
    _refreshCallbacks.clear();
    for (auto& callback : callbacks) callback();
}

void UserDataService::DoUserDataChangeLogic(const std::string& newKidId) {
    Log("Active kid changed from " + _currentActiveKidId + " to " + newKidId + ".");
    // Leaves before anything changes: the live data and the current id stay with the former child,
    // and no event is sent.
    if (IsUserSuspended()) {
        Log("kid " + newKidId + " is banned, won't sync data.");
        return;
    }
    if (_currentActiveKidId == OfflineKidId && newKidId != OfflineKidId) {
        std::optional<SaveData> kidData;
        const bool loaded = SaveDataManager::Load(newKidId, kidData) && kidData;
        // Offline progress wins only when it is strictly further or the child has no readable
        // file. With offline lesson 12 against 5 in the file, the file is overwritten; with 12
        // against 12 the child's own file stays.
        if (!loaded || kidData->ProgressLessonID < RuntimeDataManager::ProgressLessonID()) {
            Log("Override newKid local data with runtime data.");
            // Uses the save that writes before it returns, because the offline file and its list
            // of failed uploads may be given up only once the child's file holds the progress.
            if (SaveRuntimeDataAs(newKidId)) {
                FailedCharacterUploads::Move(OfflineKidId, newKidId);
                SaveDataManager::DeleteData(OfflineKidId);
            }
        }
    }
    // Loads from the file, so it must follow the override above. The event comes after it, when
    // listeners can already read the new child's data; CurrentActiveKidId() still gives the former
    // id during the event.
    UpdateRuntimeDataFor(newKidId);
    SendKidChangeEvent(SwitchKidReason);
    _currentActiveKidId = newKidId;
}

// Does not change the current id itself; the callers do that afterwards. Returns false, with
// nothing saved or loaded, when the child is already current.
bool UserDataService::UpdateRuntimeDataFor(const std::string& newKidId) {
    if (newKidId == _currentActiveKidId) {
        Log("newKidId is the same as _currentActiveKidId(" + _currentActiveKidId + "), don't update.");
        return false;
    }
    Log("Update runtime data for " + newKidId);
    // Must come before the load, which replaces the live data; the former child's latest progress
    // would be lost otherwise.
    SaveRuntimeDataAs(_currentActiveKidId, {});
    LoadSaveDataToRuntimeData(newKidId);
    ResetOtherRuntimeData();
    return true;
}

// Call only after the new child's data is live: the game state and the current lesson are worked
// out from it, and what is left over from the former child is dropped.
void UserDataService::ResetOtherRuntimeData() {
    RuntimeDataManager::CachedReviewCharacters.clear();
    RuntimeDataManager::ReloadLessonActions();
    RuntimeDataManager::CurrentGameState = GameStateOfLoadedChild();
    RuntimeDataManager::SetCurrentLessonID(RuntimeDataManager::ProgressLessonID());
    RuntimeDataManager::MainHubStartAction.ClearAction();
}

void UserDataService::SendKidChangeEvent(const std::string& reason) { OnKidChanged.Invoke(reason); }

void UserDataService::HandleOnUserLoginStateChanged(bool isLoggedIn) {
    // Logins need no work here, since the data follows the change of the active child.
    if (!isLoggedIn) HandleOnAccountLogOut();
}

void UserDataService::HandleOnAccountLogOut() {
    // With the offline id current there is no child to leave, so the offline progress is kept and
    // no popup is shown.
    if (_currentActiveKidId == OfflineKidId) {
        Log("Account Logged Out when no account logged in.");
        return;
    }
    Log("Account Logged Out.");
    DoResetGameStateLogic();
}

void UserDataService::DoResetGameStateLogic() {
    // While the account screen is up, the reset waits for its landing page; otherwise it runs at
    // once.
    if (!Account::TBAccount::IsOnScreen()) {
        ShowLogOut();
        return;
    }
    _waitingForLandingPage = true;
    Base::TBBaseAccountProxyManager::Instance().OnAccountLandingPageShown.Add(
        engine::Bind(this, &UserDataService::HandleOnTBBaseIsOnScreen));
}

void UserDataService::HandleOnTBBaseIsOnScreen() {
    Base::TBBaseAccountProxyManager::Instance().OnAccountLandingPageShown.Remove(
        engine::Bind(this, &UserDataService::HandleOnTBBaseIsOnScreen));
    _waitingForLandingPage = false;
    ShowLogOut();
}

void UserDataService::ShowLogOut() {
    // Deleted before the switch, so that the load finds no offline file and starts from defaults.
    // The switch first saves the child who logged out under the id that is still current, and only
    // then may the id become the offline one.
    SaveDataManager::DeleteData(OfflineKidId);
    UpdateRuntimeDataFor(OfflineKidId);
    _currentActiveKidId = OfflineKidId;
    const Base::GenericPopup::TBGenericPopupConfiguration configuration(
        LogOutMessage, "确认", Base::GenericPopup::HeaderIcons::Nubo_Annoyed, std::string(), false, true);
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(configuration, std::function<void()>([this] { TrySwitchToStartScene(); }));
}

void UserDataService::TrySwitchToStartScene() {
    // Nothing to do when the loader is already heading for the start scene.
    if (DataLinks::LoaderTarget() == StartSceneName) return;
    MyCenter::TBMyCenter::CloseMyCenter();
    // Under the loader's cover the center's hub entry goes at once, before the hub does.
    if (!DataLinks::LoadStartScene([] { MyCenter::TBMyCenter::HideMyCenterInstantly(); })) {
        Log("the loader did not take the start scene; staying on the current scene.");
    }
}

}  // namespace TB::QL::GameManagement::Service
