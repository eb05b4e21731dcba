#include "TBFramework/TBAccount/TBAccount.h"

#include <algorithm>
#include <memory>

#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Account {
namespace {

std::unique_ptr<TBAccount>& Holder() {
    static std::unique_ptr<TBAccount> instance;
    static const engine::StaticStateReset reset("TB::Account::TBAccount", [] { instance.reset(); });
    return instance;
}

}  // namespace

TBAccount* TBAccount::Instance() { return Holder().get(); }

TBAccount& TBAccount::CreateInstance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<TBAccount>();
    return *holder;
}

TBAccount::TBAccount()
    : _userAccountManager(std::make_unique<Core::TBAccountManager>()),
      _dataManager(std::make_unique<Core::Data::TBAccountDataManager>()) {
    _eventManager.OnInitialAccountModuleIsOutOffScreen.Add(
        engine::Bind(this, &TBAccount::HandleOnInitialAccountModuleIsOutOffScreen));
    TBAccountBindingManager::Instance().Initialize();
}

TBAccountBindingManager& TBAccount::BindingManager() { return TBAccountBindingManager::Instance(); }

void TBAccount::HandleOnInitialAccountModuleIsOutOffScreen() {
    if (_initialModuleWentOffScreen) return;
    _initialModuleWentOffScreen = true;
    OnInitialModuleIsOutOffScreen.Invoke();
}

TBAccount::~TBAccount() = default;

bool TBAccount::IsOnScreen() { return false; }

std::string TBAccount::UdcClientId() {
    if (Base::TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild()) return Base::TBBaseAndroidBuildToolHelper::GetUDCClientId();
    return Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.udcClientId;
}

bool TBAccount::IsUdcEnabled() {
    const std::string platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    const bool enabled = Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.enabled && !UdcClientId().empty() &&
                         platform != "Google" && platform != "Amazon";
    Base::TBLogger::Log(ClassName, std::string("IsUdcEnabled:") + (enabled ? "True" : "False"));
    return enabled;
}

engine::GameObject* TBAccount::gameObject() {
    if (!_gameObject) {
        _gameObject = engine::GameObject::Create(AccountObjectName);
        engine::DontDestroyOnLoad(_gameObject.get());
    }
    return _gameObject.get();
}

void TBAccount::AddOpenConfig(const std::string& accessPoint, const std::optional<TBAccountOpenConfig>& config) {
    if (accessPoint.empty() || !config) {
        Base::TBLogger::Log(engine::LogType::Error, ClassName, "Add open config with wrong data!");
        return;
    }
    const bool known = _openConfigs.contains(accessPoint);
    _openConfigs[accessPoint] = *config;
    Base::TBLogger::Log(ClassName, (known ? "Update open config for access point: " : "Added open config for access point: ") +
                                       accessPoint);
}

void TBAccount::UploadGameData(int64_t childId, const std::string& data, TBAccountGameDataManager::CompletionCallback onDone,
                               TBAccountGameDataManager::RestartCallback onRestart) {
    TBAccountGameDataManager::UploadGameData(_accountManager.GetAccountType(), _accountManager.UserData().data.id.value_or(""),
                                             childId, _accountManager.GetAccountToken(), data, std::move(onDone),
                                             std::move(onRestart));
}

void TBAccount::DownloadGameData(int64_t childId, const std::string& data,
                                 TBAccountGameDataManager::CompletionCallback onDone,
                                 TBAccountGameDataManager::RestartCallback onRestart) {
    TBAccountGameDataManager::DownloadGameData(_accountManager.GetAccountType(),
                                               _accountManager.UserData().data.id.value_or(""), childId,
                                               _accountManager.GetAccountToken(), data, std::move(onDone),
                                               std::move(onRestart));
}

void TBAccount::UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                           const std::string& extraData, TBAccountGameDataManager::CompletionCallback onDone) {
    TBAccountGameDataManager::UploadFile(_accountManager.GetAccountType(), _accountManager.GetAccountToken(), category,
                                         fileBytes, fileName, extraData, std::move(onDone));
}

void TBAccount::SignIn(std::string userId, std::string token, TBAccountData::LoginTypes type,
                       std::vector<int64_t> kidIds, int64_t activeKidId, bool isSuspended) {
    _accountManager.SignIn(std::move(userId), std::move(token), type, isSuspended);
    _kidIds = std::move(kidIds);
    if (std::find(_kidIds.begin(), _kidIds.end(), activeKidId) == _kidIds.end()) {
        activeKidId = _kidIds.empty() ? 0 : _kidIds.front();
    }
    Base::TBLogger::Log(ClassName, "Signed in account " + _accountManager.UserData().data.id.value_or("") + " with " +
                                       std::to_string(_kidIds.size()) + " children.");
    OnLoginStateChanged.Invoke(true);
    if (activeKidId != _activeKidId) {
        _activeKidId = activeKidId;
        OnActiveKidChanged.Invoke(_activeKidId);
    }
}

bool TBAccount::SetActiveKid(int64_t kidId) {
    if (std::find(_kidIds.begin(), _kidIds.end(), kidId) == _kidIds.end()) {
        Base::TBLogger::Log(engine::LogType::Error, ClassName, "Kid " + std::to_string(kidId) + " is not a child of the account.");
        return false;
    }
    if (kidId == _activeKidId) return true;
    _activeKidId = kidId;
    OnActiveKidChanged.Invoke(_activeKidId);
    return true;
}

void TBAccount::LogOut() {
    if (!_accountManager.IsLoggedIn()) return;
    _accountManager.SignOut();
    _kidIds.clear();
    _activeKidId = 0;
    Base::TBLogger::Log(ClassName, "Account logged out.");
    OnAccountLogOut.Invoke();
    OnLoginStateChanged.Invoke(false);
}

}  // namespace TB::Account
