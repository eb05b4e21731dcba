/*
 * Holds the about-us links and connects the page's buttons to them. Links come from
 * ApplyBackendData, which also stores them as JSON, or from that stored copy when the page is
 * created. The button handlers read the links at the tap, so data arriving while the page is open
 * is used without wiring anything again.
 */
#include "TBFramework/TBMyCenter/AboutUs/TBMyCenterAboutUsSubService.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBMyCenter/AboutUs/AboutUsAppReviewHelper.h"
#include "TBFramework/TBMyCenter/AboutUs/AboutUsOverlay.h"
#include "TBFramework/TBMyCenter/TBMyCenterAnalytics.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::MyCenter::AboutUs {

TBMyCenterAboutUsSubService::TBMyCenterAboutUsSubService() : TBMyCenterPageSubService(ClassName, AboutUsButtonContentName) {}

void TBMyCenterAboutUsSubService::RegisterTemplate() { TBMyCenterServiceContent::Register(AboutUsButtonContentName, "About us"); }

// The cast relies on CreatePage making nothing but an AboutUsOverlay. Without a page the result is
// null, which callers outside OnPageCreated check for.
AboutUsOverlay* TBMyCenterAboutUsSubService::Overlay() const { return static_cast<AboutUsOverlay*>(Page()); }

TBMyCenterServicePage* TBMyCenterAboutUsSubService::CreatePage() { return AboutUsOverlay::Create(); }

void TBMyCenterAboutUsSubService::OnPageCreated() {
    auto* page = Overlay();
    page->OnBrandIntroductionButtonPressed.Add(engine::Bind(this, &TBMyCenterAboutUsSubService::HandleOnBrandIntroduction));
    page->OnNewsLetterButtonPressed.Add(engine::Bind(this, &TBMyCenterAboutUsSubService::HandleOnNewsletter));
    page->OnWriteReviewButtonPressed.Add(engine::Bind(this, &TBMyCenterAboutUsSubService::HandleOnWriteReview));
    page->SetAppIconImage(Base::TBBase::RuntimeCoreDataIfAny().myCenterInformationData.appIconPath);
    // Backend data may have arrived before the page existed, when RefreshPageDisplay had no page
    // to mark.
    if (_backendDataReceived) page->SetBackendDataIndicatorStateToReceived();
    const std::string cached = engine::PlayerPrefs::GetString(ClassName);
    if (cached.empty()) return;
    // Parsing goes into a local, so unreadable JSON leaves the links held so far untouched.
    TBMyCenterAboutData data;
    std::string error;
    if (!engine::Json::FromJson(cached, data, &error)) {
        TBMyCenterLogger::LogError(ClassName, "The remembered about-us links are unreadable and are not used: " + error);
        return;
    }
    _aboutData = data;
    RefreshPageDisplay();
}

void TBMyCenterAboutUsSubService::RefreshPageDisplay() {
    auto* page = Overlay();
    if (!page) return;
    page->SetBackendDataIndicatorStateToReceived();
    // Only the Global region gets the newsletter button; for the others it is switched off.
    page->ToggleNewsLetterButton(Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.region == Base::TBBaseRegion::Global);
}

void TBMyCenterAboutUsSubService::ApplyBackendData(const TBMyCenterAboutData& data) {
    // The members are set before the refresh, so without a page the data is still kept for
    // OnPageCreated.
    _aboutData = data;
    _backendDataReceived = true;
    RefreshPageDisplay();
    // The key must stay the one OnPageCreated reads, or the next start finds no links.
    engine::PlayerPrefs::SetString(ClassName, engine::Json::ToJson(_aboutData));
    engine::PlayerPrefs::Save();
}

void TBMyCenterAboutUsSubService::HandleOnBrandIntroduction() {
    TBMyCenterAnalytics::SendEvent("MyCenter_AboutTB_Tap");
    if (auto* page = Overlay()) page->OpenInWebView(_aboutData.brandIntroductionURL);
}

void TBMyCenterAboutUsSubService::HandleOnNewsletter() {
    TBMyCenterAnalytics::SendEvent("MyCenter_Newsletter_Tap");
    if (auto* page = Overlay()) page->OpenInWebView(_aboutData.newsletterURL);
}

void TBMyCenterAboutUsSubService::HandleOnWriteReview() {
    TBMyCenterAnalytics::SendEvent("MyCenter_WriteReview_Tap");
    // The store is opened without the page, so there is no null check as in the other two
    // handlers.
    AboutUsAppReviewHelper::TryOpenAppPageInStore(_aboutData.appReviewURL, _aboutData.platformAppStorePackageName);
}

}  // namespace TB::MyCenter::AboutUs
