/*
 * Keeps a static facade over one overlay object. Opening instantiates the overlay template,
 * subscribes to the overlay's events and starts the load; from then on calls are forwarded to the
 * overlay and its events are raised again through the static ones. Closing runs the other way:
 * CloseWebView only asks the overlay to close, and the overlay's finished event makes the facade
 * unsubscribe, destroy the object and forget it. Whether a web view counts as open is decided
 * solely by the stored overlay reference.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewHelperAndroid.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"

namespace TB::Base::WebView {
namespace {

using Core::TBBaseWebViewOverlay;

// The reference doubles as the "in use" flag: while it yields an overlay, a further open is
// refused and the other operations have a target.
struct FacadeState {
    engine::Ref<TBBaseWebViewOverlay> _webViewOverlay;
    std::unique_ptr<TBBaseWebViewConfig> defaultConfig;
};

FacadeState& State() {
    static FacadeState state;
    return state;
}

// Re-raising the overlay's events through the facade's static ones.
void RaisePageStarted(std::string url) { TBBaseWebView::OnWebViewPageStarted.Invoke(url); }
void RaisePageLoaded(std::string url) { TBBaseWebView::OnWebViewPageLoaded.Invoke(url); }
void RaiseError(int code, std::string text) { TBBaseWebView::OnWebViewErrorReceived.Invoke(code, text); }
void RaiseMessage(std::string raw, std::string path, std::map<std::string, std::string> args) {
    TBBaseWebView::OnWebViewMessageReceived.Invoke(raw, path, args);
}

}  // namespace

engine::Event<int> TBBaseWebView::OnWebViewOpened;
engine::Event<int> TBBaseWebView::OnWebViewClosed;
engine::Event<std::string> TBBaseWebView::OnWebViewPageStarted;
engine::Event<std::string> TBBaseWebView::OnWebViewPageLoaded;
engine::Event<std::string> TBBaseWebView::OnURLOpenedInBrowser;
engine::Event<int, std::string> TBBaseWebView::OnWebViewErrorReceived;
engine::Event<std::string, std::string, std::map<std::string, std::string>> TBBaseWebView::OnWebViewMessageReceived;

namespace {
// At load, so that subscribers of a test never reach the next one, used or not.
const engine::StaticStateReset reset("TB::Base::WebView::TBBaseWebView", [] {
    // Dropping the state also discards the default configuration, so changes made to it do not
    // outlive a reset.
    State() = FacadeState{};
    TBBaseWebView::OnWebViewOpened.Clear();
    TBBaseWebView::OnWebViewClosed.Clear();
    TBBaseWebView::OnWebViewPageStarted.Clear();
    TBBaseWebView::OnWebViewPageLoaded.Clear();
    TBBaseWebView::OnURLOpenedInBrowser.Clear();
    TBBaseWebView::OnWebViewErrorReceived.Clear();
    TBBaseWebView::OnWebViewMessageReceived.Clear();
});
}  // namespace

// Made on first use and handed out by reference: what a caller changes here applies to later opens
// that pass no configuration.
TBBaseWebViewConfig& TBBaseWebView::DefaultWebViewConfig() {
    auto& config = State().defaultConfig;
    if (!config) config = std::make_unique<TBBaseWebViewConfig>();
    return *config;
}

Core::TBBaseWebViewOverlay* TBBaseWebView::Overlay() { return State()._webViewOverlay.get(); }

int TBBaseWebView::OpenWebView(const std::string& url) { return OpenCustomizedWebView(url, nullptr); }

int TBBaseWebView::OpenCustomizedWebView(const std::string& url, const TBBaseWebViewConfig* config) {
    // Without web view support the page goes to the system browser. The answer is still -1, so a
    // caller tells this case from a failed open by OnURLOpenedInBrowser, not by the id.
    if (!TBBaseWebViewSupportChecker::IsWebViewSupported()) {
        engine::Application::OpenURL(url);
        OnURLOpenedInBrowser.Invoke(url);
        return -1;
    }
    if (Overlay()) {
        TBLogger::LogError(ClassName, "WebView is already in use. Close the current webview instance before starting a new one.");
        return -1;
    }
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(OverlayResourcePath);
    engine::GameObject* root = prefab ? prefab->Instantiate() : nullptr;
    auto* overlay = root ? root->GetComponentInChildren<TBBaseWebViewOverlay>(true) : nullptr;
    if (!overlay) {
        TBLogger::LogError(ClassName, std::string("The web view overlay template ") + OverlayResourcePath +
                                          " is missing; the page is not shown.");
        // An instance that lacks the overlay component is removed again, so a failed open leaves
        // no stray object in the scene.
        if (root) engine::Destroy(root);
        return -1;
    }
    // Stored and subscribed before Load, so that events raised while Load runs already reach the
    // facade's subscribers, and Overlay() answers inside their handlers.
    State()._webViewOverlay = overlay;
    Listen(*overlay, true);
    const int id = overlay->Load(url, config ? *config : DefaultWebViewConfig());
    // The id comes from Load, so this event can only follow it; a page event raised during Load is
    // seen before the opened one.
    OnWebViewOpened.Invoke(id);
    return id;
}

void TBBaseWebView::Listen(TBBaseWebViewOverlay& overlay, bool listen) {
    // One delegate each, made once: copies of one callable delegate are what removes it again.
    static const engine::Event<int>::Handler finished(&TBBaseWebView::HandleOnWebViewFinished);
    static const engine::Event<std::string>::Handler started(&RaisePageStarted);
    static const engine::Event<std::string>::Handler loaded(&RaisePageLoaded);
    static const engine::Event<int, std::string>::Handler error(&RaiseError);
    static const decltype(overlay.OnWebViewMessageReceived)::Handler message(&RaiseMessage);
    // The two branches must list the same events: one that is added but not removed would keep
    // calling the facade after it has let the overlay go.
    if (listen) {
        overlay.OnWebViewPageStarted.Add(started);
        overlay.OnWebViewPageLoaded.Add(loaded);
        overlay.OnWebViewErrorReceived.Add(error);
        overlay.OnWebViewFinished.Add(finished);
        overlay.OnWebViewMessageReceived.Add(message);
    } else {
        overlay.OnWebViewPageStarted.Remove(started);
        overlay.OnWebViewPageLoaded.Remove(loaded);
        overlay.OnWebViewErrorReceived.Remove(error);
        overlay.OnWebViewFinished.Remove(finished);
        overlay.OnWebViewMessageReceived.Remove(message);
    }
}

// The order matters. The handlers come off first, so nothing the overlay raises while it is torn
// down is passed on. The reference is cleared before OnWebViewClosed, so a subscriber may open the
// next web view from its handler without being refused as "already in use".
void TBBaseWebView::HandleOnWebViewFinished(int id) {
    if (auto* overlay = Overlay()) {
        Listen(*overlay, false);
        // The overlay component may sit on a child of the instantiated template, so the topmost
        // object is destroyed; destroying only its own object could leave the rest behind.
        engine::Destroy(overlay->gameObject()->transform()->root()->gameObject());
    }
    State()._webViewOverlay.reset();
    OnWebViewClosed.Invoke(id);
}

void TBBaseWebView::OpenPageInCurrentWebView(const std::string& url) {
    if (auto* overlay = Overlay()) {
        overlay->OpenPage(url);
    } else {
        // Opens with the default configuration and drops the id; a caller that needs it can read
        // CurrentWebViewID afterwards. Without web view support this ends in the browser.
        OpenWebView(url);
    }
}

void TBBaseWebView::ReloadCurrentPage() {
    if (auto* overlay = Overlay()) overlay->ReloadPage();
}

void TBBaseWebView::ShowToolbar() {
    if (auto* overlay = Overlay()) overlay->ShowToolbar();
}

void TBBaseWebView::ToggleAndroidLoadingIndicator(bool enabled) {
    // The helper is static and is not given the overlay, so this check is what ties the switch to
    // an open web view.
    if (Overlay()) TBBaseWebViewHelperAndroid::ToggleCustomAndroidLoading(enabled);
}

void TBBaseWebView::AddJavaScript(const std::string& script, std::function<void(TBBaseWebViewJavaScriptPayload)> callback) {
    // With no web view open the callback is dropped without being called, so callers must not wait
    // for it; the same holds for EvaluateJavaScript.
    if (auto* overlay = Overlay()) overlay->AddJavaScript(script, std::move(callback));
}

void TBBaseWebView::EvaluateJavaScript(const std::string& script,
                                       std::function<void(TBBaseWebViewJavaScriptPayload)> callback) {
    if (auto* overlay = Overlay()) overlay->EvaluateJavaScript(script, std::move(callback));
}

void TBBaseWebView::CloseWebView(bool revert) {
    auto* overlay = Overlay();
    // An overlay already being destroyed is left alone, so a late second call cannot change the
    // orientation choice of the first.
    if (!overlay || overlay->IsPendingDestroy()) return;
    // Must precede Close, which may act on the choice at once. The facade holds on to the overlay
    // until the finished event arrives, and refuses new opens until then.
    overlay->SetShouldRevertToOriginalOrientationOnClose(revert);
    overlay->Close();
}

int TBBaseWebView::CurrentWebViewID() {
    const auto* overlay = Overlay();
    return overlay ? overlay->CurrentWebViewID : -1;
}

std::string TBBaseWebView::CurrentWebPageUrl() {
    const auto* overlay = Overlay();
    return overlay ? overlay->CurrentWebPageUrl : std::string();
}

}  // namespace TB::Base::WebView
