#include "TBFramework/TBWeChat/TBWeChat.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"
#include "TBFramework/TBWeChat/TBWeChatWebViewListeners.h"
#include "engine/core/StaticState.h"

namespace TB::WeChat {
namespace {

using Base::EventAggregator::OnAccountOpenSocialAppRequested;
using Base::EventAggregator::TBBaseEventAggregator;

TBWeChat*& Current() {
    static TBWeChat* current = nullptr;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat", [] { current = nullptr; });
    return current;
}

}  // namespace

TBWeChat::TBWeChat() : TBBaseImmediateModuleProxy(ModuleKey) {}

TBWeChat::~TBWeChat() {
    if (_subscribed) {
        TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Unsubscribe(
            engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
    }
    if (Current() == this) Current() = nullptr;
}

void TBWeChat::Initialize() {
    if (!_subscribed) {
        TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Subscribe(
            engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
        _subscribed = true;
    }
    Current() = this;
    if (!_sdkManager) {
        _sdkManager = std::make_unique<TBWeChatSDKManager>();
        _sdkManager->OnSDKWeChatAppNotInstalled.Add([this] {
            TBWeChatCustomPopup::ShowOneButton("您的设备未安装微信", "知道了", [this] { SetOnScreen(false); });
        });
        _sdkManager->OnSDKOneTimeSubscriptionMessageConfirmed.Add(
            [this](const std::string& openId) { _dataManager->RequestUserDataAfterAuthorization(openId); });
        for (auto* refused : {&_sdkManager->OnSDKAuthLoginCancelled, &_sdkManager->OnSDKAuthLoginDenied})
            refused->Add([this] {
                if (_accountBindingManager) _accountBindingManager->AccountBindingCanceled();
            });
        _sdkManager->OnSDKOpenAppFromWeChat.Add([this] {
            if (_isOnScreen) SetOnScreen(false);
            if (auto* proxy = TBBaseWeChatProxy::Instance()) proxy->SendSDKOpenAppFromWeChat();
        });
        _sdkManager->OnSDKShareSucceed.Add([](TBWeChatSDKShareType type) {
            auto* proxy = TBBaseWeChatProxy::Instance();
            if (!proxy) return;
            if (type == TBWeChatSDKShareType::ShareToMoments) proxy->SendShareToMomentsSucceedEvent();
            if (type == TBWeChatSDKShareType::ShareToFriend) proxy->SendShareToFriendSucceedEvent();
        });
        _sdkManager->OnSDKWeChatMiniProgramOpenApp.Add([](const std::string& message) {
            if (auto* proxy = TBBaseWeChatProxy::Instance()) proxy->SendOnSDKWeChatMiniProgramOpenApp(message);
        });
        _sdkManager->Initialize();

        _popupManager = std::make_unique<TBWeChatPopupManager>();
        _popupManager->OnPopupTapped.Add([this] { HandlePopupTapped(); });
        _popupManager->OnPopupClosed.Add([this] { SetOnScreen(false); });
        _popupManager->Initialize();

        _dataManager = std::make_unique<TBWeChatDataManager>();
        _dataManager->OnPopupImageLoaded.Add([this](const std::string& bytes) { HandleImageLoaded(bytes); });
        _dataManager->OnWeChatUserDataUpdated.Add([this] { HandleUserDataUpdated(); });
        _dataManager->OnUserDataAfterAuthorizationRequestComplete.Add([this] {
            const auto texts = _dataManager->GetCustomPopupData().value_or(TBWeChatCustomPopupData{});
            TBWeChatCustomPopup::ShowTwoButton(texts.PopupDescriptionText, texts.PopupOKText, texts.PopupCloseText, [this](bool ok) {
                if (ok && _sdkManager) _sdkManager->TryOpenWeChatApp();
                SetOnScreen(false);
            });
        });
        _dataManager->OnUserDataAfterAuthorizationRequestFailed.Add([this] { SetOnScreen(false); });
        _dataManager->OnAllDataReceived.Add([this] {
            _popupManager->ToggleRawImageButtonInteraction(!_dataManager->IsWeChatPopupInteractionTurnedOff());
            if (!_accountBindingManager) {
                _accountBindingManager = std::make_unique<TBWeChatAccountBindingManager>();
                _accountBindingManager->Initialize(_dataManager->GetBoundCheckTimes(), _dataManager->GetBoundCheckInterval());
            }
        });
        _dataManager->Initialize();
        TBWeChatWebViewCallbackListener::Initialize();
        TBWeChatWebViewNotifyListener::Initialize();
    }
    TBBaseImmediateModuleProxy::Initialize();
}

TBWeChat* TBWeChat::Instance() { return Current(); }

std::vector<TBWeChatMiniProgramConfig> TBWeChat::GetMiniProgramConfigs() {
    auto* module = Current();
    return module && module->_dataManager ? module->_dataManager->GetMiniProgramConfigs() : std::vector<TBWeChatMiniProgramConfig>{};
}

engine::Event<>& TBWeChat::OnWeChatPopupShown() {
    static engine::Event<> event;
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChat::OnWeChatPopupShown", [] { event.Clear(); });
    return event;
}

bool TBWeChat::IsModuleOnScreen() { return _dataManager && (_isOnScreen || _popupManager->IsShowing()); }

bool TBWeChat::IsUserFollowing() const { return _dataManager && _dataManager->IsUserFollowing(); }

void TBWeChat::SetOnScreen(bool onScreen) {
    _isOnScreen = onScreen;
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleOnScreenEvent>().Publish(ModuleKey, onScreen);
}

bool TBWeChat::AnimateInWeChatPopup() {
    if (!_dataManager) return false;
    if (!TryAnimateInPopup()) {
        _popupManager->SetPopupWaitingToShow();
        Base::TBLogger::Log(ModuleKey, "WeChat popup can't be shown.");
    }
    return _isOnScreen;
}

bool TBWeChat::TryAnimateInPopup() {
    if (Base::TBBase::IsOnScreen() || !_dataManager->HasRequirementsForPopup() || !_popupManager->TryAnimateInPopup()) return false;
    SetOnScreen(true);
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
    auto passed = [this](bool ok) {
        if (!ok) return;
        _popupManager->TryAnimateOutPopup();
        _popupManager->ParentsLockSuccess();
        _sdkManager->TryOneTimeSubscriptionMessage();
    };
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback(passed), "");
}

void TBWeChat::HandleUserDataUpdated() {
    _isWeChatSessionActive = true;
    if (_popupManager->IsWaitingToShow()) TryAnimateInPopup();
}

void TBWeChat::HandleImageLoaded(const std::string& bytes) {
    _isWeChatSessionActive = true;
    _popupManager->UpdatePopupImage(bytes);
    if (_popupManager->IsWaitingToShow()) TryAnimateInPopup();
}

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
    data.clear();
    auto* sdk = UsableSDK();
    if (!sdk || !sdk->HasNewWeChatLaunchAppData()) return false;
    data = sdk->GetWeChatLaunchAppData();
    return !data.empty();
}

void TBWeChat::HandleOnOpenSocialAppRequested(const std::string& sdkKey) {
    if (sdkKey == "WeChat") OpenWeChat();
}

bool TBWeChat::TryParse(std::string_view json, TBWeChatData& out) {
    TBWeChatData parsed;
    if (!engine::Json::FromJson(json, parsed)) return false;
    out = std::move(parsed);
    return true;
}

}  // namespace TB::WeChat
