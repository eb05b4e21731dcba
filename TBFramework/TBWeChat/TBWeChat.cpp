#include "TBFramework/TBWeChat/TBWeChat.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::WeChat {
namespace {

using Base::EventAggregator::OnAccountOpenSocialAppRequested;
using Base::EventAggregator::OnWeChatReceiveDataEvent;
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
        TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Unsubscribe(engine::Bind(this, &TBWeChat::HandleOnReceiveData));
        TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Unsubscribe(
            engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
    }
    if (Current() == this) Current() = nullptr;
}

void TBWeChat::Initialize() {
    if (!_subscribed) {
        TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Subscribe(engine::Bind(this, &TBWeChat::HandleOnReceiveData));
        TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Subscribe(
            engine::Bind(this, &TBWeChat::HandleOnOpenSocialAppRequested));
        _subscribed = true;
    }
    Current() = this;
    if (!_sdkManager) {
        _sdkManager = std::make_unique<TBWeChatSDKManager>();
        _sdkManager->Initialize();
    }
    TBBaseImmediateModuleProxy::Initialize();
}

TBWeChat* TBWeChat::Instance() { return Current(); }

std::vector<TBWeChatMiniProgramConfig> TBWeChat::GetMiniProgramConfigs() {
    auto* module = Current();
    return module ? module->_data.miniProgramConfigs : std::vector<TBWeChatMiniProgramConfig>{};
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

void TBWeChat::HandleOnReceiveData(const std::string& json) {
    if (!TryParse(json, _data)) {
        Base::TBLogger::LogWarning(ModuleKey, "The WeChat data could not be read; the mini programs stay as they were.");
        return;
    }
    Base::TBLogger::Log(ModuleKey, "Received " + std::to_string(_data.miniProgramConfigs.size()) + " mini program configs.");
}

}  // namespace TB::WeChat
