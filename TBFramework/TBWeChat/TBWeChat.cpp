#include "TBFramework/TBWeChat/TBWeChat.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"
#include "sdk/Backends.h"
#include "sdk/wechat/WeChat.h"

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
    TBBaseImmediateModuleProxy::Initialize();
}

TBWeChat* TBWeChat::Instance() { return Current(); }

std::vector<TBWeChatMiniProgramConfig> TBWeChat::GetMiniProgramConfigs() {
    auto* module = Current();
    return module ? module->_data.miniProgramConfigs : std::vector<TBWeChatMiniProgramConfig>{};
}

bool TBWeChat::IsWeChatAppInstalled() { return sdk::Backends::WeChat()->IsWeChatAppInstalled(); }

bool TBWeChat::OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) {
    // The SDK refuses the launch itself when WeChat is missing.
    return Current() && sdk::Backends::WeChat()->OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}

void TBWeChat::OpenWeChat() {
    if (!sdk::Backends::WeChat()->OpenWeChatApp()) Base::TBLogger::LogWarning(ModuleKey, "WeChat is not installed; it is not opened.");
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
