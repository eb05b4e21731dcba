/*
 * Drives the news button from a backend entry to a visited page, with a local HTTP server
 * delivering the picture. The fixture loads a center, Apply hands the news service one entry, and
 * WaitForPicture steps frames until the download has arrived and the button can be pressed. From
 * there the tests follow a tap through the parental gate into the web view and back out through
 * its Close link. The download counter and the log show where a picture came from, and unloading
 * and reloading the center shows what outlasts a load.
 */
#include <gmock/gmock.h>

#include "MyCenterTestContent.h"

#include <atomic>
#include <string>

#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageUI.h"
#include "TBFramework/TBMyCenter/NewsPage/TBMyCenterNewsPage.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"

namespace {

using TB::MyCenter::TBMyCenter;
using TB::MyCenter::TBMyCenterNewsPageData;
using TB::MyCenter::TBMyCenterNewsPageSingleData;
using TB::MyCenter::NewsPage::NewsPageUI;

// A loaded center, its news button's file, and a site with the button's picture and a news page.
class NewsPageButtonTest : public TB::Base::WebView::testing::WebViewTest {
protected:
    // The screen files are written before LoadMyCenter, and the picture's route is registered
    // before an entry can point to it.
    void SetUp() override {
        WebViewTest::SetUp();
        my_center_test::WriteScreenFiles(contentPath());
        const auto icon = engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Backend/pages/mycenter/news-icon.png");
        // The picture is captured by value because the handler runs long after SetUp has returned.
        server.server().Get("/news-icon.png", [this, icon](const httplib::Request&, httplib::Response& response) {
            ++downloads;
            response.set_content(icon, "image/png");
        });
        TB::Base::TBBase::Instance();  // the framework root, with its parental gate
        center.Initialize();
        TBMyCenter::LoadMyCenter();
    }
    // The entry is taken by value so that its gaps can be filled in here: Apply({}) still gets a
    // picture and the /help page, while a websiteUrl set by the test is kept.
    void Apply(TBMyCenterNewsPageSingleData entry) {
        entry.iconUrl = Url("/news-icon.png");
        if (entry.websiteUrl.empty()) entry.websiteUrl = Url("/help");
        TBMyCenter::NewsPageService()->ApplyBackendData(TBMyCenterNewsPageData{{entry}});
    }
    // Until the picture is there and the button has grown in (it takes no taps meanwhile).
    bool WaitForPicture() {
        // If the picture never arrives, the && stops before the animation frames and the result is
        // false. Otherwise the comma expression runs the grow-in time plus 0.1 s and yields true.
        return StepUntilRealTime([] { return Button() && !Button()->IsWaitingToShow() && Button()->IsShowing(); }) &&
               (RunFor(NewsPageUI::AnimationSeconds + 0.1f), true);
    }
    // Asked for anew at each use and not kept, since the tests unload and reload the center in
    // between.
    static NewsPageUI* Button() { return TBMyCenter::NewsPageService()->UI(); }
    static bool NewsOnScreen() { return TBMyCenter::NewsPageService()->IsOnScreen(); }

    TBMyCenter center;
    // Atomic because the HTTP server calls the handler on a thread of its own while the test reads
    // the count.
    std::atomic<int> downloads = 0;
};

TEST_F(NewsPageButtonTest, TheButtonWaitsForItsPictureWhichIsFetchedOnceAndTheStickerNeedsOneToo) {
    TBMyCenter::ShowMyCenter();
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->IsWaitingToShow()) << "no picture yet";
    EXPECT_FALSE(Button()->IsVisible());
    // The sticker is switched on without an icon of its own, so the speech bubble appears, the
    // sticker stays away, and both log lines below are expected.
    Apply({.stickerEnable = true, .speechBubbleText = "新课程"});
    ASSERT_TRUE(WaitForPicture());
    EXPECT_TRUE(Button()->IsVisible());
    EXPECT_TRUE(Button()->IsSpeechBubbleShown());
    EXPECT_FALSE(Button()->IsStickerShown());
    EXPECT_TRUE(log().Contains("News Page Sticker Icon URL is null, please check backend-data!"));
    EXPECT_TRUE(log().Contains("NewsPage sticker is enabled on backend but no sticker icon is set"));

    // The background hides it at once and brings it back at once.
    Button()->SendToBackground();
    EXPECT_FALSE(Button()->IsVisible());
    Button()->ReturnToForeground();
    EXPECT_TRUE(Button()->IsVisible());

    // A later load shows it with the pictures it has; a later start reads them from the cache.
    TBMyCenter::UnloadMyCenter();
    Step();
    TBMyCenter::LoadMyCenter();
    TBMyCenter::ShowMyCenterInstantly();
    // There is no WaitForPicture here: the picture from the first load is still held, so the
    // button is visible at once.
    EXPECT_TRUE(Button()->IsVisible());
    Apply({});
    ASSERT_TRUE(StepUntilRealTime([this] { return log().Contains("Reading from cache for news-icon.png Icon image."); }));
    // Two entries with the same picture address were applied, yet the server was asked once; the
    // second picture came from the cache.
    EXPECT_EQ(downloads, 1);
}

TEST_F(NewsPageButtonTest, ATapAsksTheGateUnlessTheEntrySaysOtherwiseAndAVisitThatHidesLastsTheRun) {
    // The field opened is the expected outcome. passGate matters just when gate is true.
    struct Case {
        const char* name;
        bool gate;
        bool passGate;
        bool opened;
    };
    for (const Case& c : {Case{"no gate", false, false, true}, Case{"gate refused", true, false, false}, Case{"gate passed", true, true, true}}) {
        SCOPED_TRACE(c.name);
        Apply({.parentsLockOnEnter = c.gate});
        TBMyCenter::ShowMyCenterInstantly();
        ASSERT_TRUE(WaitForPicture());
        Button()->NewsPageButton()->Press();
        // Checked straight after the press, before the gate is answered, so a waiting gate already
        // counts as news on screen.
        EXPECT_TRUE(NewsOnScreen()) << "the tap counts, the gate or the page up";
        if (c.gate && c.passGate) ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
        // Frames run before and after the forced close, so the checks below see the settled state
        // and not a gate that is still moving.
        if (c.gate && !c.passGate) {
            RunFor(0.5f);
            TB::Base::TBParentsLockManager::ForceClose();
            RunFor(1.0f);
        }
        // An id of -1 stands for no current web view, so the comparison must match the expected
        // outcome in the refused case as well.
        EXPECT_EQ(TB::Base::WebView::TBBaseWebView::CurrentWebViewID() != -1, c.opened);
        EXPECT_EQ(NewsOnScreen(), c.opened);
        // A refused gate leaves no page to close, so the rest of the round is skipped.
        if (!c.opened) continue;
        EXPECT_TRUE(center.IsModuleOnScreen());
        ASSERT_TRUE(WaitForPage());
        ASSERT_TRUE(Page()->ClickLink("Close"));
        Step();
        EXPECT_FALSE(NewsOnScreen());
        RunFor(0.2f);  // the web view's overlay goes
    }

    Apply({.parentsLockOnEnter = false, .hideAfterVisit = true});
    ASSERT_TRUE(WaitForPicture());
    Button()->NewsPageButton()->Press();
    // The button goes at the press itself, before the page has loaded.
    EXPECT_FALSE(Button()->IsVisible());
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Close"));
    Step();
    TBMyCenter::UnloadMyCenter();
    Step();
    TBMyCenter::LoadMyCenter();
    TBMyCenter::ShowMyCenterInstantly();
    // The same center was unloaded and loaded again, so the visit is remembered beyond a single
    // load.
    EXPECT_FALSE(Button()->IsShowing()) << "visited: gone for the run";
}

}  // namespace
