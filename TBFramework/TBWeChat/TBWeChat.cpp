/*
 * Builds the WeChat module and wires its managers together: the SDK manager talks to WeChat, the
 * data manager supplies user data and texts, and the popup manager shows the follow-up popup.
 * Initialize creates them once and connects their events with lambdas on this object, so a result
 * in one manager drives the next. The static methods reach the current instance through Current(),
 * and sharing and opening go through UsableSDK, which demands an installed WeChat app. SetOnScreen
 * keeps the on-screen flag and tells the framework about it.
 */
#include "TBFramework/TBWeChat/TBWeChat.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"
#include "TBFramework/TBWeChat/TBWeChatBuildPlatformChecker.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "TBFramework/TBWeChat/TBWeChatWebViewListeners.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::WeChat {
namespace {

using Base::EventAggregator::OnAccountOpenSocialAppRequested;
using Base::EventAggregator::OnModuleScreenDeniedEvent;
using Base::EventAggregator::OnModuleScreenGrantedEvent;
using Base::EventAggregator::TBBaseEventAggregator;

void Log(const std::string& message) { TBWeChatLogger::Log(TBWeChat::ClassName, message); }
void LogError(const std::string& message) { TBWeChatLogger::LogError(TBWeChat::ClassName, message); }

const char* ToText(bool value) { return value ? "True" : "False"; }

// A reference to the slot, so Initialize and the destructor can write it; null until a module is
// initialized and again after a static state reset.
TBWeChat*& Current() {
    static TBWeChat* current = nullptr;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat", [] { current = nullptr; });
    return current;
}

}  // namespace

TBWeChat::TBWeChat() : TBBaseImmediateModuleProxy(ModuleKey) {}

TBWeChat::~TBWeChat() {
    Subscribe(false);
    // The helper lives on its own game object and its pause event calls into this module, so it
    // has to go along with the module. The reference may already be empty if the object was
    // destroyed earlier.
    if (auto* helper = _runtimeHelper.get()) engine::Destroy(helper->gameObject());
    // A newer module may have taken the slot, and it must keep it.
    if (Current() == this) Current() = nullptr;
}

void TBWeChat::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: a second Initialize does not subscribe twice, and the
    // destructor of a module that was not initialized removes nothing.
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    auto& open = TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>();
    auto& granted = TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
    auto& denied = TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>();
    if (subscribe) {
        open.Subscribe(engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
        granted.Subscribe(engine::Bind(this, &TBWeChat::HandleOnModuleScreenGranted));
        denied.Subscribe(engine::Bind(this, &TBWeChat::HandleOnModuleScreenDenied));
    } else {
        // Each binding must name the same object and method as in the branch above, or the
        // subscription would not be found.
        open.Unsubscribe(engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
        granted.Unsubscribe(engine::Bind(this, &TBWeChat::HandleOnModuleScreenGranted));
        denied.Unsubscribe(engine::Bind(this, &TBWeChat::HandleOnModuleScreenDenied));
    }
}

void TBWeChat::Initialize() {
    Subscribe(true);
    Current() = this;
    // The managers are built on the first call alone; a later Initialize makes this module current
    // again and reruns the base part, leaving handlers and data as they are.
    if (!_sdkManager) {
        if (auto* root = Base::TBBase::Current()) {
            auto& record = root->RuntimeCoreData().weChatInformationData;
            record.apiVersion = TBWeChatAPIVersion::APIVersion;
            Log("Initializing: " + record.version);
        }
        _sdkManager = std::make_unique<TBWeChatSDKManager>();
        // Tells the user in Chinese that WeChat is not installed on the device; the single button
        // takes the module off screen.
        _sdkManager->OnSDKWeChatAppNotInstalled.Add([this] {
            TBWeChatCustomPopup::ShowOneButton("您的设备未安装微信", "知道了", [this] { SetOnScreen(false); });
        });
        // Continues the subscription flow begun in HandlePopupTapped: the confirmed openId is used
        // to request user data, and the two AfterAuthorization handlers below deal with the
        // outcome.
        _sdkManager->OnSDKOneTimeSubscriptionMessageConfirmed.Add(
            [this](const std::string& openId) { _dataManager->RequestUserDataAfterAuthorization(openId); });
        // Cancelling and denying a login have the same effect. The binding manager is made only
        // once all data has arrived, hence the check.
        for (auto* refused : {&_sdkManager->OnSDKAuthLoginCancelled, &_sdkManager->OnSDKAuthLoginDenied})
            refused->Add([this] {
                if (_accountBindingManager) _accountBindingManager->AccountBindingCanceled();
            });
        _sdkManager->OnSDKOpenAppFromWeChat.Add([this] {
            if (_isOnScreen) SetOnScreen(false);
            if (auto* proxy = TBBaseWeChatProxy::Instance()) proxy->SendSDKOpenAppFromWeChat();
        });
        // A share of another type raises nothing, and without a proxy the result is dropped.
        _sdkManager->OnSDKShareSucceed.Add([](TBWeChatSDKShareType type) {
            auto* proxy = TBBaseWeChatProxy::Instance();
            if (!proxy) return;
            if (type == TBWeChatSDKShareType::ShareToMoments) proxy->SendShareToMomentsSucceedEvent();
            if (type == TBWeChatSDKShareType::ShareToFriend) proxy->SendShareToFriendSucceedEvent();
        });
        _sdkManager->OnSDKWeChatMiniProgramOpenApp.Add([](const std::string& message) {
            if (auto* proxy = TBBaseWeChatProxy::Instance()) proxy->SendOnSDKWeChatMiniProgramOpenApp(message);
        });
        // Comes after the handlers are added, so that events raised while it initializes are not
        // missed.
        _sdkManager->Initialize();

        // Has to exist before the data manager starts, because the data handlers below use
        // _popupManager without a check.
        _popupManager = std::make_unique<TBWeChatPopupManager>();
        _popupManager->OnPopupTapped.Add([this] { HandlePopupTapped(); });
        _popupManager->OnPopupClosed.Add([this] { SetOnScreen(false); });
        _popupManager->Initialize();

        _dataManager = std::make_unique<TBWeChatDataManager>();
        _dataManager->OnPopupImageLoaded.Add([this](const std::string& bytes) { HandleImageLoaded(bytes); });
        _dataManager->OnWeChatUserDataUpdated.Add([this] { HandleUserDataUpdated(); });
        _dataManager->OnUserDataAfterAuthorizationRequestComplete.Add([this] {
            // Without popup data all texts are empty, and the popup is still requested.
            const auto texts = _dataManager->GetCustomPopupData().value_or(TBWeChatCustomPopupData{});
            TBWeChatCustomPopup::ShowTwoButton(texts.PopupDescriptionText, texts.PopupOKText, texts.PopupCloseText, [this](bool ok) {
                if (ok && _sdkManager) _sdkManager->TryOpenWeChatApp();
                // Runs for both answers, as the popup is finished either way; only OK opens WeChat
                // first.
                SetOnScreen(false);
            });
        });
        _dataManager->OnUserDataAfterAuthorizationRequestFailed.Add([this] { SetOnScreen(false); });
        _dataManager->OnAllDataReceived.Add([this] {
            // Applied each time data arrives, so a changed setting takes effect, while the binding
            // manager keeps the check times and interval of the first arrival.
            _popupManager->ToggleRawImageButtonInteraction(!_dataManager->IsWeChatPopupInteractionTurnedOff());
            if (!_accountBindingManager) {
                _accountBindingManager = std::make_unique<TBWeChatAccountBindingManager>();
                _accountBindingManager->Initialize(_dataManager->GetBoundCheckTimes(), _dataManager->GetBoundCheckInterval());
            }
        });
        _dataManager->Initialize();
        TBWeChatWebViewCallbackListener::Initialize();
        TBWeChatWebViewNotifyListener::Initialize();

        auto* helper = TBWeChatRuntimeHelper::Create();
        helper->Initialize();
        helper->HandleOnApplicationPause.Add([this] { HandleOnApplicationPause(); });
        _runtimeHelper = helper;
    }
    TBBaseImmediateModuleProxy::Initialize();
}

bool TBWeChat::TryMoveModuleToScreen() {
    Log("Move Module To Screen");
    return false;
}

bool TBWeChat::TryMoveModuleToBackground() {
    Log("Move Module To Background");
    return false;
}

void TBWeChat::HandleOnModuleScreenGranted(const std::string& key) {
    if (key == ModuleKey) Log("Module Granted");
}

void TBWeChat::HandleOnModuleScreenDenied(const std::string& key) {
    if (key == ModuleKey) Log("Module Denied");
}

// An application pause event lets the SDK manager check whether the user has come back from
// WeChat.
void TBWeChat::HandleOnApplicationPause() {
    Log("HandleOnApplicationPause");
    if (_sdkManager) _sdkManager->CheckActionBackFromWeChatApp();
}

TBWeChat* TBWeChat::Instance() { return Current(); }

std::vector<TBWeChatMiniProgramConfig> TBWeChat::GetMiniProgramConfigs() {
    auto* module = Current();
    return module && module->_dataManager ? module->_dataManager->GetMiniProgramConfigs() : std::vector<TBWeChatMiniProgramConfig>{};
}

// The event is static, so listeners can subscribe before a module exists. A static state reset
// drops the subscribers but keeps the event object; the two events below work the same way.
engine::Event<>& TBWeChat::OnWeChatPopupShown() {
    static engine::Event<> event;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat::OnWeChatPopupShown", [] { event.Clear(); });
    return event;
}

engine::Event<bool, std::string>& TBWeChat::OnUserAndGameDataUpdated() {
    static engine::Event<bool, std::string> event;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat::OnUserAndGameDataUpdated", [] { event.Clear(); });
    return event;
}

engine::Event<bool, std::string>& TBWeChat::OnUserDataUpdatedWithNoGameRewards() {
    static engine::Event<bool, std::string> event;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat::OnUserDataUpdatedWithNoGameRewards", [] { event.Clear(); });
    return event;
}

// Checking _dataManager also covers _popupManager, which Initialize creates earlier.
bool TBWeChat::IsModuleOnScreen() { return _dataManager && (_isOnScreen || _popupManager->IsShowing()); }

bool TBWeChat::IsUserFollowing() const { return _dataManager && _dataManager->IsUserFollowing(); }

std::string TBWeChat::UserInitialFollowDate_UTC() const {
    return _dataManager ? _dataManager->UserInitialFollowDate_UTC() : std::string();
}

bool TBWeChat::IsWeChatPopupInteractionTurnedOff() const { return _dataManager && _dataManager->IsWeChatPopupInteractionTurnedOff(); }

bool TBWeChat::GetCrmEnabledStatus() const { return _dataManager && _dataManager->GetCrmEnabledStatus(); }

void TBWeChat::SetOnScreen(bool onScreen) {
    _isOnScreen = onScreen;
    // Published on every call, even when the flag does not change, so listeners may get the same
    // value twice in a row.
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleOnScreenEvent>().Publish(ModuleKey, onScreen);
}

bool TBWeChat::AnimateInWeChatPopup() {
    if (!_dataManager) return false;
    if (!TryAnimateInPopup()) {
        // A refused popup is remembered, and HandleUserDataUpdated and HandleImageLoaded try again
        // when new data or a new image arrives.
        _popupManager->SetPopupWaitingToShow();
        Log("WeChat popup can't be shown.");
    }
    // This is the module's on-screen flag, not the result of the attempt: it is also true when
    // another popup of the module was already up.
    return _isOnScreen;
}

void TBWeChat::AnimateInGameRewardsUnlockedPopup() {
    // Before Initialize there is no data manager, which is handled like missing texts.
    const auto texts = _dataManager ? _dataManager->GetGameRewardPopupData() : std::nullopt;
    // A message without words would leave the parent a popup to guess at.
    if (!texts || engine::Utf::IsBlank(texts->PopupDescriptionText) || engine::Utf::IsBlank(texts->PopupOKText)) {
        LogError("No game reward popup texts in the WeChat data: the popup is not shown.");
        return;
    }
    SetOnScreen(true);
    TBWeChatCustomPopup::ShowOneButton(texts->PopupDescriptionText, texts->PopupOKText, [this] { SetOnScreen(false); });
}

bool TBWeChat::TryAnimateInPopup() {
    // The order matters: the popup manager's attempt comes last because it starts the animation,
    // so the framework's own screen and the data requirements must be checked first. Callers must
    // make sure _dataManager exists.
    if (Base::TBBase::IsOnScreen() || !_dataManager->HasRequirementsForPopup() || !_popupManager->TryAnimateInPopup()) return false;
    SetOnScreen(true);
    // Counted only after the popup has really started, so refused attempts do not use up showings.
    _dataManager->IncrementCurrentPopupShownCount();
    OnWeChatPopupShown().Invoke();
    return true;
}

void TBWeChat::AnimateOutWeChatPopup() {
    if (!_dataManager) return;
    SetOnScreen(false);
    _popupManager->TryAnimateOutPopup();
}

void TBWeChat::HandlePopupTapped() {
    // A failed lock leaves the popup as it is. A passed one closes it, informs the popup manager
    // and then asks WeChat for the one-time subscription, whose confirmation Initialize handles.
    auto passed = [this](bool ok) {
        if (!ok) return;
        _popupManager->TryAnimateOutPopup();
        _popupManager->ParentsLockSuccess();
        _sdkManager->TryOneTimeSubscriptionMessage();
    };
    // A Huawei build keeps the lock before WeChat even when the build switches the lock off.
    if (TBWeChatBuildPlatformChecker::IsHuaweiPlatform()) {
        Base::TBParentsLockManager::ForceShow(Base::TBParentsLockManager::PassedCallback(passed), "");
    } else {
        Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback(passed), "");
    }
}

void TBWeChat::HandleUserDataUpdated() {
    _isWeChatSessionActive = true;
    const bool following = IsUserFollowing();
    const std::string parameters = _dataManager->GameParameters();
    if (_dataManager->IsGameReward()) {
        // A game reward without game parameters raises neither event; a waiting popup is still
        // tried below.
        if (_dataManager->HasGameParameters()) {
            Log(std::string("User and game data updated, following: ") + ToText(following) + " | game parameters: " + parameters);
            OnUserAndGameDataUpdated().Invoke(following, parameters);
        }
    } else {
        Log(std::string("User data updated without game rewards, following: ") + ToText(following));
        // `parameters` is passed here as well, though this update brings no game reward.
        OnUserDataUpdatedWithNoGameRewards().Invoke(following, parameters);
    }
    if (_popupManager->IsWaitingToShow()) TryAnimateInPopup();
}

void TBWeChat::HandleImageLoaded(const std::string& bytes) {
    _isWeChatSessionActive = true;
    _popupManager->UpdatePopupImage(bytes);
    // The new image is set first, so a popup that was waiting appears with it.
    if (_popupManager->IsWaitingToShow()) TryAnimateInPopup();
}

// Null in three cases: no current module, no SDK manager yet, or WeChat not installed. Callers
// therefore need just one check, and the share methods below silently do nothing on null.
TBWeChatSDKManager* TBWeChat::UsableSDK() {
    auto* module = Current();
    auto* sdk = module ? module->_sdkManager.get() : nullptr;
    return sdk && sdk->IsWeChatAppInstalled() ? sdk : nullptr;
}

bool TBWeChat::IsWeChatAppInstalled() { return UsableSDK() != nullptr; }

bool TBWeChat::OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) {
    auto* sdk = UsableSDK();
    if (!sdk) return false;
    sdk->OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
    // True means the request was handed to the SDK manager, not that the mini program opened.
    return true;
}

void TBWeChat::OpenWeChat() {
    auto* sdk = UsableSDK();
    if (!sdk) {
        Base::TBLogger::LogWarning(ModuleKey, "WeChat is not installed; it is not opened.");
        return;
    }
    sdk->TryOpenWeChatApp();
}

void TBWeChat::AuthLoginWeChat(std::function<void(const std::string&)> callback) {
    auto* module = Current();
    // Does not go through UsableSDK, so the installed app is not checked here. Without a module or
    // SDK manager the callback is dropped without being called.
    if (module && module->_sdkManager) module->_sdkManager->TryAuthLogin(std::move(callback));
}

void TBWeChat::ShareImageToFriend(const std::string& data) {
    if (auto* sdk = UsableSDK()) sdk->ShareImageToFriend(data);
}
void TBWeChat::ShareImageToMoments(const std::string& data) {
    if (auto* sdk = UsableSDK()) sdk->ShareImageToMoments(data);
}
void TBWeChat::ShareImageUrlToFriend(const std::string& imageUrl) {
    if (auto* sdk = UsableSDK()) sdk->ShareImageUrlToFriend(imageUrl);
}
void TBWeChat::ShareImageUrlToMoments(const std::string& imageUrl) {
    if (auto* sdk = UsableSDK()) sdk->ShareImageUrlToMoments(imageUrl);
}
void TBWeChat::ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                const std::string& thumbImageUrl) {
    if (auto* sdk = UsableSDK()) sdk->ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}
void TBWeChat::ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                 const std::string& thumbImageUrl) {
    if (auto* sdk = UsableSDK()) sdk->ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}

bool TBWeChat::TryGetNewWeChatLaunchAppData(std::string& data) {
    // Cleared up front, so a caller who reuses the string does not read old data after a false
    // answer.
    data.clear();
    auto* sdk = UsableSDK();
    if (!sdk || !sdk->HasNewWeChatLaunchAppData()) return false;
    data = sdk->GetWeChatLaunchAppData();
    // Launch data that is new but empty also counts as nothing received.
    return !data.empty();
}

bool TBWeChat::HasNewWeChatLaunchAppData() {
    auto* module = Current();
    // Needs no installed app, unlike TryGetNewWeChatLaunchAppData, so this can be true while that
    // method answers false.
    return module && module->_sdkManager && module->_sdkManager->HasNewWeChatLaunchAppData();
}

std::string TBWeChat::GetCacheWeChatLaunchAppData() {
    auto* sdk = UsableSDK();
    // Returns what the SDK manager holds without asking whether it is new; empty when the SDK is
    // not usable.
    return sdk ? sdk->GetWeChatLaunchAppData() : std::string();
}

void TBWeChat::HandleOnOpenSocialAppRequested(const std::string& sdkKey) {
    // The request event is shared between social apps, so other keys are ignored.
    if (sdkKey == "WeChat") OpenWeChat();
}

bool TBWeChat::TryParse(std::string_view json, TBWeChatData& out) {
    // Parsed into a local first, so `out` keeps its old content when the text cannot be read.
    TBWeChatData parsed;
    if (!engine::Json::FromJson(json, parsed)) return false;
    out = std::move(parsed);
    return true;
}

}  // namespace TB::WeChat
