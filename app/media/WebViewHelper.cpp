#include "app/media/WebViewHelper.h"

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/common/Timers/TimeScaleController.h"
#include "app/shell/QLDeepLinker.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

using Base::WebView::TBBaseWebView;

struct State {
    bool open = false;
    bool paused = false;
};

// A deep link closes the page first; the jump goes on once the page has gone.
void CloseForDeepLink() { TBBaseWebView::CloseWebView(true); }

const QLDeepLinker::Handler& DeepLinkHandler() {
    static const QLDeepLinker::Handler handler(&CloseForDeepLink);
    return handler;
}

State& Current() {
    static State state;
    return state;
}

void Finish();

void HandleClosed(int) { Finish(); }
void HandleInBrowser(std::string) { Finish(); }

const engine::Event<int>::Handler& ClosedHandler() {
    static const engine::Event<int>::Handler handler(&HandleClosed);
    return handler;
}
const engine::Event<std::string>::Handler& BrowserHandler() {
    static const engine::Event<std::string>::Handler handler(&HandleInBrowser);
    return handler;
}

void Listen(bool listen) {
    if (listen) {
        TBBaseWebView::OnWebViewClosed.Add(ClosedHandler());
        TBBaseWebView::OnURLOpenedInBrowser.Add(BrowserHandler());
    } else {
        TBBaseWebView::OnWebViewClosed.Remove(ClosedHandler());
        TBBaseWebView::OnURLOpenedInBrowser.Remove(BrowserHandler());
    }
}

void Finish() {
    auto& state = Current();
    if (!state.open) return;
    Listen(false);
    state.open = false;
    if (state.paused) Utils::TimeScaleController::ResetTempTimeScale();
    state.paused = false;
    QLDeepLinker::RemoveHandler(DeepLinkHandler());
    WebViewHelper::OnWebPageFlowFinished().Invoke();
}

const engine::StaticStateReset reset("TB::QL::WebViewHelper", [] {
    Current() = State{};
    WebViewHelper::OnWebPageFlowFinished().Clear();
});

}  // namespace

engine::Event<>& WebViewHelper::OnWebPageFlowFinished() {
    static engine::Event<> event;
    return event;
}

bool WebViewHelper::IsOpen() { return Current().open; }

int WebViewHelper::Open(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                        bool showToolbar, bool enablePageSafeArea) {
    Base::WebView::TBBaseWebViewConfig config;
    config.WebViewOrientation = orientation;
    config.ShowToolbar = showToolbar;
    config.EnableWebPageSafeArea = enablePageSafeArea;
    auto& state = Current();
    // A second open is refused by the web view while a page shows; the first flow stays.
    if (state.open) return TBBaseWebView::OpenCustomizedWebView(url, &config);
    state.open = true;
    Listen(true);
    QLDeepLinker::AddHandler(DeepLinkHandler());
    if (pauseGame) {
        Utils::TimeScaleController::SetTempTimeScale(0.0f);
        state.paused = true;
    }
    const int id = TBBaseWebView::OpenCustomizedWebView(url, &config);
    // Sent to the outside browser: the flow has already finished.
    if (id < 0 && state.open && !TBBaseWebView::Overlay()) Finish();
    return id;
}

}  // namespace TB::QL
