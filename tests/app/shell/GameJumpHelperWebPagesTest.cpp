/*
 * Covers the web pages that the jump helper opens over the game, the gift center and the referral
 * page, and what the caller is told about them. An address comes from the game data or a settings
 * file, gets its query added and is shown in the overlay web view; links in the page come back as
 * messages that report a jump or close it. Pages are served by a local test server. Web view, game
 * data and time scale are static state, so a page must undo its pause and its subscriptions when
 * it goes.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/SceneManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "app/hub/QLReferralManager.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/media/WebViewHelper.h"
#include "app/core/QLLogger.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/core/Time.h"
#include "engine/text/UriEscape.h"

using TB::Base::WebView::TBBaseWebView;
using TB::QL::Common::GameJumpHelper;
using TB::QL::GameManagement::QLCustomGameDataManager;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The token is sent only over https and only to a listed host or a subdomain of one; the other
// values go to whichever page is opened.
TEST(GameJumpHelperWelfareCenterUrl, AddsTheTokenOnlyForTrustedPagesAndEscapesEveryValue) {
    GameJumpHelper::WelfareCenterQuery query;
    // Holds characters that would break a query: unescaped, the & would begin another parameter
    // and the # would cut off the rest. It becomes t%26k%3D1%20%23x.
    query.token = "t&k=1 #x";
    query.oversea = true;
    query.referralGroup = "A";
    // Keys are escaped as well as values: "odd key" turns into odd%20key.
    query.abGroups = {{"HubLayout", "B"}, {"odd key", "a&b"}};
    const std::vector<std::string> trusted = {"gifts.example", "127.0.0.1"};
    struct Case {
        const char* name;
        std::string jumpUrl;
        // Without a value the parameter is left out; true and false are written as True and False.
        std::optional<bool> weChat;
        std::string expected;
    };
    // The part common to all rows. The order is fixed: token, WeChat flag, then these, with the
    // groups last.
    const std::string rest = "isOversea=True&ReferralPopup=A&HubLayout=B&odd%20key=a%26b";
    // A host has to match as a whole or as a parent domain, so a name that merely begins with a
    // listed one gets no token. Nor does the listed loopback address, because it is reached over
    // plain http.
    const std::vector<Case> cases = {
        {"https on a trusted host", "https://gifts.example/c", {}, "https://gifts.example/c?tbtoken=t%26k%3D1%20%23x&" + rest},
        {"an address with a query gets no second ?", "https://gifts.example/c?from=app", {},
         "https://gifts.example/c?from=app&tbtoken=t%26k%3D1%20%23x&" + rest},
        {"a subdomain of a trusted host", "https://m.gifts.example/", true,
         "https://m.gifts.example/?tbtoken=t%26k%3D1%20%23x&isWeChatInstalled=True&" + rest},
        {"http to a trusted outside host: no token", "http://gifts.example/c", false,
         "http://gifts.example/c?isWeChatInstalled=False&" + rest},
        {"an untrusted host: no token", "https://gifts.example.evil.test/c?x=1", {},
         "https://gifts.example.evil.test/c?x=1&" + rest},
        {"a trusted loopback page over plain http: no token", "http://127.0.0.1:8080/gift", {},
         "http://127.0.0.1:8080/gift?" + rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that one row's WeChat flag does not carry over to the next.
        auto q = query;
        q.weChatInstalled = c.weChat;
        EXPECT_EQ(GameJumpHelper::BuildWelfareCenterUrl(c.jumpUrl, q, trusted), c.expected);
    }
}

class GameJumpHelperWebPagesTest : public TB::Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        // The first link reports a jump with an index and an escaped target, the second asks the
        // app to close the page. The route matches the path alone, so the queries added by the app
        // do not matter.
        server.server().Get("/gift", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>Gifts</title><a href='webview://welfarecenter?index=3&url=https%3A%2F%2Fshop'>Go</a>"
                                 "<a href='webview://home'>Close</a>",
                                 "text/html");
        });
        // The parsed game data is static and may still hold the address of an earlier case.
        QLCustomGameDataManager::ResetData();
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        TB::QL::QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        TB::QL::RunModes::EditorDirectRunMode = false;
    }
    // A signed-in account, so the app is online and has a token to give.
    void SignIn() {
        TB::Account::TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        // The proxy is registered before its manager is initialized, and the child signs in last,
        // when both are there to pass the account on.
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, TB::Account::TBBaseAccountProxy>(
            "TBBaseAccountProxy");
        TB::Base::TBBaseAccountProxyManager::Instance().Initialize();
        // The space and the & make the token easy to recognize, escaped or not, when a case
        // searches the log or an address for it.
        TB::Account::testing::SignIn({"u1", "tok en&1", {1001}});
    }
    void TearDown() override {
        QLCustomGameDataManager::ResetData();
        WebViewTest::TearDown();
    }
    static void CustomGameData(const std::string& record) {
        // Drops what was parsed before, then places the new record in the core data, and only then
        // has it read. The temporary manager can go at once because the result is kept statically.
        QLCustomGameDataManager::ResetData();
        TB::Base::TBBase::Instance()->RuntimeCoreData().gameInformationData.customGameData = record;
        QLCustomGameDataManager().Initialize();
    }
    static void GiftCenterAt(const std::string& jumpUrl) {
        // The address is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes.
        CustomGameData(R"({"welfareCenter":{"jumpUrl":")" + jumpUrl + R"("}})");
    }
};

TEST_F(GameJumpHelperWebPagesTest, TheGiftCenterOpensPausedReportsItsJumpsAndCallsBackWhenClosed) {
    SignIn();
    GiftCenterAt(Url("/gift?from=hub"));
    // The app's web view listens to every page from the service set-up on; the gift center's
    // own subscriptions come and go with its page.
    TB::QL::WebViewHelper::Initialize();
    // Counted after Initialize, so the app's own listeners are part of the number that must be
    // reached again at the end.
    const int messageListeners = TBBaseWebView::OnWebViewMessageReceived.Count();
    const int closedListeners = TBBaseWebView::OnWebViewClosed.Count();
    int closed = 0;
    GameJumpHelper::OpenWelfareCenter(true, [&closed] { ++closed; });
    ASSERT_NE(TBBaseWebView::Overlay(), nullptr);
    // isOversea follows directly on the page's own query. A token would stand before it, so this
    // also shows that none was sent to the plain http test page.
    EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), ::testing::StartsWith(Url("/gift?from=hub&isOversea=")));
    EXPECT_FALSE(log().Contains("tok en")) << "the token is never logged";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game waits while the page shows";
    ASSERT_TRUE(WaitForPage());

    ASSERT_TRUE(Page()->ClickLink("Go"));
    Step();
    // The index of the link becomes EventOrder, and its target is logged unescaped. Following it
    // leaves the page open, so the callback has not run yet.
    EXPECT_TRUE(log().Contains("LogEvent GiftCenter_EnterEvent { EventOrder : 3 , EventJumpTo : https://shop"));
    EXPECT_EQ(closed, 0);

    ASSERT_TRUE(Page()->ClickLink("Close"));
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 3.0f)) << "the screen turns back, then the callback runs";
    Step();  // the app's close handling runs a frame after the page closed
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TBBaseWebView::OnWebViewMessageReceived.Count(), messageListeners) << "both subscriptions are gone";
    EXPECT_EQ(TBBaseWebView::OnWebViewClosed.Count(), closedListeners);
}

TEST_F(GameJumpHelperWebPagesTest, ADeepLinkClosesTheOpenGiftCenterBeforeItJumps) {
    GiftCenterAt(Url("/gift"));
    int closed = 0;
    GameJumpHelper::OpenWelfareCenter(true, [&closed] { ++closed; });
    ASSERT_NE(TBBaseWebView::Overlay(), nullptr);
    ASSERT_TRUE(WaitForPage());
    // The game has to count as launched for the link to be acted on while the page is open.
    TB::QL::GameManager::SetGameLaunched();
    TB::QL::QLDeepLinker::Jump("qlwelfarecenter");
    // The steps are awaited in their order: the first page goes, its caller is called back, the
    // link stops being pending, and only then does a new page open.
    EXPECT_TRUE(RunUntil([] { return !TBBaseWebView::Overlay(); }, 3.0f)) << "the page is closed for the link";
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 3.0f));
    EXPECT_TRUE(RunUntil([] { return !TB::QL::QLDeepLinker::PendingAccessPoint(); }, 3.0f)) << "and the link is taken";
    EXPECT_TRUE(RunUntil([] { return TBBaseWebView::Overlay() != nullptr; }, 3.0f)) << "the link's own page opens";
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Close"));
    EXPECT_TRUE(RunUntil([] { return !TBBaseWebView::Overlay(); }, 3.0f));
    RunFor(0.5f);
    // The first page paused the game, and a second one followed it; time must run normally once
    // both are gone.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A handler left behind would react to the next link as well.
    EXPECT_TRUE(TB::QL::QLDeepLinker::Handlers().empty());
}

// Nothing opens, and the caller hears at once that there is nothing to wait for.
TEST_F(GameJumpHelperWebPagesTest, WithoutAGiftCenterAddressNothingOpens) {
    // One record lacks the section altogether, the other has it with a blank address; both must
    // end alike.
    for (const std::string& record : {std::string("{}"), std::string(R"({"welfareCenter":{"jumpUrl":""}})")}) {
        CustomGameData(record);
        // No frame is run before the check, so the callback has to come within the call.
        bool closed = false;
        GameJumpHelper::OpenWelfareCenter(false, [&closed] { closed = true; });
        EXPECT_EQ(TBBaseWebView::Overlay(), nullptr) << record;
        EXPECT_TRUE(closed) << record;
    }
}

TEST_F(GameJumpHelperWebPagesTest, AGiftCenterOnAnUntrustedHostOpensWithoutTheToken) {
    SignIn();
    // The list leaves out the test server's host. The account is signed in, so there is a token to
    // hold back, and the page must open all the same.
    TrustHosts(R"(["gifts.example"])");
    GiftCenterAt(Url("/gift"));
    GameJumpHelper::OpenWelfareCenter(false, {});
    ASSERT_NE(TBBaseWebView::Overlay(), nullptr);
    EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), ::testing::StartsWith(Url("/gift?isOversea=")));
    EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), Not(HasSubstr("tbtoken")));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "not paused when not asked to";
}

TEST_F(GameJumpHelperWebPagesTest, TheReferralPageHearsWhereTheChildCameFromAndCallsBackOnce) {
    SignIn();
    // The stored address already has a query, so h5_from has to be joined with & and not with a
    // second question mark.
    WriteResource("Hub/QLReferralSettings.json", R"({"defaultReferralUrl":")" + Url("/gift?x=1") + R"("})");
    struct Case {
        std::string accessPoint;
        std::string h5From;
    };
    // A known access point is translated into the name the page expects; a call without one counts
    // as coming from the popup.
    for (const auto& c : std::vector<Case>{{"UIReferralButton", "referral_hub_tap_button"},
                                           {"MessageCenter", "referral_message_center"},
                                           {"", "referral_popup"}}) {
        SCOPED_TRACE(c.accessPoint);
        int calls = 0;
        GameJumpHelper::OpenReferral(c.accessPoint, [&calls] { ++calls; });
        ASSERT_NE(TBBaseWebView::Overlay(), nullptr);
        EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), HasSubstr("h5_from=" + c.h5From + "&ReferralPopup=B"));
        // The child is signed in, yet the referral page is not given the token.
        EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), Not(HasSubstr("tbtoken")));
        ASSERT_TRUE(WaitForPage());
        ASSERT_TRUE(Page()->ClickLink("Close"));
        ASSERT_TRUE(RunUntil([&calls] { return calls == 1; }, 3.0f));
        // Runs on after the first callback to catch a second one, and lets the page's closing
        // finish before the next row opens its own.
        RunFor(0.5f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(GameJumpHelperWebPagesTest, OfflineTheReferralPageIsANoticeAndTheCallbackComesWhenItCloses) {
    // No one signs in here, so the app is not online. The notice is made from a template, which
    // has to be registered first.
    TB::QL::Common::Popup::QLPopupTemplates::Register();
    int calls = 0;
    GameJumpHelper::OpenReferral("UIReferralButton", [&calls] { ++calls; });
    RunFor(1.0f);
    EXPECT_EQ(TBBaseWebView::Overlay(), nullptr);
    using TB::QL::Common::Popup::QLPopupManager;
    auto* notice = QLPopupManager::GetPopup<TB::QL::Common::Popup::MessageConfirmNegativePopup>();
    ASSERT_NE(notice, nullptr);
    // The title says that the network is offline, the line below it that the page cannot be opened
    // without a connection.
    EXPECT_EQ(notice->_mainMessage->text(), "网络离线");
    EXPECT_EQ(notice->_subMessage->text(), "啊哦~设备没有联网，无法打开页面哦。");
    // The notice stands in for the page, so the caller waits until it is confirmed.
    EXPECT_EQ(calls, 0);
    notice->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameJumpHelperWebPagesTest, OfflineTheGiftCenterIsANoticeInstead) {
    // A build that may not fetch its backend data settles offline at start.
    WriteResource("TBBaseRuntimeData.json",
                  R"({"baseInformationData":{"killPrivacyPolicy":true,"canPlayOffline":true,"killOutgoingTraffic":true}})");
    // The hooks must be in place before the start scene loads, because they are what brings the
    // framework up.
    TB::Base::TBFrameworkRegistry::RegisterStartupHooks();
    // An empty builder is enough: the scene only has to exist under this name to be loaded.
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
    engine::SceneManager::LoadScene("TBStarter");
    RunFor(0.2f);
    ASSERT_EQ(TB::Base::TBBaseConnectionManager::Instance().ConnectionState(), TB::Base::TBBaseConnectionState::Offline);
    TB::QL::Common::Popup::QLPopupTemplates::Register();
    GiftCenterAt(Url("/gift"));
    bool closed = false;
    // A pause is asked for, but without a page nothing would end it, so the time scale has to stay
    // at 1. The callback does not wait for the notice, unlike the one of the referral page.
    GameJumpHelper::OpenWelfareCenter(true, [&closed] { closed = true; });
    RunFor(1.0f);
    EXPECT_EQ(TBBaseWebView::Overlay(), nullptr);
    auto* notice = TB::QL::Common::Popup::QLPopupManager::GetPopup<TB::QL::Common::Popup::MessageConfirmNegativePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->_mainMessage->text(), "网络离线");
    EXPECT_EQ(notice->_subMessage->text(), "此功能需要联网使用，请检查网络。");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(closed) << "no page will report a closing: the caller goes on at once";
}

}  // namespace
