#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewHelperAndroid.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOrientationHelper.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbar.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustom.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "WebViewTestSupport.h"
#include "android/TBBaseWebViewHelperStandIn.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"

namespace TB::Base::WebView {
namespace {

using ::testing::ElementsAre;
using engine::Screen;
using engine::ScreenOrientation;
using Helper = Core::TBBaseWebViewOrientationHelper;

class TBBaseWebViewProtocolTest : public testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        TBBaseWebView::OnWebViewMessageReceived.Add([this](std::string, std::string path, std::map<std::string, std::string> args) {
            messages.push_back(path + (args.count("token") ? " " + args["token"] : ""));
        });
        TBBaseWebView::OnWebViewClosed.Add([this](int) { ++closed; });
    }
    bool Open(const std::string& path, const TBBaseWebViewConfig* config = nullptr) {
        return TBBaseWebView::OpenCustomizedWebView(Url(path), config) != -1 && WaitForPage();
    }
    void Send(const std::string& message) {
        ASSERT_TRUE(Page()->RunPageScript("location.href = '" + message + "'").ok);
        Step();
    }
    std::vector<std::string> messages;
    int closed = 0;
};

TEST_F(TBBaseWebViewProtocolTest, CommandsFromPagesOfUntrustedHostsAreRefusedAndTokensNeverLogged) {
    TrustHosts(R"(["tobrik.com"])");
    ASSERT_TRUE(Open("/help"));
    ASSERT_TRUE(Page()->ClickLink("Log in"));
    ASSERT_TRUE(Page()->ClickLink("Close"));
    Step();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(closed, 0) << "an untrusted page cannot close the web view";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Refused a message from a page whose host is not trusted"));
    EXPECT_TRUE(log().Contains("OnMessageReceived - webview://weblogin?token=***"));
    TBBaseWebView::CloseWebView(false);
    Step();

    TrustHosts(R"(["127.0.0.1"])");
    ASSERT_TRUE(Open("/help"));
    ASSERT_TRUE(Page()->ClickLink("Log in"));
    Step();
    EXPECT_THAT(messages, ElementsAre("weblogin secret123")) << "the app's own handlers get the token";
    EXPECT_FALSE(log().Contains("secret123")) << "the log never does";
}

TEST_F(TBBaseWebViewProtocolTest, ToolbarCommandsWorkOnlyWithAToolbarAndEveryMessageStillReachesTheApp) {
    ASSERT_TRUE(Open("/help"));
    auto* toolbar = Overlay()->Toolbar();
    ASSERT_TRUE(toolbar->IsShowing());
    Send("webview://hideToolbar");
    EXPECT_FALSE(toolbar->IsShowing());
    auto* page = Overlay()->_webViewRect->PageRect();
    EXPECT_EQ(page->rect().height, 1080.0f) << "the page fills the screen without a toolbar";
    Send("webview://showToolbar");
    EXPECT_TRUE(toolbar->IsShowing());
    EXPECT_EQ(page->rect().height, 1080.0f - 110.0f) << "below the landscape toolbar";
    Send("webview://checkpermission?type=photo");
    EXPECT_THAT(messages, ElementsAre("hideToolbar", "showToolbar", "checkpermission"));
    TBBaseWebView::CloseWebView(false);
    Step();

    TBBaseWebViewConfig noToolbar;
    noToolbar.ShowToolbar = false;
    ASSERT_TRUE(Open("/help", &noToolbar));
    Send("webview://showToolbar");
    EXPECT_EQ(Overlay()->Toolbar(), nullptr);
    EXPECT_EQ(messages.back(), "showToolbar");
    EXPECT_FALSE(Overlay()->SessionStorageData().HasToolbar);
}

TEST_F(TBBaseWebViewProtocolTest, WithATopInsetThePageStartsBelowTheInsetAndTheToolbar) {
    Screen::SetCurrentOrientation(ScreenOrientation::Portrait);
    Screen::SetSafeArea(engine::Rect(0.0f, 60.0f, 1080.0f, 1780.0f));  // 80 at the top, 60 at the bottom
    ASSERT_TRUE(Open("/help"));
    auto* page = Overlay()->_webViewRect->PageRect();
    EXPECT_FLOAT_EQ(page->rect().height, 1920.0f - 80.0f - 150.0f);
    const engine::Rect frame = Page()->Frame();  // the web view re-read it: it reaches the bottom edge
    EXPECT_NEAR(frame.x, 0.0f, 0.01f);
    EXPECT_NEAR(frame.y, 0.0f, 0.01f);
    EXPECT_NEAR(frame.width, 1080.0f, 0.01f);
    EXPECT_NEAR(frame.height, 1920.0f - 80.0f - 150.0f, 0.01f);
    EXPECT_GT(Page()->FrameUpdates(), 0);
}

TEST_F(TBBaseWebViewProtocolTest, APageMayAskForLandscapeAndTheAppTurnsBackWhenItCloses) {
    Screen::SetCurrentOrientation(ScreenOrientation::Portrait);
    std::vector<std::string> seen;
    TBBaseWebView::OnWebViewPageStarted.Add(
        [&](std::string) { seen.push_back(std::string("page started in ") + engine::ToString(Screen::orientation())); });
    TBBaseWebView::OpenWebView(Url("/help?webview-orientation=landscape&webview-orientation=portrait"));
    ASSERT_TRUE(StepUntilRealTime([&] { return !seen.empty(); }));
    EXPECT_THAT(seen, ElementsAre("page started in LandscapeLeft"));
    EXPECT_TRUE(log().Contains("WebView will follow orientation from url: Landscape"));
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(Page()->ClickLink("Close"));
    Step();
    EXPECT_EQ(closed, 0) << "the close waits for the turn back";
    ASSERT_TRUE(StepUntilRealTime([&] { return closed == 1; }));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(messages.size(), 1u) << "the facade still heard the home message while the close waited";
}

TEST_F(TBBaseWebViewProtocolTest, OnChannelsThatMustNotTurnNoRotationIsEverAskedFor) {
    WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":"BuBuGao","defaultLanguage":"English",)"
                                            R"("supportedLanguages":["English"]}})");
    Screen::SetCurrentOrientation(ScreenOrientation::Portrait);
    ASSERT_TRUE(Open("/help?webview-orientation=landscape"));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    TBBaseWebView::CloseWebView(true);
    EXPECT_EQ(closed, 1) << "nothing to turn back either";
    EXPECT_FALSE(log().Contains("WebView will follow"));
}

TEST_F(TBBaseWebViewProtocolTest, AfterATurnTheToolbarShowsInTheVariantOfTheNewOrientation) {
    ASSERT_TRUE(Open("/help"));
    auto* toolbar = dynamic_cast<Core::TBBaseWebViewToolbarCustom*>(Overlay()->Toolbar());
    ASSERT_EQ(toolbar->CurrentVisual(), Overlay()->_landscapeToolbarVisual.get());
    bool turned = false;
    TBBaseOrientationController::Instance().ChangeOrientation(ScreenOrientation::Portrait, [&] { turned = true; });
    EXPECT_FALSE(toolbar->IsShowing()) << "hidden while the screen turns";
    EXPECT_FALSE(Page()->IsShowing());
    ASSERT_TRUE(StepUntilRealTime([&] { return turned; }));
    EXPECT_TRUE(toolbar->IsShowing());
    EXPECT_TRUE(Page()->IsShowing());
    EXPECT_EQ(toolbar->CurrentVisual(), Overlay()->_portraitToolbarVisual.get());
    EXPECT_FALSE(Overlay()->_landscapeToolbarVisual->IsVisible());
    EXPECT_FLOAT_EQ(Overlay()->_webViewRect->PageRect()->rect().height, 1920.0f - 150.0f);
}

TEST_F(TBBaseWebViewProtocolTest, ClosingWithoutRevertingFinishesAtOnce) {
    TBBaseWebViewConfig portrait;
    portrait.WebViewOrientation = WebViewOrientation::Portrait;
    TBBaseWebView::OpenCustomizedWebView(Url("/help"), &portrait);
    ASSERT_TRUE(StepUntilRealTime([] { return Screen::orientation() == ScreenOrientation::Portrait; }));
    EXPECT_TRUE(log().Contains("WebView will follow locally configured orientation: Portrait"));
    TBBaseWebView::CloseWebView(false);
    TBBaseWebView::CloseWebView(false);
    EXPECT_EQ(closed, 1);
    Step(1.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait) << "no turn back";
}

TEST_F(TBBaseWebViewProtocolTest, OldIOSOpensTheBrowserAndAnUnreachablePageIsAnErrorTheWebViewSurvives) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::SystemInfo::SetOperatingSystem("iOS 9.3.5");
    std::vector<std::string> browser;
    TBBaseWebView::OnURLOpenedInBrowser.Add([&](std::string url) { browser.push_back(url); });
    EXPECT_EQ(TBBaseWebView::OpenWebView(Url("/help")), -1);
    EXPECT_THAT(browser, ElementsAre(Url("/help")));
    EXPECT_THAT(engine::Application::OpenedURLs(), ElementsAre(Url("/help")));

    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    std::vector<int> errors;
    TBBaseWebView::OnWebViewErrorReceived.Add([&](int code, std::string) { errors.push_back(code); });
    const std::string closedPort = "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/";
    ASSERT_NE(TBBaseWebView::OpenWebView(closedPort), -1);
    ASSERT_TRUE(StepUntilRealTime([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], static_cast<int>(sdk::webview::WebViewErrorCode::Connect));
    EXPECT_NE(TBBaseWebView::CurrentWebViewID(), -1) << "a page error is reported, never retried, and the web view stays";
    TBBaseWebView::OpenPageInCurrentWebView(Url("/more"));
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(Page()->Page()->title, "More");
}

TEST_F(TBBaseWebViewProtocolTest, OnAndroidTheNativeIndicatorShowsWhilePagesLoadAndHidesInTheBackground) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto native = android::TBBaseWebViewHelperStandIn::Current();
    ASSERT_NE(native, nullptr);
    TBBaseWebViewConfig config;
    config.CustomAndroidLoadingIndicator = true;
    TBBaseWebView::OpenCustomizedWebView(Url("/slow"), &config);
    EXPECT_FALSE(Page()->options().showSpinnerWhileLoading) << "the native indicator replaces the spinner";
    ASSERT_TRUE(StepUntilRealTime([&] { return native->IsShowing(); }));
    EXPECT_EQ(native->Text(), "Loading...");
    runtime().SendApplicationPause(true);
    EXPECT_FALSE(native->IsShowing());
    runtime().SendApplicationPause(false);
    EXPECT_TRUE(native->IsShowing()) << "back while the page still loads";
    ASSERT_TRUE(WaitForPage());
    EXPECT_FALSE(native->IsShowing());
    TBBaseWebView::CloseWebView(false);
    EXPECT_EQ(native->Calls().back(), "hide");
}

TEST_F(TBBaseWebViewProtocolTest, CookiesAndCacheAreClearedWhenTheConfigurationSaysSo) {
    TBBaseWebViewConfig config;
    config.CleanCacheBeforeShow = true;
    config.ClearCookiesAfterShow = true;
    ASSERT_TRUE(Open("/help", &config));
    EXPECT_EQ(Page()->CacheCleanings(), 1) << "when the first page starts";
    ASSERT_TRUE(Page()->ClickLink("More"));
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(Page()->CacheCleanings(), 1) << "only then";
    EXPECT_EQ(sdk::webview::HeadlessWebView::CookieCount(), 1);
    TBBaseWebView::CloseWebView(false);
    EXPECT_EQ(sdk::webview::HeadlessWebView::CookieCount(), 0) << "after closing";
    Step();

    ASSERT_TRUE(Open("/more"));
    EXPECT_EQ(sdk::webview::HeadlessWebView::CookieCount(), 1);
    TBBaseWebView::CloseWebView(false);
    Step();
    TBBaseWebViewConfig fresh;
    fresh.ClearCookiesBeforeShow = true;
    TBBaseWebView::OpenCustomizedWebView(Url("/help"), &fresh);
    EXPECT_EQ(sdk::webview::HeadlessWebView::CookieCount(), 0) << "before showing";
}

TEST(TBBaseWebViewOrientationParameterTest, OnlyTheFirstParameterOfTheFirstQueryCounts) {
    const struct {
        const char* address;
        Helper::UrlOrientation outcome;
        int value;
    } cases[] = {
        {"https://a/p?webview-orientation=Landscape", Helper::UrlOrientation::Parsed, 2},
        {"https://a/p?x=1&WEBVIEW-ORIENTATION=portrait&webview-orientation=landscape", Helper::UrlOrientation::Parsed, 1},
        {"https://a/p?webview%2Dorientation=%4Candscape", Helper::UrlOrientation::Parsed, 2},
        {"https://a/p?webview-orientation=2=3", Helper::UrlOrientation::Parsed, 2},
        {"https://a/p?webview-orientation=7", Helper::UrlOrientation::Parsed, 7},
        {"https://a/p?webview-orientation=sideways", Helper::UrlOrientation::Unparsable, 0},
        {"https://a/p?webview-orientation", Helper::UrlOrientation::Absent, 0},
        {"https://a/p?a=1?webview-orientation=landscape", Helper::UrlOrientation::Absent, 0},
        {"https://a/p", Helper::UrlOrientation::Absent, 0},
        {"   ", Helper::UrlOrientation::Absent, 0},
    };
    for (const auto& c : cases) {
        const auto request = Helper::ReadUrlOrientation(c.address);
        EXPECT_EQ(request.outcome, c.outcome) << c.address;
        if (c.outcome == Helper::UrlOrientation::Parsed) {
            EXPECT_EQ(request.value, c.value) << c.address;
        }
    }
}

TEST(TBBaseWebViewSettingsTest, TrustedPagesComeFromTheListedHostsOverHttps) {
    const std::vector<std::string> hosts{"tobrik.com", "*.tobrik.cn", " ", "127.0.0.1"};
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"https://tobrik.com/help", true},          {"https://parents.TOBRIK.com/a?b", true},
        {"https://m.tobrik.cn/", true},              {"http://tobrik.com/help", false},
        {"https://eviltobrik.com/", false},          {"https://tobrik.com.evil.example/", false},
        {"https://user:pw@evil.example/?tobrik.com", false}, {"http://127.0.0.1:8080/pages", true},
        {"webview://home", false},                  {"", false},
        {"not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TBBaseWebViewSettings::IsTrustedPage(c.url, hosts), c.trusted) << c.url;
}

TEST(TBBaseWebViewLogTextTest, SecretsInAddressesAndMessagesAreMasked) {
    EXPECT_EQ(TBBaseWebViewLogText::Address("https://u:p@a.example/x?lang=en&access_token=abc&sessionId=9#frag"),
              "https://***@a.example/x?lang=en&access_token=***&sessionId=***#***");
    EXPECT_EQ(TBBaseWebViewLogText::Message("webview://weblogin?token=abc"), "webview://weblogin?token=***");
    EXPECT_EQ(TBBaseWebViewLogText::Message("webview://weblogin/abc?x=1"), "webview://weblogin/***?x=***");
    EXPECT_EQ(TBBaseWebViewLogText::Message("webview://ScreenOrientation?type=Landscape"),
              "webview://ScreenOrientation?type=Landscape");
    // A type that carries a second message is masked with the rest.
    EXPECT_EQ(TBBaseWebViewLogText::Message("webview://ScreenOrientation?type=a'view://weblogin?token=abcdefgh"),
              "webview://ScreenOrientation?type=***");
    // So does a command name with a query of its own in it.
    EXPECT_EQ(TBBaseWebViewLogText::Message("webview://x=1&token=abcdefgh?token=abcdefgh"), "webview://***?token=***");
}

}  // namespace
}  // namespace TB::Base::WebView
