#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbar.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "engine/core/Application.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/FileText.h"
#include "sdk/webview/headless/HeadlessWebView.h"

namespace TB::Base::WebView {
namespace {

using ::testing::ElementsAre;

// The development backend's sample pages, served as it serves them.
class SamplePagesTest : public TB::Base::testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        WriteResource("TBBase/TBBaseWebViewSettings.json", R"({"trustedHosts":["127.0.0.1"]})");
        for (const auto& [path, file] : std::map<std::string, std::string>{{"/privacy", "privacy.html"},
                                                                            {"/webview/messages", "webview-messages.html"},
                                                                            {"/webview/referral", "webview-referral.html"}}) {
            const std::string page = engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Backend/pages" / file);
            server.server().Get(path, [page](const httplib::Request&, httplib::Response& response) {
                response.set_content(page, "text/html; charset=utf-8");
            });
        }
        server.Start();
        TBBaseWebView::OnWebViewMessageReceived.Add(
            [this](std::string raw, std::string, std::map<std::string, std::string>) { messages.push_back(raw); });
    }
    // The overlay's web view as a page or a person reaches it: the headless stand-in.
    static sdk::webview::HeadlessWebView* View() {
        auto* overlay = TBBaseWebView::Overlay();
        return overlay ? dynamic_cast<sdk::webview::HeadlessWebView*>(overlay->_webView.get()) : nullptr;
    }
    bool WaitForPage() {
        return StepUntilRealTime([] { return View() && View()->Page() && !View()->IsLoading(); }) && (Step(), Step(), Step(), true);
    }

    engine::testing::LoopbackServer server;
    std::vector<std::string> messages;
};

TEST_F(SamplePagesTest, ThePrivacyPolicyShowsAndLeadsToTheMessagesPage) {
    ASSERT_NE(TBBaseWebView::OpenWebView(server.Url("/privacy")), -1);
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(View()->Page()->title, "Quillora Privacy Policy");
    EXPECT_NE(View()->Page()->text.find("never sell what we collect"), std::string::npos);
    ASSERT_TRUE(View()->ClickLink("What this page can ask of the app"));
    ASSERT_TRUE(WaitForPage());
    EXPECT_TRUE(View()->CanGoBack());
}

TEST_F(SamplePagesTest, TheMessagesPageReadsItsDataAndSendsEveryCommandOfTheProtocol) {
    ASSERT_NE(TBBaseWebView::OpenWebView(server.Url("/webview/messages")), -1);
    ASSERT_TRUE(WaitForPage());
    EXPECT_THAT(messages, ElementsAre("webview://pageReady?hasToolbar=true")) << "it heard AppNotify and read its data";
    EXPECT_EQ(View()->Page()->title, "Page to app (toolbar: true)");

    ASSERT_TRUE(View()->ClickLink("Hide the toolbar"));
    Step();
    EXPECT_FALSE(TBBaseWebView::Overlay()->Toolbar()->IsShowing());
    for (const char* link : {"Ask for the photo permission", "Turn to landscape", "Log in with the development token"})
        ASSERT_TRUE(View()->ClickLink(link)) << link;
    Step();
    EXPECT_THAT(messages, ElementsAre("webview://pageReady?hasToolbar=true", "webview://hideToolbar",
                                      "webview://checkpermission?type=photo", "webview://ScreenOrientation?type=Landscape",
                                      "webview://weblogin?token=development-token"));
    ASSERT_TRUE(View()->ClickLink("Close"));
    Step();
    EXPECT_EQ(TBBaseWebView::CurrentWebViewID(), -1);
}

TEST_F(SamplePagesTest, TheReferralPageShowsAndClosesTheWebView) {
    ASSERT_NE(TBBaseWebView::OpenWebView(server.Url("/webview/referral")), -1);
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(View()->Page()->title, "邀请好友");
    ASSERT_TRUE(View()->ClickLink("关闭"));
    Step();
    EXPECT_EQ(TBBaseWebView::CurrentWebViewID(), -1);
}

}  // namespace
}  // namespace TB::Base::WebView
