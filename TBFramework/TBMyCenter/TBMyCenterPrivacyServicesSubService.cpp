/*
 * Runs the page of legal and privacy items: it sets the page's layout by region and turns a
 * pressed item into a web address or a call to the analytics opt-out. CreatePage, OnPageCreated
 * and OnPageDisposing follow the page's life, and the subscription to module events is held
 * between the last two. Backend data may arrive before or after the page exists, so both
 * ApplyBackendData and OnPageCreated can lead to ApplyLayout. Addresses are worked out at the
 * press, from the data held at that moment.
 */
#include "TBFramework/TBMyCenter/TBMyCenterPrivacyServicesSubService.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"

namespace TB::MyCenter {
namespace {

using namespace Base::EventAggregator;
using Overlay = PrivacyServices::TBMyCenterPrivacyServicesOverlay;
using Item = Overlay::Item;

// Trailing slashes are cut because the paths start with one: "host//" and "/mycenter/terms" give
// "host/mycenter/terms". An empty host gives an empty string, not a bare path.
std::string OnBackendHost(const char* path) {
    std::string host = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host.empty() ? std::string() : host + path;
}

// True for an empty text too, since the search then finds no character either.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

TBMyCenterPrivacyServicesSubService::TBMyCenterPrivacyServicesSubService()
    : TBMyCenterPageSubService(ClassName, PrivacyServicesButtonContentName) {}

TBMyCenterPrivacyServicesSubService::~TBMyCenterPrivacyServicesSubService() { ListenToModules(false); }

void TBMyCenterPrivacyServicesSubService::RegisterTemplate() { TBMyCenterServiceContent::Register(PrivacyServicesButtonContentName, "Privacy"); }

// The cast holds because CreatePage makes no other kind of page; without a page the result is
// null, which callers check.
Overlay* TBMyCenterPrivacyServicesSubService::Overlay() const { return static_cast<PrivacyServices::TBMyCenterPrivacyServicesOverlay*>(Page()); }

TBMyCenterServicePage* TBMyCenterPrivacyServicesSubService::CreatePage() { return PrivacyServices::TBMyCenterPrivacyServicesOverlay::Create(); }

void TBMyCenterPrivacyServicesSubService::OnPageCreated() {
    Overlay()->OnItemPressed.Add(engine::Bind(this, &TBMyCenterPrivacyServicesSubService::HandleOnItemPressed));
    // Covers data that came before the page; if none has come yet, ApplyBackendData lays the page
    // out later.
    if (_backendDataReceived) ApplyLayout();
    ListenToModules(true);
}

void TBMyCenterPrivacyServicesSubService::OnPageDisposing() { ListenToModules(false); }

void TBMyCenterPrivacyServicesSubService::ListenToModules(bool listen) {
    // Makes repeated calls harmless: the destructor may follow OnPageDisposing, and the second
    // call then changes nothing.
    if (listen == _listeningToModules) return;
    _listeningToModules = listen;
    // Built anew on each call, so unsubscribing relies on two bindings of the same object and
    // method comparing equal.
    const auto handler = engine::Bind(this, &TBMyCenterPrivacyServicesSubService::HandleOnModuleOnScreen);
    if (listen) {
        Bus<OnModuleOnScreenEvent>().Subscribe(handler);
    } else {
        Bus<OnModuleOnScreenEvent>().Unsubscribe(handler);
    }
}

void TBMyCenterPrivacyServicesSubService::ApplyBackendData(const TBMyCenterPrivacyServicesData& data) {
    _privacyServicesData = data;
    _backendDataReceived = true;
    ApplyLayout();
}

void TBMyCenterPrivacyServicesSubService::ApplyLayout() {
    // Without a page this does nothing, and the data waits for OnPageCreated. The page is given
    // true for the China region and false for any other.
    if (auto* page = Overlay()) page->ToggleButtonsWithRegion(Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.region == Base::TBBaseRegion::China);
}

std::string TBMyCenterPrivacyServicesSubService::AddressOf(Item item) const {
    using Base::TBPrivacyPolicy;
    // An address of spaces alone counts as missing as well; the gap is logged and the default path
    // on the backend's host takes its place.
    const auto orDefault = [](const std::string& url, const char* field, const char* path) {
        if (!Blank(url)) return url;
        TBMyCenterLogger::Log(ClassName, std::string(field) + " is empty in CMS!");
        return OnBackendHost(path);
    };
    switch (item) {
        case Item::PrivacyPolicySummary: return TBPrivacyPolicy::GetUrlPrivacyPolicySummary();
        case Item::PrivacyPolicy: return TBPrivacyPolicy::GetURL();
        case Item::ChildProtectionRules: return TBPrivacyPolicy::GetUrlPrivacyChildProtection();
        case Item::ThirdPartySDKList: return TBPrivacyPolicy::GetUrlThirdPartySdkList();
        case Item::PermissionDescription: return TBPrivacyPolicy::GetUrlPermissionDescription();
        case Item::UserProfileList: return TBPrivacyPolicy::GetUrlUserProfileList();
        case Item::TermsOfService: return orDefault(_privacyServicesData.termsOfServiceUrl, "termsOfServiceUrl", DefaultTermsPath);
        case Item::DeleteAccountGuidance:
            return orDefault(_privacyServicesData.deleteAccountGuidanceUrl, "deleteAccountGuidanceUrl", DefaultDeleteAccountGuidancePath);
        case Item::AnalyticsOptOut:
        case Item::IllegalReport: return {};
    }
    // Reached only by a value outside the cases above, as the switch has no default.
    return {};
}

void TBMyCenterPrivacyServicesSubService::HandleOnItemPressed(Item item) {
    auto* page = Overlay();
    if (!page) return;
    if (item == Item::AnalyticsOptOut) {
        // Set before the opt-out starts, so that an off-screen event raised during TryOptOut would
        // still clear it afterwards.
        page->SetExternalPageShowing(true);
        Analytics::TBAnalytics::Instance().TryOptOut();
        return;
    }
    page->OpenInWebView(AddressOf(item));
}

void TBMyCenterPrivacyServicesSubService::HandleOnModuleOnScreen(const std::string& key, bool on) {
    // Ends the state set by the opt-out press; other modules, and the analytics module coming on
    // screen, are ignored.
    if (key == "TBAnalytics" && !on) {
        if (auto* page = Overlay()) page->SetExternalPageShowing(false);
    }
}

}  // namespace TB::MyCenter
