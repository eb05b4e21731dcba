#include "app/media/WebViewHelper.h"

#include <algorithm>
#include <cctype>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/common/Timers/TimeScaleController.h"
#include "app/core/InputBlocker.h"
#include "app/core/QLLogger.h"
#include "app/media/QLChoosePictureForWebview.h"
#include "app/data/InstallationAudioBlocker.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/QLOrientationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

using Base::WebView::TBBaseWebView;

struct State {
    bool initialized = false;
    bool open = false;
    // The pause choice of the last Open; pages opened directly do not pause the game.
    bool pauseGame = false;
    bool paused = false;
    // Pages sent to the outside browser so far.
    int browserFlows = 0;
    // Scheme, host and port of the last page the app opened: pages there are the app's own.
    std::string ownOrigin;
    engine::Ref<WebViewHelper::WebPageInputBlocker> blocker;
};

State& Current() {
    static State state;
    return state;
}

const engine::StaticStateReset reset("TB::QL::WebViewHelper", [] {
    Current() = State{};
    WebViewHelper::OnWebPageFlowFinished().Clear();
});

void Log(const std::string& text) { QLLogger::Log(WebViewHelper::ClassName, text, QLLogger::Type::Log); }

// "scheme://host[:port]" of an address; empty when it has none.
std::string OriginOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return {};
    const size_t end = url.find_first_of("/?#", scheme + 3);
    std::string origin = url.substr(0, end);
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin.size() > scheme + 3 ? origin : std::string();
}

// A deep link closes the page first, turning the screen back; the jump goes on once it has gone.
void CloseForDeepLink() { TBBaseWebView::CloseWebView(true); }

const QLDeepLinker::Handler& DeepLinkHandler() {
    static const QLDeepLinker::Handler handler(&CloseForDeepLink);
    return handler;
}

WebViewHelper::WebPageInputBlocker* Blocker() {
    auto& state = Current();
    if (!state.blocker) {
        auto* go = engine::GameObject::Create(WebViewHelper::ClassName);
        engine::DontDestroyOnLoad(go);
        state.blocker = go->AddComponent<WebViewHelper::WebPageInputBlocker>();
    }
    return state.blocker.get();
}

void HoldTheApp(bool hold) {
    auto* blocker = Blocker();
    if (hold) {
        Core::InputBlocker::AddBlocker(blocker);
        Core::InputBlocker::AddKeyboardBlocker(blocker);
        InstallationAudioBlocker::Instance().AddBlocker(blocker);
    } else {
        Core::InputBlocker::RemoveBlocker(blocker);
        Core::InputBlocker::RemoveKeyboardBlocker(blocker);
        InstallationAudioBlocker::Instance().RemoveBlocker(blocker);
    }
}

// An app page asks for the screen to turn; once it has, the page is loaded again to fit.
void TurnForPage(OrientationDirection direction) {
    auto* controller = QLOrientationController::Instance();
    if (!controller) return;
    controller->ChangeOrientation(direction, [](bool turned) {
        if (turned) TBBaseWebView::ReloadCurrentPage();
    });
}

}  // namespace

engine::Event<>& WebViewHelper::OnWebPageFlowFinished() {
    static engine::Event<> event;
    return event;
}

void WebViewHelper::Initialize() {
    auto& state = Current();
    if (state.initialized) return;
    state.initialized = true;
    TBBaseWebView::OnWebViewOpened.Add(engine::Event<int>::Handler(&WebViewHelper::HandleOnWebViewOpened));
    TBBaseWebView::OnWebViewMessageReceived.Add(
        decltype(TBBaseWebView::OnWebViewMessageReceived)::Handler(&WebViewHelper::HandleOnWebViewMessageReceived));
    TBBaseWebView::OnWebViewClosed.Add(engine::Event<int>::Handler(&WebViewHelper::HandleOnWebViewClosed));
    TBBaseWebView::OnURLOpenedInBrowser.Add(engine::Event<std::string>::Handler(&WebViewHelper::HandleOnURLOpenedInBrowser));
}

bool WebViewHelper::IsInitialized() { return Current().initialized; }
bool WebViewHelper::IsOpen() { return Current().open; }

int WebViewHelper::Open(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                        bool showToolbar, bool enablePageSafeArea) {
    Initialize();
    Base::WebView::TBBaseWebViewConfig config;
    config.WebViewOrientation = orientation;
    config.ShowToolbar = showToolbar;
    config.EnableWebPageSafeArea = enablePageSafeArea;
    auto& state = Current();
    // A second open is refused by the web view while a page shows; the first page's choice stays.
    if (state.open) return TBBaseWebView::OpenCustomizedWebView(url, &config);
    state.pauseGame = pauseGame;
    state.ownOrigin = OriginOf(url);
    const int browserFlows = state.browserFlows;
    const int id = TBBaseWebView::OpenCustomizedWebView(url, &config);
    // Neither shown nor sent to the browser (the web view could not be made): the flow is over.
    if (id < 0 && !state.open && state.browserFlows == browserFlows) OnWebPageFlowFinished().Invoke();
    return id;
}

void WebViewHelper::HandleOnWebViewOpened(int) {
    auto& state = Current();
    Log(std::string("web view opened, pause game: ") + (state.pauseGame ? "True" : "False"));
    if (state.open) return;
    state.open = true;
    if (state.pauseGame) {
        Utils::TimeScaleController::SetTempTimeScale(0.0f);
        state.paused = true;
    }
    HoldTheApp(true);
    QLDeepLinker::AddHandler(DeepLinkHandler());
}

void WebViewHelper::HandleOnWebViewMessageReceived(std::string rawMessage, std::string path,
                                                   std::map<std::string, std::string>) {
    Log("web view message received: " + path);
    if (rawMessage.find("checkpermission?type=photo") != std::string::npos) {
        // A picture of the child goes only to a page the app opened, not to one a link led to.
        const std::string page = TBBaseWebView::CurrentWebPageUrl();
        const auto& own = Current().ownOrigin;
        if (Current().open && !own.empty() && OriginOf(page) == own) {
            Utils::QLChoosePictureForWebview::StartChoosePicture();
        } else {
            QLLogger::Log(ClassName, "a picture is only for the app's own pages, not for " + page, QLLogger::Type::Error);
        }
    }
    if (rawMessage.find("ScreenOrientation?type=Landscape") != std::string::npos) {
        TurnForPage(OrientationDirection::Landscape);
    } else if (rawMessage.find("ScreenOrientation?type=Portal") != std::string::npos) {
        TurnForPage(OrientationDirection::Portrait);
    }
}

void WebViewHelper::HandleOnWebViewClosed(int) {
    Log(std::string("web view closed, pause game: ") + (Current().pauseGame ? "True" : "False"));
    Finish();
}

void WebViewHelper::HandleOnURLOpenedInBrowser(std::string) {
    // Sent to the outside browser: no page shows, and the flow has finished.
    ++Current().browserFlows;
    OnWebPageFlowFinished().Invoke();
}

void WebViewHelper::Finish() {
    auto& state = Current();
    if (!state.open) return;
    state.open = false;
    if (state.paused) Utils::TimeScaleController::ResetTempTimeScale();
    state.paused = false;
    HoldTheApp(false);
    QLDeepLinker::RemoveHandler(DeepLinkHandler());
    OnWebPageFlowFinished().Invoke();
}

}  // namespace TB::QL
