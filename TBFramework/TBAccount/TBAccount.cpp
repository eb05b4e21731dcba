/*
 * Builds the account module's single instance, starts its managers in a fixed order and relays
 * their news outward. The constructor connects the handlers, Initialize starts the managers and
 * asks for the module's texts, and the arrival of those texts makes the UI manager and launches
 * the first flow. After that, account news comes in through the HandleOn... methods, which tell
 * the account proxy first, where it is concerned, and then raise the module's own events. The
 * getters and transfer calls read the login from the account manager at the moment of the call.
 */
#include "TBFramework/TBAccount/TBAccount.h"

#include <algorithm>
#include <memory>

#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/TBAccountWebViewCallbackListener.h"
#include "TBFramework/TBAccount/UI/TBAccountWelcomeBackToast.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsLayoutName.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Account {
namespace {

// The static is built on first use, so callers do not depend on the order in which globals are set
// up. The registered reset destroys the module, after which Instance() answers null again; look
// the instance up each time instead of keeping the pointer.
std::unique_ptr<TBAccount>& Holder() {
    static std::unique_ptr<TBAccount> instance;
    static const engine::StaticStateReset reset("TB::Account::TBAccount", [] { instance.reset(); });
    return instance;
}

}  // namespace

TBAccount* TBAccount::Instance() { return Holder().get(); }

// The null test comes first, so this can be asked before the module is created and after it is
// reset. IsUIReady and IsOnScreen work the same way.
bool TBAccount::IsInitialized() { return Instance() && Instance()->_isInitialized; }

bool TBAccount::IsUIReady() { return Instance() && Instance()->_isUIReady; }

// Only constructs the module; Initialize is a separate call. The holder is filled after the
// constructor returns, so code running inside the constructor still gets null from Instance().
TBAccount& TBAccount::CreateInstance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<TBAccount>();
    return *holder;
}

// The handlers are connected here, before Initialize starts anything, so news the account manager
// raises while restoring a stored login already has its listener.
TBAccount::TBAccount()
    : _userAccountManager(std::make_unique<Core::TBAccountManager>()),
      _dataManager(std::make_unique<Core::Data::TBAccountDataManager>()) {
    _eventManager.OnInitialAccountModuleIsOutOffScreen.Add(
        engine::Bind(this, &TBAccount::HandleOnInitialAccountModuleIsOutOffScreen));
    auto& manager = *_userAccountManager;
    manager.OnAccountIsSuspended.Add(engine::Bind(this, &TBAccount::HandleOnAccountIsSuspended));
    manager.OnActiveKidChanged.Add(engine::Bind(this, &TBAccount::HandleOnActiveKidChanged));
    manager.OnAccountDataRefreshSucceeded.Add(engine::Bind(this, &TBAccount::HandleOnAccountDataRefreshSucceeded));
    manager.OnAccountDataRefreshFailed.Add(engine::Bind(this, &TBAccount::HandleOnAccountDataRefreshFailed));
    manager.OnLoginComplete.Add(engine::Bind(this, &TBAccount::HandleOnLoginComplete));
    manager.OnRegistrationComplete.Add(engine::Bind(this, &TBAccount::HandleOnRegistrationComplete));
    manager.OnLogOut.Add(engine::Bind(this, &TBAccount::HandleOnLogOut));
}

void TBAccount::Initialize() {
    Base::TBLogger::Log(ClassName, "Trying to initialize");
    // The flag is set only after the managers have started, so IsInitialized() still answers false
    // to code that runs during their start.
    if (_isInitialized) {
        Base::TBLogger::Log(ClassName, "Already initialized. Skipping.");
        return;
    }
    // The account manager first: it restores the stored login (and the active kid).
    _userAccountManager->Initialize();
    // A shared instance that this object does not own, unlike the managers around it; the
    // destructor leaves it alone.
    BindingManager().Initialize();
    // The external account services (Huawei, Xiaomi), before the account configuration.
    _thirdPartyAccountServicesManager = std::make_unique<ThirdParty::TBAccountThirdPartyAccountServicesManager>();
    _thirdPartyAccountServicesManager->Initialize();
    _dataManager->Initialize();
    // Decided once, at this point: a change in the configuration afterwards does not start the
    // wrapper from here.
    if (IsUdcEnabled()) UDC::TBUDC::Instance().InitializeUDCWrapper();
    // The flow type is handed over as a callback, so the flow manager reads the current value
    // whenever it asks, not a copy from start-up. The callback uses _dataManager through this, so
    // the flow manager must not outlive it; the destructor sees to that.
    _flowManager = std::make_unique<Core::Flow::TBAccountFlowManager>(
        Core::Flow::TBAccountFlowTable::Default(), [this] { return _dataManager->AccountFlowType(); });
    // Connected before the flow manager's Initialize, so nothing it reports from there on is
    // missed.
    _flowManager->OnScreen.Add(engine::Bind(this, &TBAccount::HandleOnScreen));
    _flowManager->OnConnectedOnline.Add(engine::Bind(this, &TBAccount::HandleOnConnectedOnline));
    _flowManager->Initialize();
    _nonSkippableFlowManager = std::make_unique<Core::Flow::TBAccountNonSkippableFlowManager>();
    _nonSkippableFlowManager->Initialize();
    TBAccountWebViewCallbackListener::Initialize();
    _isInitialized = true;
    // The screens need the module's texts: the module reports itself once they are loaded. A
    // later request for the same texts replaces this one's callback, so the loaded news counts too.
    auto& language = Base::TBBaseLanguageManager::Instance();
    // The notice comes for other modules' texts as well, hence the key test. The lambda asks for
    // Instance() anew instead of capturing this, because the module may have been reset while the
    // texts were loading. Both this notice and the callback below may arrive;
    // HandleOnModuleTextsLoaded acts on the first only.
    language.OnModuleLanguageLoaded.Add(engine::Delegate<void(std::string)>(gameObject(), [](std::string moduleKey) {
        if (auto* account = Instance(); account && moduleKey == Core::TBAccountMessages::ModuleKey)
            account->HandleOnModuleTextsLoaded();
    }));
    // Kept as the last step: should the texts be there at once, the handler launches _flowManager,
    // which must exist and be initialised by then.
    language.LoadModuleLanguage(Core::TBAccountMessages::ModuleKey, [] {
        if (auto* account = Instance()) account->HandleOnModuleTextsLoaded();
    });
}

// The flag is set before the work, so a second notice does nothing, even one that arrives in the
// middle of it. A missing template, or one without the UI manager component, is logged and the
// start goes on: the flow is launched and the event raised with no UI manager. IsUIReady() being
// true therefore does not promise that UIManager() is non-null.
void TBAccount::HandleOnModuleTextsLoaded() {
    if (_isUIReady) return;
    _isUIReady = true;
    const engine::Prefab* uiTemplate = engine::Resources::LoadPrefab(UI::TBAccountUIManager::TemplatePath);
    engine::GameObject* copy = uiTemplate ? uiTemplate->Instantiate(gameObject()->transform()) : nullptr;
    _uiManager = copy ? copy->GetComponent<UI::TBAccountUIManager>() : nullptr;
    if (_uiManager) {
        _uiManager->Initialize();
    } else {
        Core::TBAccountLogger::LogError(ClassName, std::string("No account UI manager template at ") +
                                                       UI::TBAccountUIManager::TemplatePath);
    }
    // The order matters to those who react: the first flow finds the UI manager already set, and
    // listeners of OnAccountModuleInitialized find the flow launched.
    _flowManager->Launch();
    OnAccountModuleInitialized.Invoke();
}

// Shows the notice when there is a UI to show it in, and logs an error otherwise. The page view
// and the two suspension events are recorded in both cases, so they count suspensions reported,
// not notices seen.
void TBAccount::HandleOnAccountIsSuspended() {
    Analytics::TBAccountAnalyticsHelper::LogAccountFlowPageshow(Analytics::TBAccountAnalyticsLayoutName::BanPage);
    auto* popup = _uiManager ? _uiManager->GetNewPanelInstance<UI::TBAccountUIGenericPopup>() : nullptr;
    if (popup) {
        UI::TBAccountUIGenericPopupConfig config;
        config.Message = Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::AccountSuspended);
        config.GenericPopupIconType = UI::TBAccountUIGenericPopupIconType::TobrikQuestion;
        // The click handler runs later, when the panel may already be gone. It holds this
        // reference instead of the raw pointer so that it can test for that before destroying the
        // panel.
        engine::Ref<UI::TBAccountUIGenericPopup> shown(popup);
        // AutoClose is off because the handler destroys the panel itself.
        config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{
            .ButtonText = Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::Close),
            .OnButtonClick =
                [shown] {
                    if (shown) shown->DestroyUIPanel();
                    auto* account = Instance();
                    if (!account) return;
                    // Cleared before the closing event is sent, so a listener that asks
                    // IsAccountSuspendedPopupVisible() already gets false.
                    account->_isAccountSuspendedPopupVisible = false;
                    Core::TBAccountLogger::Log(ClassName, "The account-suspended notice is closed");
                    account->_eventManager.SendOnCloseSuspendedPopup();
                },
            .AutoClose = false};
        popup->SetGenericPopupConfig(&config);
        _uiManager->ToggleCamera(true);
        popup->Open();
        _isAccountSuspendedPopupVisible = true;
        Core::TBAccountLogger::Log(ClassName, "The account-suspended notice is shown");
    } else {
        Core::TBAccountLogger::LogError(ClassName, "The account-suspended notice has no account UI to show in");
    }
    TB::Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(Analytics::TBAccountAnalyticEvents::EventIsSuspended);
    TB::Analytics::TBAnalytics::Instance().SensorsData().LogEvent(Analytics::TBAccountAnalyticEvents::EventIsSuspended);
}

bool TBAccount::IsUserLoggedIn() { return _userAccountManager->IsUserLoggedIn(); }

// The account manager's type is converted by its number, so its values have to stay in step with
// LoginTypes. Without a login the answer is None, whatever type the manager still holds.
TBAccountData::LoginTypes TBAccount::GetAccountType() {
    return IsUserLoggedIn() ? static_cast<TBAccountData::LoginTypes>(_userAccountManager->GetAccountType())
                            : TBAccountData::LoginTypes::None;
}

std::string TBAccount::GetAccountToken() { return IsUserLoggedIn() ? _userAccountManager->GetAccountToken() : std::string(); }

std::string TBAccount::GetAccountUserId() {
    return IsUserLoggedIn() ? _userAccountManager->AccountUserData().data.id : std::string();
}

// Passed straight through without the login test that the token, user id and active kid have.
// GetAllKidIDs does the same, so what they answer after a logout is up to the account manager.
bool TBAccount::HasInitialUserData() { return _userAccountManager->HasInitialUserData(); }

int64_t TBAccount::ActiveKidId() { return IsUserLoggedIn() ? _userAccountManager->CurrentKidProfileData().id : 0; }

std::vector<int64_t> TBAccount::GetAllKidIDs() { return _userAccountManager->GetAllKidIds(); }

namespace {

// May be null. The handlers below test it each time, so the module's own events are raised even
// when there is no proxy.
TBBaseAccountProxy* Proxy() { return TBBaseAccountProxy::Instance(); }

}  // namespace

void TBAccount::HandleOnActiveKidChanged(int64_t kidId) {
    if (auto* proxy = Proxy()) proxy->SendOnActiveKidChanged(kidId);
    OnActiveKidChanged.Invoke(kidId);
}

// Refresh news goes to the proxy alone; this class raises no event for it. Completion is sent
// before the initial-data news, so a listener of the latter can count on the refresh having been
// reported.
void TBAccount::HandleOnAccountDataRefreshSucceeded(bool isInitialUserData) {
    if (auto* proxy = Proxy()) {
        proxy->SendOnUserDataRefreshRequestComplete(true);
        if (isInitialUserData) proxy->SendOnInitialUserDataReceived();
    }
}

// The error code stops here: the proxy learns only that the refresh failed.
void TBAccount::HandleOnAccountDataRefreshFailed(int) {
    if (auto* proxy = Proxy()) proxy->SendOnUserDataRefreshRequestComplete(false);
}

void TBAccount::HandleOnLoginComplete() {
    if (auto* proxy = Proxy()) proxy->SendOnUserLoginStateChanged();
    OnAccountLogIn.Invoke();
}

// The proxy hears the same login-state change as for a login, but the event raised here is
// OnAccountRegistered, not OnAccountLogIn. A listener interested in both ways of signing in needs
// both events.
void TBAccount::HandleOnRegistrationComplete() {
    if (auto* proxy = Proxy()) proxy->SendOnUserLoginStateChanged();
    OnAccountRegistered.Invoke();
}

void TBAccount::HandleOnLogOut() {
    if (auto* proxy = Proxy()) proxy->SendOnUserLoginStateChanged();
    OnAccountLogOut.Invoke();
}

// The flag is stored before publishing, so a subscriber that asks IsOnScreen() gets the new state.
void TBAccount::HandleOnScreen(bool isOnScreen) {
    _isOnScreen = isOnScreen;
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleOnScreenEvent>().Publish(
        AccountObjectName, isOnScreen);
}

// The online news goes out with or without a login; the welcome-back toast is tried only for a
// logged-in user.
void TBAccount::HandleOnConnectedOnline() {
    if (auto* proxy = Proxy()) proxy->SendOnAccountModuleOnlineEvent();
    if (auto* manager = UserAccountManager(); manager && manager->IsUserLoggedIn()) UI::TBAccountWelcomeBackToast::Instance().TryShowToast();
}

UI::TBAccountUIManager* TBAccount::UIManager() const { return _uiManager.get(); }

TBAccountBindingManager& TBAccount::BindingManager() { return TBAccountBindingManager::Instance(); }

// A one-time latch with no reset in this class. It is set before the event is raised, so a
// listener that triggers the same news again does not cause a second round.
void TBAccount::HandleOnInitialAccountModuleIsOutOffScreen() {
    if (_initialModuleWentOffScreen) return;
    _initialModuleWentOffScreen = true;
    OnInitialModuleIsOutOffScreen.Invoke();
}

// Members are destroyed in reverse order of declaration, and _flowManager is declared before
// _userAccountManager and _dataManager. Left to itself it would go after them, while its flow-type
// callback still points at _dataManager; the explicit reset turns that order round.
TBAccount::~TBAccount() {
    // The flows' steps listen to the managers below: they go first.
    _flowManager.reset();
}

bool TBAccount::IsOnScreen() { return Instance() && Instance()->_isOnScreen; }

std::string TBAccount::UdcClientId() {
    if (Base::TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild()) return Base::TBBaseAndroidBuildToolHelper::GetUDCClientId();
    return Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.udcClientId;
}

// All the conditions must hold: with the module enabled and a client id present, the platform
// "Google" still gives false. Platform names are compared exactly, case included. Each call writes
// a log line, so keep the result instead of asking every frame.
bool TBAccount::IsUdcEnabled() {
    const std::string platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    const bool enabled = Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.enabled && !UdcClientId().empty() &&
                         platform != "Google" && platform != "Amazon";
    Base::TBLogger::Log(ClassName, std::string("IsUdcEnabled:") + (enabled ? "True" : "False"));
    return enabled;
}

// The reference tests false once the object has been destroyed, and the next call then makes a new
// one, which needs its own mark to survive scene loads. Do not hold on to the returned pointer.
engine::GameObject* TBAccount::gameObject() {
    if (!_gameObject) {
        _gameObject = engine::GameObject::Create(AccountObjectName);
        engine::DontDestroyOnLoad(_gameObject.get());
    }
    return _gameObject.get();
}

// An empty access point or a missing configuration is logged and changes nothing. Passing no
// configuration is thus not a way to remove one; an entry registered earlier stays as it was.
void TBAccount::AddOpenConfig(const std::string& accessPoint, const std::optional<TBAccountOpenConfig>& config) {
    if (accessPoint.empty() || !config) {
        Base::TBLogger::Log(engine::LogType::Error, ClassName, "Add open config with wrong data!");
        return;
    }
    // Asked before the assignment, since operator[] inserts the key and the answer would then be
    // true for new entries too.
    const bool known = _openConfigs.contains(accessPoint);
    _openConfigs[accessPoint] = *config;
    Base::TBLogger::Log(ClassName, (known ? "Update open config for access point: " : "Added open config for access point: ") +
                                       accessPoint);
}

// A registered configuration replaces the flags as a whole; nothing is merged. If the caller
// passes showParentsLock true and the registered entry has ShowParentsLock false, the event
// carries false.
void TBAccount::OpenAccountModule(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                                  bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal, bool showFastLogin,
                                  bool showOneClickLoginMicro) {
    // Two parameters have other names than their fields: showFastLogin sets ShowMicroLoginPage,
    // and showOneClickLoginMicro sets ShowOneClickLoginMicroPage. Designated initialisers have to
    // follow the order of the fields in the struct.
    TBAccountOpenConfig config{.ShowParentsLock = showParentsLock,
                               .ForceSkipProfile = forceSkipProfile,
                               .ForceSkipWelcomePageChina = forceSkipWelcomePageChina,
                               .ForceSkipWelcomePageGlobal = forceSkipWelcomePageGlobal,
                               .ShowMicroLoginPage = showFastLogin,
                               .ShowOneClickLoginMicroPage = showOneClickLoginMicro};
    if (const auto custom = _openConfigs.find(accessPoint); !accessPoint.empty() && custom != _openConfigs.end()) {
        config = custom->second;
        const auto flag = [](bool value) { return value ? "True" : "False"; };
        Base::TBLogger::Log(ClassName, "OpenAccountModule with access point(" + accessPoint +
                                           ") is using custom openConfig(ShowParentsLock:" + flag(config.ShowParentsLock) +
                                           ",ForceSkipProfile:" + flag(config.ForceSkipProfile) + ",ForceSkipWelcomePageChina" +
                                           flag(config.ForceSkipWelcomePageChina) + ",ForceSkipWelcomePageGlobal" +
                                           flag(config.ForceSkipWelcomePageGlobal) + ").");
    }
    _eventManager.SendOnOpenAccountModuleEvent(accessPoint, config);
}

// Login type, user id and token are read when the call is made. With nobody logged in they are
// None and two empty strings, and the game-data manager is still called with them.
void TBAccount::UploadGameData(int64_t childId, const std::string& data, TBAccountGameDataManager::CompletionCallback onDone,
                               TBAccountGameDataManager::RestartCallback onRestart) {
    TBAccountGameDataManager::UploadGameData(GetAccountType(), GetAccountUserId(), childId, GetAccountToken(), data,
                                             std::move(onDone), std::move(onRestart));
}

void TBAccount::DownloadGameData(int64_t childId, const std::string& data,
                                 TBAccountGameDataManager::CompletionCallback onDone,
                                 TBAccountGameDataManager::RestartCallback onRestart) {
    TBAccountGameDataManager::DownloadGameData(GetAccountType(), GetAccountUserId(), childId, GetAccountToken(), data,
                                               std::move(onDone), std::move(onRestart));
}

// Unlike game data, a file is sent without a user id or child id, and there is no restart
// callback.
void TBAccount::UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                           const std::string& extraData, TBAccountGameDataManager::CompletionCallback onDone) {
    TBAccountGameDataManager::UploadFile(GetAccountType(), GetAccountToken(), category, fileBytes, fileName, extraData,
                                         std::move(onDone));
}

// True means the kid is one of the account's, not that a switch took place. With kids 11 and 12
// and 11 active, 12 is handed to the account manager, 11 answers true without touching it, and 13
// is logged and answers false.
bool TBAccount::SetActiveKid(int64_t kidId) {
    const auto ids = _userAccountManager->GetAllKidIds();
    if (std::find(ids.begin(), ids.end(), kidId) == ids.end()) {
        Base::TBLogger::Log(engine::LogType::Error, ClassName, "Kid " + std::to_string(kidId) + " is not a child of the account.");
        return false;
    }
    if (kidId != ActiveKidId()) _userAccountManager->SetActiveKid(kidId);
    return true;
}

// Raises nothing itself: the account manager's OnLogOut reaches HandleOnLogOut, which informs the
// proxy and then raises OnAccountLogOut.
void TBAccount::LogOut() {
    if (IsUserLoggedIn()) _userAccountManager->LogOut();  // its news is relayed
}

}  // namespace TB::Account
