#include "TBFramework/TBReferral2/TBReferral2.h"

#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "engine/text/Utf.h"

namespace TB::Referral2 {

TBReferral2::TBReferral2() : TBBaseImmediateModuleProxy(ModuleKey) {}

std::string TBReferral2::ReferralPageUrl(const Parameters& extraParameters) {
    const auto settings = Base::TBBaseSettingsResource::Load<TBReferral2Settings>(
        TBReferral2Settings::Resource, TBReferral2Settings::LocalSettingsSection, ModuleKey, "no referral page is known");
    const auto address = engine::Utf::IsBlank(settings.defaultReferralUrl)
                             ? std::nullopt
                             : Base::TBWebRequestUtils::AddParametersToUrl(settings.defaultReferralUrl, extraParameters);
    if (!address) {
        Base::TBLogger::LogError(ModuleKey, "No usable referral page address; the page is not opened.");
        return {};
    }
    return *address;
}

int TBReferral2::OpenReferralPage(const std::string& accessPoint, const Parameters& extraParameters) {
    const std::string url = ReferralPageUrl(extraParameters);
    if (url.empty()) return -1;
    Base::TBLogger::Log(ModuleKey, "open referral page for " + accessPoint + ".");
    Base::WebView::TBBaseWebViewConfig config;
    config.WebViewOrientation = Base::WebView::WebViewOrientation::Portrait;
    config.ShowToolbar = true;
    config.EnableWebPageSafeArea = true;
    return Base::WebView::TBBaseWebView::OpenCustomizedWebView(url, &config);
}

}  // namespace TB::Referral2
