#include "app/shell/GameJumpHelper.h"

#include <cstdlib>

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "app/cards/CardsAnalytics.h"
#include "app/hub/QLReferralManager.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLLogger.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/StaticState.h"
#include "engine/text/UriEscape.h"

namespace TB::QL::Common {
namespace {

using Base::WebView::TBBaseWebView;

const char* Flag(bool value) { return value ? "True" : "False"; }

// The gift-center page that is open, with what runs when it closes.
struct WelfareCenterState {
    bool open = false;
    std::function<void()> onClose;
};

WelfareCenterState& WelfareCenter() {
    static WelfareCenterState state;
    return state;
}

void HandleWelfareCenterClosed(int);
void HandleWelfareCenterMessage(std::string, std::string path, std::map<std::string, std::string> args);

const engine::Event<int>::Handler& ClosedHandler() {
    static const engine::Event<int>::Handler handler(&HandleWelfareCenterClosed);
    return handler;
}

const engine::Event<std::string, std::string, std::map<std::string, std::string>>::Handler& MessageHandler() {
    static const engine::Event<std::string, std::string, std::map<std::string, std::string>>::Handler handler(
        &HandleWelfareCenterMessage);
    return handler;
}

void ListenToWelfareCenter(bool listen) {
    if (listen) {
        TBBaseWebView::OnWebViewClosed.Add(ClosedHandler());
        TBBaseWebView::OnWebViewMessageReceived.Add(MessageHandler());
    } else {
        TBBaseWebView::OnWebViewClosed.Remove(ClosedHandler());
        TBBaseWebView::OnWebViewMessageReceived.Remove(MessageHandler());
    }
}

void HandleWelfareCenterClosed(int) {
    auto& state = WelfareCenter();
    if (!state.open) return;
    ListenToWelfareCenter(false);
    state.open = false;
    auto onClose = std::move(state.onClose);
    state.onClose = {};
    if (onClose) onClose();
}

void HandleWelfareCenterMessage(std::string, std::string path, std::map<std::string, std::string> args) {
    if (path != "welfarecenter") return;
    int index = 0;
    if (auto it = args.find("index"); it != args.end()) index = std::atoi(it->second.c_str());
    const auto url = args.find("url");
    Cards::CardsAnalytics::LogWelfareCenterJump(index, url != args.end() ? url->second : std::string());
}

const engine::StaticStateReset reset("TB::QL::Common::GameJumpHelper", [] { WelfareCenter() = WelfareCenterState{}; });

}  // namespace

void GameJumpHelper::OpenReferral(const std::string& accessPoint, std::function<void()> callback) {
    QLReferralManager::OpenReferral(accessPoint, std::move(callback));
}

std::string GameJumpHelper::BuildWelfareCenterUrl(const std::string& jumpUrl, const WelfareCenterQuery& query,
                                                  const std::vector<std::string>& trustedHosts) {
    std::vector<std::pair<std::string, std::string>> parameters;
    // The account token goes only to pages we trust; any other page opens without it.
    if (Base::WebView::TBBaseWebViewSettings::IsTrustedPage(jumpUrl, trustedHosts))
        parameters.emplace_back("tbtoken", query.token);
    if (query.weChatInstalled) parameters.emplace_back("isWeChatInstalled", Flag(*query.weChatInstalled));
    parameters.emplace_back("isOversea", Flag(query.oversea));
    parameters.emplace_back("ReferralPopup", query.referralGroup);
    for (const auto& group : query.abGroups) parameters.push_back(group);

    std::string url = jumpUrl;
    bool first = true;
    for (const auto& [key, value] : parameters) {
        url += first ? (jumpUrl.find('?') != std::string::npos ? "&" : "?") : "&";
        first = false;
        url += engine::UriEscape::EscapeDataString(key) + "=" + engine::UriEscape::EscapeDataString(value);
    }
    return url;
}

void GameJumpHelper::OpenWelfareCenter(bool pauseGame, std::function<void()> onClose) {
    auto* connection = Base::TBBaseConnectionManager::Current();
    if (connection && connection->ConnectionState() == Base::TBBaseConnectionState::Offline) {
        using Popup::QLMessagePopupBase;
        QLMessagePopupBase::MessagePopupProxyParam param("网络离线", "此功能需要联网使用，请检查网络。", "确定", "",
                                                         QLMessagePopupBase::CancelButtonType::None);
        Popup::QLPopupManager::ShowPopup<Popup::MessageConfirmNegativePopup>(param, [](bool) {}, 80);
        return;
    }
    GameManagement::WelfareCenterData data;
    if (!GameManager::CustomGameData().TryGetWelfareCenterData(data) || data.jumpUrl.empty()) {
        QLLogger::Log(ClassName, "No gift-center page is configured.", QLLogger::Type::CachedLog);
        return;
    }
    if (WelfareCenter().open) {
        QLLogger::Log(ClassName, "The gift-center page is already open.", QLLogger::Type::CachedLog);
        return;
    }

    WelfareCenterQuery query;
    query.token = Base::TBBaseAccountProxyManager::Instance().GetAccountToken();
    auto* root = Base::TBBase::Current();
    if (root && root->RuntimeCoreData().weChatInformationData.enabled)
        query.weChatInstalled = Base::TBBaseWeChatProxyManager::Instance().IsWeChatAppInstalled();
    query.oversea = GameManager::UserState().IsOverseaUser();
    query.referralGroup = GameManagement::QLABTest::GetGroup(GameManagement::QLABTestKey::Referral);
    query.abGroups = GameManagement::QLABTest::GetAllGroups();
    const auto trustedHosts = Base::WebView::TBBaseWebViewSettings::Load().trustedHosts;
    const std::string url = BuildWelfareCenterUrl(data.jumpUrl, query, trustedHosts);
    // Never the token in the log.
    WelfareCenterQuery logged = query;
    logged.token = query.token.empty() ? "" : "hidden";
    QLLogger::Log(ClassName, "open welfare center " + BuildWelfareCenterUrl(data.jumpUrl, logged, trustedHosts),
                  QLLogger::Type::CachedLog);

    auto& state = WelfareCenter();
    state.open = true;
    state.onClose = std::move(onClose);
    ListenToWelfareCenter(true);
    const int id =
        WebViewHelper::Open(url, pauseGame, Base::WebView::WebViewOrientation::Landscape, true, false);
    // Sent to the outside browser or not opened at all: nothing will report its closing.
    if (id < 0 && !TBBaseWebView::Overlay()) HandleWelfareCenterClosed(id);
}

}  // namespace TB::QL::Common
