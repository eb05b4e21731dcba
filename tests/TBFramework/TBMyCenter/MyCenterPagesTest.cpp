/*
 * Uses the center's two page services as a user would, from tapping an entry to closing the page
 * with the back key, and checks what they draw and remember. The fixture loads the center, opens
 * it and passes the gate; a page then takes the center's place on screen and gives it back on
 * closing. The back key goes first to what lies in front of the page, such as a web page or popup,
 * and only then to the page. What a page shows depends on the runtime data, the region, the
 * applied backend data and, for the about links, a saved preference.
 */
#include <gmock/gmock.h>

#include "MyCenterTestContent.h"

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "TBFramework/TBMyCenter/AboutUs/AboutUsOverlay.h"
#include "TBFramework/TBMyCenter/AboutUs/TBMyCenterAboutUsSubService.h"
#include "TBFramework/TBMyCenter/ServiceObject.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBMyCenter/TBMyCenterPrivacyServicesSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"

namespace {

using ::testing::ElementsAre;
using namespace TB::Base::EventAggregator;
using TB::Base::TBBaseRegion;
using TB::MyCenter::TBMyCenter;
using TB::MyCenter::TBMyCenterPrivacyServicesSubService;
using TB::MyCenter::AboutUs::AboutUsOverlay;
using Item = TB::MyCenter::PrivacyServices::TBMyCenterPrivacyServicesOverlay::Item;

// The center loaded and open past the gate, its pages' files from the repository, a loopback site
// for their web pages.
class MyCenterPagesTest : public TB::Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        // The screen files and the runtime data must be written before the center is initialised
        // and loaded, because its pages are built from them.
        my_center_test::WriteScreenFiles(contentPath());
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true},
            "myCenterInformationData":{"enabled":true,"version":"2.0","appIconPath":"Pictures/Panda"},
            "analyticsInformationData":{"enabled":true},"accountInformationData":{"enabled":true}})");
        // Subscribed before the center starts, so reports holds the screen changes from the first
        // one on; a test clears it before the part it wants to compare.
        TB::Base::TBBase::Instance()->OnIsOnScreen.Add([this](std::string key, bool on) { reports.push_back(key + (on ? " on" : " off")); });
        center.Initialize();
        TBMyCenter::LoadMyCenter();
        // Opening only brings up the gate, and the center shows once that is passed. A failed
        // ASSERT in SetUp() keeps the test body from running.
        ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
        ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
        ASSERT_TRUE(TBMyCenter::IsShowing());
    }
    // Writes to the live runtime data. The tests call it before they apply data or launch a
    // service, the steps at which the region has to be right.
    static void SetRegion(TBBaseRegion region) { TB::Base::TBBase::Current()->RuntimeCoreData().gameInformationData.region = region; }
    // A failed ASSERT leaves only this helper, not the test, so a test that needs the page checks
    // afterwards that it is showing.
    static void TapEntry(const std::string& id) {
        auto* entry = TBMyCenter::UI()->FindServiceObject(id);
        ASSERT_NE(entry, nullptr) << id;
        entry->ObjectTransform->GetComponent<engine::ui::Button>()->Press();
    }
    // Finds the button by its path inside the page; if the layout changes, the failure names the
    // path that no longer leads to a button.
    static void Press(TB::MyCenter::TBMyCenterServicePage* page, const std::string& path) {
        auto* button = page->Part<engine::ui::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Two frames are run after the key is injected, so its effects can be checked as soon as this
    // returns.
    void BackKey() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    }
    // Fetched anew on each call, because unloading the center destroys the page and a kept pointer
    // would dangle.
    static AboutUsOverlay* About() { return TBMyCenter::AboutUsService()->Overlay(); }
    static auto* Privacy() { return TBMyCenter::PrivacyServices()->Overlay(); }

    TBMyCenter center;
    std::vector<std::string> reports;
};

TEST_F(MyCenterPagesTest, AServicePageStepsInFrontOfTheCenterAndTheBackKeyWaitsForItsWebPage) {
    TBMyCenter::AboutUsService()->ApplyBackendData({.brandIntroductionURL = Url("/help")});
    // Switched on first, so that the false read below can only come from opening the page.
    engine::Input::SetMultiTouchEnabled(true);
    TapEntry("AboutUs");
    ASSERT_TRUE(About()->IsShowing());
    EXPECT_FALSE(TBMyCenter::IsShowing());
    EXPECT_TRUE(center.IsModuleOnScreen()) << "the page counts as the center's";
    EXPECT_FALSE(engine::Input::multiTouchEnabled());

    Press(About(), "Canvas/Page/BrandIntroductionButton");
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(TB::Base::WebView::TBBaseWebView::CurrentWebPageUrl(), Url("/help"));
    // This first key is used up by the web page: its id falls to -1 while the page beneath stays
    // open.
    BackKey();
    EXPECT_TRUE(About()->IsShowing()) << "the back key belongs to the web page";
    EXPECT_EQ(TB::Base::WebView::TBBaseWebView::CurrentWebViewID(), -1) << "and closed it";

    // Drops the reports made while opening. Closing must then report a single "on": the page
    // already counted as the center's, so no "off" comes between.
    reports.clear();
    BackKey();
    EXPECT_FALSE(About()->IsShowing());
    EXPECT_TRUE(TBMyCenter::IsShowing()) << "one back key closes the page alone, and the center is back without the gate";
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on"));
}

// Unloading the center while a page shows closes the page the ordinary way before destroying it.
TEST_F(MyCenterPagesTest, DisablingWhileAPageShowsClosesItFirst) {
    // Each row holds a function instead of a page pointer, since the question is asked again after
    // the page has been destroyed and made anew.
    const std::pair<const char*, std::function<bool()>> services[] = {
        {"AboutUs", [] { return TBMyCenter::AboutUsService()->IsShowing(); }},
        {"PrivacyServices", [] { return TBMyCenter::PrivacyServices()->IsShowing(); }},
    };
    for (const auto& [id, showing] : services) {
        SCOPED_TRACE(id);
        // Every round begins with multi-touch on, which is the value the unload has to leave
        // behind.
        engine::Input::SetMultiTouchEnabled(true);
        TapEntry(id);
        ASSERT_TRUE(showing());
        TBMyCenter::UnloadMyCenter();
        EXPECT_FALSE(showing());
        EXPECT_TRUE(engine::Input::multiTouchEnabled());
        EXPECT_FALSE(center.IsModuleOnScreen());
        Step();
        TBMyCenter::LoadMyCenter();
        EXPECT_FALSE(showing());
        // The next round taps an entry of the center, so it has to be open and past the gate
        // again.
        ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
        ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
    }
    // The center was unloaded and loaded twice by now; a page that outlived its unload would push
    // the count above one.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AboutUsOverlay>(true).size(), 1u) << "one page after reloads";
}

TEST_F(MyCenterPagesTest, TheAboutLinksAreRememberedAndTheNewsletterFollowsTheRegion) {
    ASSERT_TRUE(About()->IsNewsletterButtonShown()) << "the template's state before any data";
    SetRegion(TBBaseRegion::China);
    // China hides the newsletter button, yet the address is still remembered, as the second
    // service shows below.
    TBMyCenter::AboutUsService()->ApplyBackendData({.brandIntroductionURL = "https://brand.invalid/", .newsletterURL = "https://news.invalid/"});
    EXPECT_FALSE(About()->IsNewsletterButtonShown());

    // A later start without network: the links come from the preference.
    TB::MyCenter::AboutUs::TBMyCenterAboutUsSubService later;
    SetRegion(TBBaseRegion::Global);
    // Removes the center's own pages first, so that the checks below concern only the separately
    // launched service.
    TBMyCenter::UnloadMyCenter();
    Step();
    later.Launch();
    EXPECT_EQ(later.Data().newsletterURL, "https://news.invalid/");
    ASSERT_NE(later.Overlay(), nullptr);
    // The region decides when the page is drawn, not when the link is saved: the address that was
    // hidden in China gets its button in Global.
    EXPECT_TRUE(later.Overlay()->IsNewsletterButtonShown());

    // The class name is also the preference's key. Unreadable text there must not stop the launch:
    // the links stay empty and the log says why.
    engine::PlayerPrefs::SetString(TB::MyCenter::AboutUs::TBMyCenterAboutUsSubService::ClassName, "{broken");
    TB::MyCenter::AboutUs::TBMyCenterAboutUsSubService broken;
    broken.Launch();
    EXPECT_TRUE(broken.Data().newsletterURL.empty());
    EXPECT_TRUE(log().Contains("The remembered about-us links are unreadable and are not used"));
}

TEST_F(MyCenterPagesTest, TheVersionPopupListsTheModulesAndTheBackKeyClosesItFirst) {
    engine::Application::SetVersion("3.2.1");
    TapEntry("AboutUs");
    Press(About(), "Canvas/Page/VersionButton");
    ASSERT_TRUE(About()->IsVersionPopupShowing());
    // The version 2.0 comes from the runtime data written in SetUp(); the dashes stand where the
    // center has no data version.
    EXPECT_THAT(About()->VersionPopupContent(), ::testing::HasSubstr("MC - 2.0 <size=45><color=#A2A2A2>| -----</color></size>"));
    BackKey();
    EXPECT_FALSE(About()->IsVersionPopupShowing());
    EXPECT_TRUE(About()->IsShowing());
    BackKey();
    EXPECT_FALSE(About()->IsShowing());
}

TEST_F(MyCenterPagesTest, TheStoreReviewOpensTheBrowserOnlyWithAnAddressAndNoStorePackage) {
    std::vector<std::string> opened;
    TB::Base::WebView::TBBaseWebView::OnURLOpenedInBrowser.Add([&opened](std::string url) { opened.push_back(url); });
    TapEntry("AboutUs");
    // No backend data has been applied yet, so there is no address and the press only leaves a log
    // line.
    Press(About(), "Canvas/Page/WriteReviewButton");
    EXPECT_TRUE(log().Contains("AppReviewURL is null, please check the backend data!"));
    // A package name takes precedence over the address: the store is tried, and without a store
    // helper that attempt fails.
    TBMyCenter::AboutUsService()->ApplyBackendData({.platformAppStorePackageName = "com.store", .appReviewURL = "https://review.invalid/"});
    Press(About(), "Canvas/Page/WriteReviewButton");
    EXPECT_TRUE(log().Contains("The store page did not open")) << "off Android there is no store helper";
    // Applying replaces the whole set of data. Leaving the package name out clears the earlier
    // one, and only then is the address used.
    TBMyCenter::AboutUsService()->ApplyBackendData({.appReviewURL = "https://review.invalid/"});
    Press(About(), "Canvas/Page/WriteReviewButton");
    EXPECT_TRUE(log().Contains("Opening the review page: https://review.invalid/"));
}

TEST_F(MyCenterPagesTest, ThePrivacyItemsFollowTheRegionTheAddressesAndTheModules) {
    struct Case {
        const char* name;
        bool backendData;
        TBBaseRegion region;
        bool pushDisabled;
        // Expected items, compared in order, so a row must list them in the same order as the
        // array all below.
        std::vector<Item> shown;
        bool push;
        bool optOutDescription;
    };
    // The framework's default privacy data names no SDK list, permission or personal-information page.
    const std::vector<Item> china = {Item::PrivacyPolicySummary, Item::PrivacyPolicy, Item::ChildProtectionRules,
                                     Item::TermsOfService,       Item::DeleteAccountGuidance, Item::IllegalReport};
    // The first row sets the region to Global and still expects the China list, because no backend
    // data has come; the second row has the same region with data and expects three items.
    const std::vector<Case> cases = {
        {"before the backend data: China layout, Global sizes", false, TBBaseRegion::Global, false, china, true, false},
        {"Global", true, TBBaseRegion::Global, false, {Item::TermsOfService, Item::AnalyticsOptOut, Item::DeleteAccountGuidance}, false, false},
        {"China, push switched off", true, TBBaseRegion::China, true, china, false, true},
    };
    // Only items named here are asked about, so a new item has to be added for its visibility to
    // be checked.
    const Item all[] = {Item::PrivacyPolicySummary, Item::PrivacyPolicy,   Item::ChildProtectionRules, Item::TermsOfService,
                        Item::ThirdPartySDKList,    Item::PermissionDescription, Item::UserProfileList, Item::AnalyticsOptOut,
                        Item::DeleteAccountGuidance, Item::IllegalReport};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The center's own page is unloaded first, and the region and push flag are set before the
        // service launches, so its page sees this row's values from the start.
        TBMyCenter::UnloadMyCenter();
        Step();
        TB::Base::TBBase::Current()->RuntimeCoreData().myCenterInformationData.privacyServicesPersonalizedPushNotificationsDisabled = c.pushDisabled;
        SetRegion(c.region);
        TBMyCenterPrivacyServicesSubService service;
        service.Launch();
        // Even empty data counts as arrived: it ends the provisional China layout and lets the
        // region decide.
        if (c.backendData) service.ApplyBackendData({});
        auto* page = service.Overlay();
        ASSERT_NE(page, nullptr);
        std::vector<Item> shown;
        for (const Item item : all) {
            if (page->IsItemShown(item)) shown.push_back(item);
        }
        EXPECT_EQ(shown, c.shown);
        // Comes to true, false, true for the three rows: the detail belongs to the China layout,
        // including its use before the data arrives.
        EXPECT_EQ(page->IsDetailShown(Item::TermsOfService), !c.backendData || c.region == TBBaseRegion::China);
        EXPECT_EQ(page->IsBlockShown("PushNotificationsBlock"), c.push);
        // Global offers opting out as an item of its own; China, once its data has arrived, shows
        // this description block instead.
        EXPECT_EQ(page->IsBlockShown("OptOutDescriptionBlock"), c.optOutDescription);
    }
}

TEST_F(MyCenterPagesTest, ThePrivacyBackKeyWaitsForTheOptOutScreenAndClosesTheReportPopupAlone) {
    // The report item belongs to the China layout, so the region is set before the data is
    // applied.
    SetRegion(TBBaseRegion::China);
    TBMyCenter::PrivacyServices()->ApplyBackendData({});
    TapEntry("PrivacyServices");
    Press(Privacy(), "Canvas/Page/List/Viewport/Content/IllegalReportItem");
    ASSERT_TRUE(Privacy()->IsIllegalReportPopupShowing());
    BackKey();
    EXPECT_FALSE(Privacy()->IsIllegalReportPopupShowing());
    EXPECT_TRUE(Privacy()->IsShowing());

    // Raised on the page directly, because the China layout has no opt-out item to press. From
    // here on the page leaves the back key alone.
    Privacy()->OnItemPressed.Invoke(Item::AnalyticsOptOut);
    BackKey();
    EXPECT_TRUE(Privacy()->IsShowing()) << "the opt-out screen is up";
    // The report that TBAnalytics has left the screen ends the wait, and the next back key closes
    // the page.
    Bus<OnModuleOnScreenEvent>().Publish("TBAnalytics", false);
    BackKey();
    EXPECT_FALSE(Privacy()->IsShowing());
}

TEST_F(MyCenterPagesTest, BlankTermsAndDeletionAddressesFallBackToTheDefaultPages) {
    SetRegion(TBBaseRegion::Global);
    // The endpoint is stored under the region's name. The default terms page is this endpoint with
    // mycenter/terms added to it.
    TB::Base::TBBase::Current()->RuntimeCoreData().gameInformationData.regionsEndpoints = {{"Global", "http://127.0.0.1:9/"}};
    auto* service = TBMyCenter::PrivacyServices();
    // A single blank counts as empty, so the terms fall back to the default page and the log names
    // the field. The deletion address holds text and is returned unchanged.
    service->ApplyBackendData({.termsOfServiceUrl = " ", .deleteAccountGuidanceUrl = "https://delete.invalid/"});
    EXPECT_THAT(service->AddressOf(Item::TermsOfService), "http://127.0.0.1:9/mycenter/terms");
    EXPECT_TRUE(log().Contains("termsOfServiceUrl is empty in CMS!"));
    EXPECT_EQ(service->AddressOf(Item::DeleteAccountGuidance), "https://delete.invalid/");
}

}  // namespace
