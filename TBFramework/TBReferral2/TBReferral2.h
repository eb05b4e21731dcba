#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Referral2 {

// The resource "Hub/QLReferralSettings", overlaid by the local settings member
// "QLReferralSettings": where the referral page lives when the backend names none.
struct TBReferral2Settings {
    static constexpr const char* Resource = "Hub/QLReferralSettings";
    static constexpr const char* LocalSettingsSection = "QLReferralSettings";

    std::string defaultReferralUrl;
};
ENGINE_JSON_RECORD(TBReferral2Settings, defaultReferralUrl)

// The backend's "referralData" section.
struct TBReferralCMSData {
    static constexpr const char* APIVersion = "1";
    bool referralEnabled = false;
    std::string defaultReferralUrl;
    std::string monthlySharingUrl;
    std::string cmsDataVersion;
};
ENGINE_JSON_RECORD(TBReferralCMSData, referralEnabled, defaultReferralUrl, monthlySharingUrl, cmsDataVersion)

// The data of a notification that opens the user-rewards page.
struct TBReferralPushNotificationData {
    std::string url;
};
ENGINE_JSON_RECORD(TBReferralPushNotificationData, url)

struct TBReferralConsts {
    static constexpr const char* TobrikAccountTokenParameterName = "tbtoken";
    static constexpr const char* WebViewAccountTypeParameterName = "accountType";
    static constexpr const char* WebViewIsWeChatInstalledParameterName = "isWeChatInstalled";
    static constexpr const char* ReferralPushNotificationKey = "Referral_OpenUserRewardsPage";
    static constexpr const char* ReferralButtonTapped = "Referral_Button_Tap";
    static constexpr const char* GenericParamAccessPoint = "Referral_AccessPoint";
};

// The referral module's proxy for the framework, and its pages: the referral page and, from a
// notification, the user-rewards page. The backend section enables referral once the account
// module is online too. Page addresses and tokens stay out of the log. Main thread only.
class TBReferral2 : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBReferral2";
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    TBReferral2();
    ~TBReferral2() override;

    // The initialised module; null before.
    static TBReferral2* Instance();

    void Initialize() override;

    bool IsReferralEnabled() const { return _isReferralEnabled; }
    engine::Event<> OnReferralEnabled;
    // True when the user-rewards page opens, false when it closes. Static, so the app's service
    // layer can follow it before the module starts.
    static engine::Event<bool>& OnUserRewardsPageShowingStatusChanged();
    bool IsShowingUserRewardsPage() const { return _rewardsPageShowing; }

    // The backend section; an unreadable one changes nothing (logged).
    void HandleOnReferralBackendDataReceived(std::string json);
    void HandleOnAccountModuleOnline();
    void HandleOnPushNotificationOpened(std::string key, std::string data);
    const std::optional<TBReferralCMSData>& CMSData() const { return _data; }
    bool TryGetReferralMonthlySharingUrl(std::string& url) const;

    // The referral page's address: the backend's default, else the settings' one; then the page
    // parameters (isWeChatInstalled, accountType, tbtoken with `addToken`), the extra parameters
    // and the address's own query, in that order. Empty (logged) when no usable address is known.
    static std::string PageUrl(const std::string& address, const Parameters& extraParameters, bool addToken);
    static std::string ReferralPageUrl(const Parameters& extraParameters);
    // Opens the referral page for an access point in the framework's web view, upright with its
    // toolbar, after its analytics event; where there is no web view the outside browser gets it
    // (Application::OpenURL). The web view's id, or -1 when no view shows.
    static int OpenReferralPage(const std::string& accessPoint, const Parameters& extraParameters);
    // The user-rewards page of the last notification, after a login when nobody is logged in. It
    // carries the account token only when its host is a trusted page host (the build's trusted
    // hosts, or the host of one of the module's own addresses): a notification names any address.
    int OpenUserRewardsPage();
    bool IsTrustedRewardsPage(const std::string& url) const;
    const std::string& UserRewardsPageUrl() const { return _userRewardsPageUrl; }

private:
    static int OpenWebView(const std::string& url);
    void HandleOnWebViewOpened(int id);
    void HandleOnWebViewClosed(int id);
    void TryEnableReferral();

    std::optional<TBReferralCMSData> _data;
    bool _isInitialized = false;
    bool _isReferralEnabled = false;
    bool _accountOnline = false;
    bool _waitingForLogin = false;
    std::string _userRewardsPageUrl;
    // The web view of the user-rewards page while it shows.
    bool _rewardsPageShowing = false;
    bool _rewardsPageRequested = false;
    int _rewardsPageView = -1;
};

}  // namespace TB::Referral2
