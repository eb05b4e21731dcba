/*
 * Feeds web view messages to the WeChat listeners and checks which shares and mini program
 * launches reach the simulated app. Most tests hand a parsed message straight to the callback
 * listener together with a page address, and one opens a real page so that the whole round trip,
 * from script to share to notification, is covered. The listener depends on the proxy and module
 * that the fixture initialises first. Shares pile up in the simulation during a test, so
 * expectations concern either the full record or its newest part.
 */
#include "TBFramework/TBWeChat/TBWeChatWebViewListeners.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatAnalytics.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace {

using TB::WeChat::TBBaseWeChatProxy;
using TB::WeChat::TBWeChat;
using TB::WeChat::TBWeChatAnalyticsHelper;
using TB::WeChat::TBWeChatWebViewCallbackListener;
using TB::WeChat::TBWeChatWebViewNotifyListener;
using ::testing::ElementsAre;
using sdk::wechat::SimulatedWeChat;

class TBWeChatWebViewTest : public TB::Base::WebView::testing::WebViewTest {
protected:
    // The base fixture has to be up before the proxy and the module are initialised, in that
    // order.
    void SetUp() override {
        WebViewTest::SetUp();
        proxy.Initialize();
        module.Initialize();
    }
    static std::shared_ptr<SimulatedWeChat> App() { return SimulatedWeChat::Current(); }
    // The message as the web view parses it, from a page at `page`.
    static void Receive(const std::string& raw, const std::string& page = "https://www.tobrik.com/share") {
        const auto message = sdk::webview::WebViewMessage::Parse(raw);
        // Ends just this helper on a message that does not parse; the calling test carries on and
        // its own expectations fail afterwards.
        ASSERT_TRUE(message) << raw;
        TBWeChatWebViewCallbackListener::HandleMessage(raw, message->Path, message->Args, page);
    }
    // Flattens the recorded shares into one string, with "|" before each argument and ";" after
    // each share, so kind, argument order and count are compared at once. An image share gives
    // "ImageToFriend|QUJD;".
    static std::string Shared() {
        std::string all;
        for (const auto& share : App()->Shares()) {
            all += share.kind;
            for (const auto& argument : share.arguments) all += "|" + argument;
            all += ";";
        }
        return all;
    }

    // Members are destroyed in reverse order, so the proxy outlives the module declared after it.
    TBBaseWeChatProxy proxy;
    TBWeChat module;
};

TEST_F(TBWeChatWebViewTest, PageMessagesBecomeSharesAndMiniProgramLaunches) {
    TrustHosts(R"(["tobrik.com"])");
    // Message names match regardless of case. For an image share the address runs to the end of
    // the message, so "&h=2" stays part of it. For a link share the title is decoded and trimmed,
    // "%20Hi%20" to "Hi", and the thumbnail loses its query, "t.png?v=3" to "t.png". A parameter
    // that is empty or absent stops the share.
    const struct {
        const char* message;
        const char* shared;
    } cases[] = {
        {"webview://WeChatShareImageUrlToFriend?imageUrl=https://cdn.tobrik.com/a.png?w=1&h=2",
         "ImageUrlToFriend|https://cdn.tobrik.com/a.png?w=1&h=2;"},
        {"webview://wechatshareimageurltomoments?imageUrl=https://cdn.tobrik.com/b.png",
         "ImageUrlToMoments|https://cdn.tobrik.com/b.png;"},
        {"webview://WeChatShareImageUrlToFriend?imageUrl=", ""},
        {"webview://WeChatShareToFriend?data=data:image/png;base64,QUJD", "ImageToFriend|QUJD;"},
        {"webview://WeChatShareUrlToFriend?title=%20Hi%20&description=d&url=https://www.tobrik.com/p&urlImage=https://cdn.tobrik.com/t.png?v=3",
         "UrlToFriend|Hi|d|https://www.tobrik.com/p|https://cdn.tobrik.com/t.png;"},
        {"webview://WeChatShareUrlToMoments?title=t&description=&url=u&urlImage=i", ""},
        {"webview://WeChatShareUrlToMoments?title=t&url=u&urlImage=i", ""},
        {"webview://WeChatShareToMoments", ""},
        {"webview://SomethingElse?title=t", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto before = Shared();
        Receive(c.message);
        // Compares just what this message added; an empty suffix means nothing was shared.
        EXPECT_EQ(Shared().substr(before.size()), c.shared);
    }
    // The two blanks after "description:" are where the empty value stands, so the log line tells
    // which parameter was missing.
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Missing parameters for WeChat sharing to moments: title: t description:  url: u urlImage: i"));

    // The path keeps its own "?x=1". The second message has no path and is dropped, leaving a
    // single launch.
    Receive("webview://WeChatMiniProgram?id=gh_1&path=pages/report?x=1");
    Receive("webview://WeChatMiniProgram?id=gh_2");
    ASSERT_EQ(App()->Launches().size(), 1u);
    EXPECT_EQ(App()->Launches()[0].id, "gh_1");
    EXPECT_EQ(App()->Launches()[0].path, "pages/report?x=1");
}

// A page of some other site must not make the app share or open a mini program in its name.
TEST_F(TBWeChatWebViewTest, OnlyTheAppsOwnPagesAreHeard) {
    TrustHosts(R"(["tobrik.com"])");
    // Four addresses that must fail: a foreign host, the right host over plain http, an empty
    // address, and a host that merely begins with "tobrik.com".
    for (const char* page : {"https://evil.example/share", "http://www.tobrik.com/share", "", "https://tobrik.com.evil.example/"}) {
        SCOPED_TRACE(page);
        Receive("webview://WeChatShareImageUrlToFriend?imageUrl=https://evil.example/a.png", page);
        Receive("webview://WeChatMiniProgram?id=gh_evil&path=p", page);
    }
    EXPECT_EQ(Shared(), "");
    EXPECT_TRUE(App()->Launches().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "A WeChat request from a page that is not the app's own is ignored"));
    // A subdomain over https does count as the app's own, so the host list covers more than exact
    // names.
    Receive("webview://WeChatShareImageUrlToFriend?imageUrl=https://cdn.tobrik.com/a.png", "https://m.tobrik.com/share");
    EXPECT_EQ(Shared(), "ImageUrlToFriend|https://cdn.tobrik.com/a.png;");
}

TEST_F(TBWeChatWebViewTest, ThePageThatSharedHearsTheShareSucceedOnlyWhileItIsOpen) {
    TBWeChatWebViewNotifyListener::SendWeChatShareStatusToWebView("WeChatShareToFriend");
    Step();
    EXPECT_FALSE(log().Contains("ResultCode")) << "no web view, nothing is run";

    // An id of -1 means that no web view was opened.
    ASSERT_NE(TB::Base::WebView::TBBaseWebView::OpenWebView(Url("/help")), -1);
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->RunPageScript("location.href = 'webview://WeChatShareUrlToMoments?title=T&description=D&url=" +
                                      Url("/help") + "&urlImage=" + Url("/t.png") + "'")
                    .ok);
    // Keeps just the sharing notifications, so unrelated page events cannot disturb the
    // comparison.
    const auto notified = [] {
        std::vector<std::string> details;
        for (const auto& event : Page()->PageEvents())
            if (event.type == "AppNotify" && event.detail.starts_with("wechat_sharing")) details.push_back(event.detail);
        return details;
    };
    // The result of the wait is not checked here; after a timeout the list is empty and the
    // comparison below fails. The extra Step gives a second notification the chance to show up,
    // which ElementsAre would reject.
    StepUntilRealTime([&] { return !notified().empty(); });
    Step();
    EXPECT_EQ(Shared(), "UrlToMoments|T|D|" + Url("/help") + "|" + Url("/t.png") + ";");
    // The page hears "WeChatShareToMoments", which names the target, and not
    // "WeChatShareUrlToMoments", the message it sent.
    EXPECT_THAT(notified(), ElementsAre("wechat_sharing=WeChatShareToMoments"));
    EXPECT_TRUE(log().Contains("TBWeChatWebViewNotifyListener</color>: Identifier: "));
}

// The separator stands between entries only: a single type has none after it, and an empty list
// gives an empty string.
TEST_F(TBWeChatWebViewTest, TheRewardTypesEventJoinsItsParametersWithACommaAndABlank) {
    EXPECT_EQ(TBWeChatAnalyticsHelper::JoinRewardTypes({"gameReward", "vip"}), "gameReward, vip");
    EXPECT_EQ(TBWeChatAnalyticsHelper::JoinRewardTypes({"gameReward"}), "gameReward");
    EXPECT_EQ(TBWeChatAnalyticsHelper::JoinRewardTypes({}), "");
    TBWeChatAnalyticsHelper::SendActiveRewardTypesEvent({"gameReward", "vip"});
    EXPECT_TRUE(log().Contains("WX_ActiveRewardTypes  - ActiveRewardTypes = gameReward, vip"));
}

}  // namespace
