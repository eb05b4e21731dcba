#include "TBFramework/TBBase/WebView/TBBaseWebView.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/WebView/TBBaseWebViewBackgroundLoadingIndicator.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustom.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "WebViewTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/Backends.h"
#include "sdk/webview/WebViewBackend.h"

namespace TB::Base::WebView {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using engine::ui::UINode;

class TBBaseWebViewTest : public testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        TBBaseWebView::OnWebViewOpened.Add([this](int id) { journal.push_back("opened " + std::to_string(id)); });
        TBBaseWebView::OnWebViewClosed.Add([this](int id) { journal.push_back("closed " + std::to_string(id)); });
        TBBaseWebView::OnWebViewPageLoaded.Add([this](std::string url) { journal.push_back("loaded " + url); });
        TBBaseWebView::OnWebViewErrorReceived.Add(
            [this](int code, std::string) { journal.push_back("error " + std::to_string(code)); });
        TBBaseWebView::OnWebViewMessageReceived.Add([this](std::string, std::string path, std::map<std::string, std::string> args) {
            journal.push_back("message " + path + (args.count("token") ? " token " + args["token"] : ""));
        });
    }
    std::vector<std::string> journal;
};

TEST_F(TBBaseWebViewTest, OneWebViewAtATimeAndTheHomeCommandClosesItWithTheIdItOpenedWith) {
    EXPECT_EQ(TBBaseWebView::CurrentWebViewID(), -1);
    EXPECT_EQ(TBBaseWebView::CurrentWebPageUrl(), "");
    const int id = TBBaseWebView::OpenWebView(Url("/help"));
    ASSERT_NE(id, -1);
    EXPECT_EQ(TBBaseWebView::CurrentWebViewID(), id);
    EXPECT_EQ(TBBaseWebView::OpenWebView(Url("/more")), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "WebView is already in use. Close the current webview instance before starting a new one."));
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(TBBaseWebView::CurrentWebPageUrl(), Url("/help"));
    EXPECT_TRUE(TBBaseNativeAudioHelper::IsLocked()) << "the audio category stays ambient while a page shows";

    ASSERT_TRUE(Page()->ClickLink("Close"));
    Step();
    EXPECT_THAT(journal, ElementsAre("opened " + std::to_string(id), "loaded " + Url("/help"), "closed " + std::to_string(id)));
    EXPECT_EQ(TBBaseWebView::CurrentWebViewID(), -1);
    EXPECT_FALSE(TBBaseNativeAudioHelper::IsLocked());
    Step();
    EXPECT_EQ(engine::GameObject::Find(TBBaseWebView::OverlayResourcePath), nullptr) << "the overlay is gone";
    EXPECT_NE(TBBaseWebView::OpenWebView(Url("/more")), -1) << "a new one may open now";
}

TEST_F(TBBaseWebViewTest, TheFirstWebViewWaitsForTheUserAgentAndEveryOneSendsItWithTheAppSuffix) {
    TBBaseWebView::OpenWebView(Url("/help"));
    EXPECT_FALSE(Page()->IsLoading()) << "the first web view of the process waits for its user agent";
    EXPECT_FALSE(Core::TBBaseWebViewOverlay::HasNativeInfoForWebView());
    ASSERT_TRUE(WaitForPage());
    const std::string suffix = "/tobrik-com.tobrik.quillora-1.0.0";
    EXPECT_THAT(Core::TBBaseWebViewOverlay::CachedUserAgent(), ::testing::EndsWith(suffix));
    EXPECT_EQ(UserAgents().back(), Core::TBBaseWebViewOverlay::CachedUserAgent()) << "the site sees it";
    EXPECT_TRUE(log().Contains("Added \"/tobrik-com.tobrik.quillora\" to the web view's user agent: "));

    TBBaseWebView::CloseWebView(true);
    Step();
    TBBaseWebView::OpenWebView(Url("/more"));
    EXPECT_TRUE(Page()->IsLoading()) << "later ones load at once";
    ASSERT_TRUE(WaitForPage());
    EXPECT_THAT(UserAgents().back(), ::testing::EndsWith(suffix));
}

TEST_F(TBBaseWebViewTest, EveryLoadedPageGetsTheSessionDataAndThenTheAppNotifyEvent) {
    engine::Screen::SetSafeArea(engine::Rect(88.0f, 0.0f, 1744.5f, 1040.0f));
    TBBaseWebView::OpenWebView(Url("/help"));
    ASSERT_TRUE(WaitForPage());
    const std::string data = R"json({"SafeArea":"(x:88.00, y:0.00, width:1744.50, height:1040.00)","HasToolbar":true})json";
    EXPECT_EQ(Page()->SessionItem("data"), data);
    ASSERT_EQ(Page()->PageEvents().size(), 1u);
    EXPECT_EQ(Page()->PageEvents()[0].type, "AppNotify");
    EXPECT_EQ(Page()->PageEvents()[0].detail, "sessionStorage=dataUpdated");

    ASSERT_TRUE(Page()->ClickLink("More"));
    ASSERT_TRUE(WaitForPage());
    EXPECT_EQ(Page()->Page()->title, "More");
    EXPECT_EQ(Page()->PageEvents().size(), 1u) << "the new page hears it too";
    EXPECT_EQ(Page()->RunPageScript("JSON.parse(sessionStorage.getItem('data')).HasToolbar").value, "true");
}

TEST_F(TBBaseWebViewTest, TheToolbarAndLoadingTextsAreLocalisedUnlessConfigured) {
    TBBaseWebView::OpenWebView(Url("/help"));
    auto* indicator = Overlay()->_backgroundLoadingIndicator.get();
    ASSERT_TRUE(indicator->IsShowing());
    EXPECT_EQ(indicator->_loadingText->text(), "Loading");
    ASSERT_TRUE(WaitForPage());
    EXPECT_FALSE(indicator->IsShowing()) << "hidden once the first page starts";
    auto* toolbar = dynamic_cast<Core::TBBaseWebViewToolbarCustom*>(Overlay()->Toolbar());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->CurrentVisual()->_doneButtonText->text(), "Done");
    EXPECT_EQ(Overlay()->LoadingText(), "Loading...");
    TBBaseWebView::CloseWebView(false);
    Step();

    TBBaseWebViewConfig config;
    config.DoneButtonText = "Fertig";
    config.LoadingIndicatorText = "Lädt...";
    config.ShowToolbarNavigationButtons = false;
    TBBaseWebView::OpenCustomizedWebView(Url("/help"), &config);
    EXPECT_EQ(Overlay()->_backgroundLoadingIndicator->_loadingText->text(), "Lädt");
    ASSERT_TRUE(WaitForPage());
    toolbar = dynamic_cast<Core::TBBaseWebViewToolbarCustom*>(Overlay()->Toolbar());
    EXPECT_EQ(toolbar->CurrentVisual()->_doneButtonText->text(), "Fertig");
    EXPECT_FALSE(toolbar->CurrentVisual()->_backButton->gameObject()->activeSelf());
}

TEST_F(TBBaseWebViewTest, TheLoadingTextCyclesItsDotsEveryThirdOfASecondOfRealTime) {
    UINode node = engine::ui::UIBuilder::CreateCanvas("Canvas").Child("Indicator");
    auto* indicator = node.Add<Core::TBBaseWebViewBackgroundLoadingIndicator>();
    indicator->_loadingText = node.AddText("");
    indicator->Show("Loading...");
    EXPECT_EQ(indicator->_loadingText->text(), "Loading");
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        Step(Core::TBBaseWebViewBackgroundLoadingIndicator::TimeBetweenDots);
        texts.push_back(indicator->_loadingText->text());
    }
    EXPECT_THAT(texts, ElementsAre("Loading.", "Loading..", "Loading...", "Loading", "Loading.", "Loading.."));
    indicator->Hide();
    Step(1.0f);
    EXPECT_EQ(indicator->_loadingText->text(), "Loading..") << "stopped";
    EXPECT_FALSE(indicator->IsShowing());
}

// A platform web view that only notes what it is asked, as a real backend would receive it.
class RecordingWebView : public sdk::webview::WebView {
public:
    std::vector<std::string>* journal = nullptr;  // its backend's: the view goes with the overlay

    void Load(const std::string& address) override {
        _url = address;
        journal->push_back("load " + address);
    }
    void Reload() override { journal->push_back("reload"); }
    bool CanGoBack() const override { return false; }
    bool CanGoForward() const override { return false; }
    void GoBack() override { journal->push_back("back"); }
    void GoForward() override { journal->push_back("forward"); }
    const std::string& Url() const override { return _url; }
    std::string GetUserAgent() const override { return _userAgent; }
    void SetUserAgent(std::string userAgent) override { _userAgent = std::move(userAgent); }
    void EvaluateJavaScript(const std::string& script, std::function<void(sdk::webview::WebViewResultPayload)>) override {
        journal->push_back("evaluate " + script.substr(0, script.find('(')));
    }
    void AddJavaScript(const std::string& script, std::function<void(sdk::webview::WebViewResultPayload)>) override {
        journal->push_back("add " + script.substr(0, script.find('(')));
    }
    bool Show(bool, sdk::webview::WebViewTransitionEdge, float, std::function<void()>) override {
        journal->push_back("show");
        return true;
    }
    bool Hide(bool, sdk::webview::WebViewTransitionEdge, float, std::function<void()>) override {
        journal->push_back("hide");
        return true;
    }
    void SetReferenceRectTransform(engine::RectTransform*) override {}
    void UpdateFrame() override {}
    void SetBackgroundColor(const engine::Color&) override {}
    void SetCalloutEnabled(bool) override {}
    void SetBackButtonEnabled(bool enabled) override { journal->push_back(enabled ? "back key on" : "back key off"); }
    void SetShowSpinnerWhileLoading(bool) override {}
    void SetSpinnerText(std::string) override {}
    void SetAllowUserWindowResize(bool) override {}
    void SetBouncesEnabled(bool) override {}
    void SetTextZoom(int) override {}
    void SetContentInsetAdjustmentBehavior(sdk::webview::WebViewContentInsetAdjustmentBehavior) override {}
    void CleanCache() override { journal->push_back("clean cache"); }

private:
    std::string _url;
    std::string _userAgent = "RecordingView/1.0";
};

class RecordingWebViewBackend : public sdk::webview::WebViewBackend {
public:
    engine::Ref<RecordingWebView> view;
    std::vector<std::string> calls;
    int cookieClearings = 0;

    sdk::webview::WebView* AddWebView(engine::GameObject& host) override {
        auto* added = host.AddComponent<RecordingWebView>();
        added->journal = &calls;
        view = added;
        return added;
    }
    void ClearCookies() override { ++cookieClearings; }
    void SetWebContentsDebuggingEnabled(bool) override {}
};

TEST_F(TBBaseWebViewTest, AnInstalledWebViewBackendGetsEveryCallAndItsEventsReachTheApp) {
    auto backend = std::make_shared<RecordingWebViewBackend>();
    sdk::Backends::Install(backend);
    TBBaseWebViewConfig config;
    config.ClearCookiesBeforeShow = true;
    config.EnableAndroidBackButton = false;
    const int id = TBBaseWebView::OpenCustomizedWebView(Url("/help"), &config);
    RunFor(0.5f);
    ASSERT_NE(backend->view, nullptr);
    EXPECT_EQ(Page(), nullptr) << "no headless web view was made";
    EXPECT_EQ(backend->cookieClearings, 1);
    EXPECT_EQ(backend->view->GetUserAgent(), "RecordingView/1.0/tobrik-com.tobrik.quillora-1.0.0");
    EXPECT_THAT(backend->calls, ElementsAre("back key off", "show", "load " + Url("/help")));

    backend->calls.clear();
    backend->view->OnPageFinished.Invoke(200, Url("/help"));
    EXPECT_THAT(backend->calls, ElementsAre("evaluate sessionStorage.setItem"));
    backend->view->OnMessageReceived.Invoke(*sdk::webview::WebViewMessage::Parse("webview://home"));
    Step();
    EXPECT_THAT(backend->calls, ElementsAre("evaluate sessionStorage.setItem", "hide"));
    EXPECT_FALSE(backend->view) << "it went with the overlay";
    EXPECT_THAT(journal, ElementsAre("opened " + std::to_string(id), "loaded " + Url("/help"), "closed " + std::to_string(id)));
}

}  // namespace
}  // namespace TB::Base::WebView
