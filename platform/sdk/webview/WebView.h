#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "sdk/webview/WebViewMessage.h"
#include "sdk/webview/WebViewResultPayload.h"

namespace engine {
class RectTransform;
}

namespace sdk::webview {

enum class WebViewTransitionEdge { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };
enum class WebViewContentInsetAdjustmentBehavior { Automatic = 0, ScrollableAxes = 1, Never = 2, Always = 3 };

// Codes of OnPageErrorReceived: no page could be had at all (an HTTP error status is a page,
// reported by OnPageFinished with its status).
enum class WebViewErrorCode {
    Unknown = -1,
    HostLookup = -2,
    Connect = -6,
    Timeout = -8,
    UnsupportedScheme = -10,
    BadUrl = -12,
    TooLarge = -14,
};

// The platform's embedded web view over one page area, as the framework's web view overlay
// drives it. A backend makes it (WebViewBackend::AddWebView, the backend chosen in
// sdk::Backends); callers hold only this interface.
//
// A navigation to one of its URL schemes (DefaultUrlScheme) is not loaded: it reaches the app
// as OnMessageReceived. Events and script completions are delivered on the main thread in the
// component's Update, a frame after what caused them, as a native view reports them. Main
// thread only.
class WebView : public engine::Behaviour {
public:
    static constexpr const char* DefaultUrlScheme = "webview";

    engine::Event<std::string> OnPageStarted;               // the address
    engine::Event<int, std::string> OnPageFinished;         // the HTTP status and the address
    engine::Event<int, std::string> OnPageErrorReceived;    // a WebViewErrorCode and what happened
    engine::Event<WebViewMessage> OnMessageReceived;
    engine::Event<> OnWebContentProcessTerminated;
    // Asked when the back key has no page to go back to, or a page calls window.close(); answering
    // true lets the web view close (it hides).
    std::function<bool()> OnShouldClose;

    // Navigation. An address that is no http(s) address and none of the URL schemes is an error.
    virtual void Load(const std::string& address) = 0;
    virtual void Reload() = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The page shown, where it came from after redirects; empty before the first.
    virtual const std::string& Url() const = 0;

    // Empty until the platform's view is ready (the component's first frame).
    virtual std::string GetUserAgent() const = 0;
    virtual void SetUserAgent(std::string userAgent) = 0;

    // Runs the script in the page shown; the completion gets its result a frame later.
    virtual void EvaluateJavaScript(const std::string& script,
                                    std::function<void(WebViewResultPayload)> completion = {}) = 0;
    // Adds the script's definitions to the page shown.
    virtual void AddJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion = {}) = 0;

    // With a fade or an edge the change takes `duration` seconds; the completion runs after it.
    virtual bool Show(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
                      std::function<void()> completion = {}) = 0;
    virtual bool Hide(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
                      std::function<void()> completion = {}) = 0;

    // The page follows this rectangle; UpdateFrame re-reads it.
    virtual void SetReferenceRectTransform(engine::RectTransform* rect) = 0;
    virtual void UpdateFrame() = 0;

    virtual void SetBackgroundColor(const engine::Color& color) = 0;
    virtual void SetCalloutEnabled(bool enabled) = 0;      // the long-press menu
    virtual void SetBackButtonEnabled(bool enabled) = 0;   // the device back key goes back, then asks to close
    virtual void SetShowSpinnerWhileLoading(bool show) = 0;
    virtual void SetSpinnerText(std::string text) = 0;
    virtual void SetAllowUserWindowResize(bool enabled) = 0;
    virtual void SetBouncesEnabled(bool enabled) = 0;
    virtual void SetTextZoom(int percent) = 0;
    virtual void SetContentInsetAdjustmentBehavior(WebViewContentInsetAdjustmentBehavior behavior) = 0;

    virtual void CleanCache() = 0;
};

}  // namespace sdk::webview
