#include "TBFramework/TBReferral2/TBReferral2.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "engine/text/Uri.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Referral2 {
namespace {

using namespace Base::EventAggregator;

constexpr const char* LogTag = "<color=#64509D>TBReferral2</color>";

void Log(std::string_view text) { Base::TBLogger::Log(LogTag, text); }
void LogError(std::string_view text) { Base::TBLogger::LogError(LogTag, std::string("<color=red>") + std::string(text) + "</color>"); }

TBReferral2*& Current() {
    static TBReferral2* current = nullptr;
    static const engine::StaticStateReset reset("TB::Referral2::TBReferral2", [] { current = nullptr; });
    return current;
}

const std::optional<TBReferralCMSData>& BackendData() {
    static const std::optional<TBReferralCMSData> none;
    return Current() ? Current()->CMSData() : none;
}

}  // namespace

TBReferral2::TBReferral2() : TBBaseImmediateModuleProxy(ModuleKey) {}

engine::Event<bool>& TBReferral2::OnUserRewardsPageShowingStatusChanged() {
    static engine::Event<bool> event;
    static const engine::StaticStateReset reset("TB::Referral2::TBReferral2.OnUserRewardsPageShowingStatusChanged",
                                                [] { event.Clear(); });
    return event;
}

TBReferral2::~TBReferral2() {
    if (!_isInitialized) return;
    Base::WebView::TBBaseWebView::OnWebViewClosed.Remove(engine::Bind(this, &TBReferral2::HandleOnWebViewClosed));
    Base::WebView::TBBaseWebView::OnWebViewOpened.Remove(engine::Bind(this, &TBReferral2::HandleOnWebViewOpened));
    if (_rewardsPageShowing) OnUserRewardsPageShowingStatusChanged().Invoke(false);
    TBBaseEventAggregator::GetEvent<OnReferralReceiveDataEvent>().Unsubscribe(
        engine::Bind(this, &TBReferral2::HandleOnReferralBackendDataReceived));
    Base::TBBaseAccountProxyManager::Instance().OnAccountModuleOnline.Remove(engine::Bind(this, &TBReferral2::HandleOnAccountModuleOnline));
    Base::TBBasePushNotificationsProxyManager::Instance().OnPushNotificationOpened.Remove(
        engine::Bind(this, &TBReferral2::HandleOnPushNotificationOpened));
    if (Current() == this) Current() = nullptr;
}

TBReferral2* TBReferral2::Instance() { return Current(); }

void TBReferral2::Initialize() {
    if (_isInitialized) return;
    Log("Initializing");
    Current() = this;
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().referral2InformationData.apiVersion = TBReferralCMSData::APIVersion;
    TBBaseEventAggregator::GetEvent<OnReferralReceiveDataEvent>().Subscribe(
        engine::Bind(this, &TBReferral2::HandleOnReferralBackendDataReceived));
    Base::TBBaseAccountProxyManager::Instance().OnAccountModuleOnline.Add(engine::Bind(this, &TBReferral2::HandleOnAccountModuleOnline));
    Base::TBBasePushNotificationsProxyManager::Instance().OnPushNotificationOpened.Add(
        engine::Bind(this, &TBReferral2::HandleOnPushNotificationOpened));
    _accountOnline = Base::TBBaseAccountProxyManager::Instance().IsAccountModuleOnline();
    Base::WebView::TBBaseWebView::OnWebViewClosed.Add(engine::Bind(this, &TBReferral2::HandleOnWebViewClosed));
    Base::WebView::TBBaseWebView::OnWebViewOpened.Add(engine::Bind(this, &TBReferral2::HandleOnWebViewOpened));
    _isInitialized = true;
    TBBaseImmediateModuleProxy::Initialize();
}

void TBReferral2::HandleOnReferralBackendDataReceived(std::string json) {
    TBReferralCMSData data;
    std::string reason;
    if (engine::Utf::IsBlank(json) || !engine::Json::FromJson(json, data, &reason)) {
        LogError("Error parsing Referral backend data: " + (reason.empty() ? std::string("the section is empty") : engine::Json::ErrorWithoutExcerpt(reason)));
        return;
    }
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().referral2InformationData.cmsDataVersion = data.cmsDataVersion;
    _data = std::move(data);
    TryEnableReferral();
}

void TBReferral2::HandleOnAccountModuleOnline() {
    _accountOnline = true;
    TryEnableReferral();
    if (_waitingForLogin && Base::TBBaseAccountProxyManager::Instance().IsUserLoggedIn()) OpenUserRewardsPage();
}

void TBReferral2::TryEnableReferral() {
    if (_isReferralEnabled) return;
    if (!_data || !_data->referralEnabled || !_accountOnline) {
        Log("Referral can't be enabled.");
        return;
    }
    Log("Enabling Referral.");
    _isReferralEnabled = true;
    OnReferralEnabled.Invoke();
}

bool TBReferral2::TryGetReferralMonthlySharingUrl(std::string& url) const {
    if (!_data || engine::Utf::IsBlank(_data->monthlySharingUrl)) return false;
    url = _data->monthlySharingUrl;
    return true;
}

void TBReferral2::HandleOnPushNotificationOpened(std::string key, std::string data) {
    if (key != TBReferralConsts::ReferralPushNotificationKey) return;
    if (engine::Utf::IsBlank(data)) {
        LogError("Push Notification data is empty!");
        return;
    }
    // The page's address may carry the child's parameters: only its length is logged.
    Log("OnPushNotificationOpened with key: " + key + " data: <" + std::to_string(data.size()) + " characters>");
    TBReferralPushNotificationData notification;
    if (!engine::Json::FromJson(data, notification) || engine::Utf::IsBlank(notification.url)) {
        LogError("Push Notification with key: " + key + " has empty url.");
        return;
    }
    _userRewardsPageUrl = notification.url;
    OpenUserRewardsPage();
}

int TBReferral2::OpenUserRewardsPage() {
    if (_userRewardsPageUrl.empty()) return -1;
    auto& account = Base::TBBaseAccountProxyManager::Instance();
    if (!account.IsUserLoggedIn()) {
        // The page shows the child's rewards: it needs a login, and it opens once one comes.
        Log("Opening the account screens for a login first.");
        _waitingForLogin = true;
        account.OpenAccountModule(ModuleKey);
        return -1;
    }
    _waitingForLogin = false;
    const bool trusted = IsTrustedRewardsPage(_userRewardsPageUrl);
    if (!trusted) Log("The user rewards page is not on a trusted host; it opens without the account token.");
    const std::string url = PageUrl(_userRewardsPageUrl, {}, trusted);
    if (url.empty()) return -1;
    // The view may open a few frames later (after the screen turns): its opening tells.
    _rewardsPageRequested = true;
    const int view = OpenWebView(url);
    if (!Base::WebView::TBBaseWebView::Overlay() && view == -1 && !_rewardsPageShowing) _rewardsPageRequested = false;
    return view;
}

bool TBReferral2::IsTrustedRewardsPage(const std::string& url) const {
    auto hosts = Base::WebView::TBBaseWebViewSettings::Load().trustedHosts;
    std::vector<std::string> own;
    if (_data) own = {_data->defaultReferralUrl, _data->monthlySharingUrl};
    own.push_back(Base::TBBaseSettingsResource::Load<TBReferral2Settings>(TBReferral2Settings::Resource,
                                                                          TBReferral2Settings::LocalSettingsSection, ModuleKey,
                                                                          "no referral page is known")
                      .defaultReferralUrl);
    for (const auto& address : own) {
        if (const auto parsed = engine::Uri::Parse(address); parsed && !parsed->Host().empty()) hosts.push_back(parsed->Host());
    }
    return Base::WebView::TBBaseWebViewSettings::IsTrustedPage(url, hosts);
}

void TBReferral2::HandleOnWebViewOpened(int id) {
    if (!_rewardsPageRequested) return;
    _rewardsPageRequested = false;
    _rewardsPageView = id;
    _rewardsPageShowing = true;
    OnUserRewardsPageShowingStatusChanged().Invoke(true);
}

void TBReferral2::HandleOnWebViewClosed(int id) {
    if (!_rewardsPageShowing || id != _rewardsPageView) return;
    _rewardsPageShowing = false;
    OnUserRewardsPageShowingStatusChanged().Invoke(false);
}

std::string TBReferral2::PageUrl(const std::string& address, const Parameters& extraParameters, bool addToken) {
    Parameters parameters = {
        {TBReferralConsts::WebViewIsWeChatInstalledParameterName,
         Base::TBBaseWeChatProxyManager::Instance().IsWeChatAppInstalled() ? "True" : "False"},
        {TBReferralConsts::WebViewAccountTypeParameterName, std::to_string(Base::TBBaseAccountProxyManager::Instance().GetUserAccountTypeInt())},
    };
    if (addToken) parameters.emplace_back(TBReferralConsts::TobrikAccountTokenParameterName, Base::TBBaseAccountProxyManager::Instance().GetAccountToken());
    for (const auto& parameter : extraParameters) {
        const bool taken = std::any_of(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == parameter.first; });
        if (!taken) parameters.push_back(parameter);
    }
    const auto url = engine::Utf::IsBlank(address) ? std::nullopt : Base::TBWebRequestUtils::AddParametersToUrl(address, parameters);
    if (!url) {
        LogError("No usable referral page address; the page is not opened.");
        return {};
    }
    return *url;
}

std::string TBReferral2::ReferralPageUrl(const Parameters& extraParameters) {
    const auto& data = BackendData();
    std::string address = data ? data->defaultReferralUrl : std::string();
    if (engine::Utf::IsBlank(address)) {
        address = Base::TBBaseSettingsResource::Load<TBReferral2Settings>(TBReferral2Settings::Resource, TBReferral2Settings::LocalSettingsSection,
                                                                         ModuleKey, "no referral page is known")
                      .defaultReferralUrl;
    }
    return PageUrl(address, extraParameters, false);
}

int TBReferral2::OpenReferralPage(const std::string& accessPoint, const Parameters& extraParameters) {
    const std::string point = engine::Utf::IsBlank(accessPoint) ? std::string("AccessPointNotDefined") : accessPoint;
    const Analytics::TBAnalyticsParameters event = {{TBReferralConsts::GenericParamAccessPoint, point}};
    Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(TBReferralConsts::ReferralButtonTapped, event);
    Analytics::TBAnalytics::Instance().SensorsData().LogEvent(TBReferralConsts::ReferralButtonTapped, event);
    const std::string url = ReferralPageUrl(extraParameters);
    if (url.empty()) return -1;
    Log("open referral page for " + point + ".");
    return OpenWebView(url);
}

int TBReferral2::OpenWebView(const std::string& url) {
    Base::WebView::TBBaseWebViewConfig config;
    config.WebViewOrientation = Base::WebView::WebViewOrientation::Portrait;
    config.ShowToolbar = true;
    config.EnableWebPageSafeArea = true;
    return Base::WebView::TBBaseWebView::OpenCustomizedWebView(url, &config);
}

}  // namespace TB::Referral2
