#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "sdk/webview/WebPageDocument.h"
#include "sdk/webview/WebPageScript.h"
#include "sdk/webview/WebViewMessage.h"
#include "sdk/webview/WebViewResultPayload.h"

namespace engine {
class WebRequest;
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

// The embedded web view of the platform, headless: a page host that loads addresses over the
// engine's web requests (real HTTP), keeps the back and forward history, a sessionStorage per
// origin and a cookie jar, reads each page's title, links and text, and runs its inline scripts
// and the app's scripts in the small script language of WebPageScript. A navigation to one of its
// URL schemes ("webview" unless changed) is not loaded: it reaches the app as OnMessageReceived.
//
// Events and script completions are delivered in the component's Update, a frame after what
// caused them, as the native view reports them; its own user agent is known from its first frame
// on. Main thread only.
class WebView : public engine::Behaviour, private WebPageHost {
public:
    static constexpr const char* DefaultUrlScheme = "webview";
    static constexpr const char* BaseUserAgent =
        "Mozilla/5.0 (Linux; Android 12) AppleWebKit/537.36 (KHTML, like Gecko) PageHost/1.0 Mobile Safari/537.36";
    static constexpr int RequestTimeoutSeconds = 30;

    engine::Event<std::string> OnPageStarted;               // the address
    engine::Event<int, std::string> OnPageFinished;         // the HTTP status and the address
    engine::Event<int, std::string> OnPageErrorReceived;    // a WebViewErrorCode and what happened
    engine::Event<WebViewMessage> OnMessageReceived;
    engine::Event<> OnWebContentProcessTerminated;
    // Asked when the back key has no page to go back to, or a page calls window.close(); answering
    // true lets the web view close (it hides).
    std::function<bool()> OnShouldClose;

    WebView();
    ~WebView() override;

    // Navigation. An address that is no http(s) address and none of the URL schemes is an error.
    void Load(const std::string& address);
    void Reload();
    void Stop();
    bool CanGoBack() const { return _historyIndex > 0; }
    bool CanGoForward() const { return _historyIndex + 1 < static_cast<int>(_history.size()); }
    void GoBack();
    void GoForward();
    // The page shown, where it came from after redirects; empty before the first.
    const std::string& Url() const { return _url; }
    bool IsLoading() const { return _request != nullptr; }

    // Empty until the component has run its first frame.
    std::string GetUserAgent() const;
    void SetUserAgent(std::string userAgent) { _userAgent = std::move(userAgent); }

    // Runs the script in the page shown; the completion gets its result a frame later.
    void EvaluateJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion = {});
    // Adds the script's definitions to the page shown.
    void AddJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion = {});

    // With a fade or an edge the change takes `duration` seconds; the completion runs after it.
    bool Show(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
              std::function<void()> completion = {});
    bool Hide(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
              std::function<void()> completion = {});
    bool IsShowing() const { return _showing; }

    // The page follows this rectangle; UpdateFrame re-reads it (screen pixels).
    void SetReferenceRectTransform(engine::RectTransform* rect) { _reference = rect; }
    void UpdateFrame();
    const engine::Rect& Frame() const { return _frame; }
    int FrameUpdates() const { return _frameUpdates; }

    struct Options {
        engine::Color backgroundColor = engine::Color::white();
        bool calloutEnabled = true;      // the long-press menu
        bool backButtonEnabled = true;   // the device back key goes back, then asks to close
        bool showSpinnerWhileLoading = false;
        std::string spinnerText;
        bool windowUserResizeEnabled = false;
        bool bouncesEnabled = false;
        int textZoom = 100;
        WebViewContentInsetAdjustmentBehavior contentInsetAdjustment = WebViewContentInsetAdjustmentBehavior::Automatic;
    };
    const Options& options() const { return _options; }
    void SetBackgroundColor(const engine::Color& color) { _options.backgroundColor = color; }
    void SetCalloutEnabled(bool enabled) { _options.calloutEnabled = enabled; }
    void SetBackButtonEnabled(bool enabled) { _options.backButtonEnabled = enabled; }
    void SetShowSpinnerWhileLoading(bool show) { _options.showSpinnerWhileLoading = show; }
    void SetSpinnerText(std::string text) { _options.spinnerText = std::move(text); }
    void SetAllowUserWindowResize(bool enabled) { _options.windowUserResizeEnabled = enabled; }
    void SetBouncesEnabled(bool enabled) { _options.bouncesEnabled = enabled; }
    void SetTextZoom(int percent) { _options.textZoom = percent; }
    void SetContentInsetAdjustmentBehavior(WebViewContentInsetAdjustmentBehavior behavior) {
        _options.contentInsetAdjustment = behavior;
    }
    // The spinner is on screen while a page loads, when it is wanted.
    bool IsSpinnerShowing() const { return _showing && _options.showSpinnerWhileLoading && IsLoading(); }

    void AddUrlScheme(const std::string& scheme);
    void RemoveUrlScheme(const std::string& scheme);
    bool HasUrlScheme(const std::string& scheme) const;

    // The cookies of every web view.
    static void ClearCookies();
    static int CookieCount();
    void CleanCache() { ++_cacheCleanings; }
    int CacheCleanings() const { return _cacheCleanings; }
    static void SetWebContentsDebuggingEnabled(bool enabled);
    static bool WebContentsDebuggingEnabled();

    // The page as its own code sees it: for tests and tools that act as a page or a person does.
    const WebPageDocument* Page() const { return _page ? &_page->document : nullptr; }
    std::optional<std::string> SessionItem(const std::string& key) const;
    // Window events dispatched in the page shown.
    std::vector<WebPageScript::DispatchedEvent> PageEvents() const;
    std::vector<std::string> ConsoleLines() const { return _page ? _page->console : std::vector<std::string>{}; }
    // Runs a script as the page's own code, at once.
    WebPageScript::Result RunPageScript(const std::string& script);
    // A tap on the first link whose text or address is this; false when the page has none.
    bool ClickLink(const std::string& textOrAddress);
    // The platform ended the page's content process.
    void TerminateContentProcess();

protected:
    void Start() override { _started = true; }
    void Update() override;

private:
    enum class HistoryMove { Push, Back, Forward, Stay };
    struct LoadedPage {
        std::string url;
        std::string origin;
        WebPageDocument document;
        std::unique_ptr<WebPageScript> script;
        std::vector<std::string> console;
    };

    // WebPageHost
    std::optional<std::string> GetSessionItem(const std::string& key) override;
    void SetSessionItem(const std::string& key, std::string value) override;
    void RemoveSessionItem(const std::string& key) override;
    void ClearSession() override;
    std::string Location() override { return _url; }
    void Navigate(const std::string& address) override;
    std::string Title() override { return _page ? _page->document.title : std::string(); }
    void SetTitle(std::string title) override;
    void ConsoleLog(const std::string& line) override;
    void Close() override;

    void Go(const std::string& address, HistoryMove move, bool fromPage);
    void Finish();
    void RunScript(const std::string& script, bool keepResult, std::function<void(WebViewResultPayload)> completion);
    bool ChangeVisibility(bool show, bool animated, float duration, std::function<void()> completion);
    void Deliver(std::function<void()> event) { _queue.push_back(std::move(event)); }
    void AskToClose();

    std::string _userAgent;
    bool _started = false;
    std::set<std::string> _schemes{DefaultUrlScheme};
    Options _options;
    bool _showing = false;
    engine::Ref<engine::RectTransform> _reference;
    engine::Rect _frame;
    int _frameUpdates = 0;
    int _cacheCleanings = 0;

    std::string _url;
    std::unique_ptr<LoadedPage> _page;
    std::vector<std::string> _history;
    int _historyIndex = -1;
    std::shared_ptr<engine::WebRequest> _request;
    std::string _requestedUrl;
    HistoryMove _requestMove = HistoryMove::Push;
    std::map<std::string, std::map<std::string, std::string>> _sessionStorage;  // by origin
    std::vector<std::function<void()>> _queue;
    int _scriptRuns = 0;
};

}  // namespace sdk::webview
