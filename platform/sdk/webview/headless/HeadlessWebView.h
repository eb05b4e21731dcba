#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventSystemHandlers.h"
#include "sdk/webview/WebView.h"
#include "sdk/webview/headless/WebPageDocument.h"
#include "sdk/webview/headless/WebPagePainter.h"
#include "sdk/webview/headless/WebPageScript.h"

namespace engine {
class Texture2D;
class WebRequest;
namespace ui {
class RawImage;
}
}

namespace sdk::webview {

// The web view backend without a platform view: a page host that loads addresses over the
// engine's web requests (real HTTP), keeps the back and forward history, a sessionStorage per
// origin and a cookie jar shared by every web view, reads each page's title, links and text, and
// runs its inline scripts and the app's scripts in the small script language of WebPageScript.
// On a UI object (a RectTransform) it shows the page as a browser draws it (WebPagePainter):
// taps follow links, drags and the wheel scroll.
// Its URL schemes are "webview" unless changed; its own user agent is known from its first frame
// on. Tests and tools act as a page or a person through the calls after the interface's.
// Main thread only.
class HeadlessWebView : public WebView,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IScrollHandler,
                        private WebPageHost {
public:
    static constexpr const char* BaseUserAgent =
        "Mozilla/5.0 (Linux; Android 12) AppleWebKit/537.36 (KHTML, like Gecko) PageHost/1.0 Mobile Safari/537.36";
    static constexpr int RequestTimeoutSeconds = 30;

    HeadlessWebView();
    ~HeadlessWebView() override;

    // WebView
    void Load(const std::string& address) override;
    void Reload() override;
    bool CanGoBack() const override { return _historyIndex > 0; }
    bool CanGoForward() const override { return _historyIndex + 1 < static_cast<int>(_history.size()); }
    void GoBack() override;
    void GoForward() override;
    const std::string& Url() const override { return _url; }
    std::string GetUserAgent() const override;
    void SetUserAgent(std::string userAgent) override { _userAgent = std::move(userAgent); }
    void EvaluateJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion = {}) override;
    void AddJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion = {}) override;
    bool Show(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
              std::function<void()> completion = {}) override;
    bool Hide(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None, float duration = 0.4f,
              std::function<void()> completion = {}) override;
    // Screen pixels.
    void SetReferenceRectTransform(engine::RectTransform* rect) override { _reference = rect; }
    void UpdateFrame() override;
    void SetBackgroundColor(const engine::Color& color) override { _options.backgroundColor = color; }
    void SetCalloutEnabled(bool enabled) override { _options.calloutEnabled = enabled; }
    void SetBackButtonEnabled(bool enabled) override { _options.backButtonEnabled = enabled; }
    void SetShowSpinnerWhileLoading(bool show) override { _options.showSpinnerWhileLoading = show; }
    void SetSpinnerText(std::string text) override { _options.spinnerText = std::move(text); }
    void SetAllowUserWindowResize(bool enabled) override { _options.windowUserResizeEnabled = enabled; }
    void SetBouncesEnabled(bool enabled) override { _options.bouncesEnabled = enabled; }
    void SetTextZoom(int percent) override { _options.textZoom = percent; }
    void SetContentInsetAdjustmentBehavior(WebViewContentInsetAdjustmentBehavior behavior) override {
        _options.contentInsetAdjustment = behavior;
    }
    void CleanCache() override { ++_cacheCleanings; }

    void Stop();
    bool IsLoading() const { return _request != nullptr; }
    bool IsShowing() const { return _showing; }
    const engine::Rect& Frame() const { return _frame; }
    int FrameUpdates() const { return _frameUpdates; }

    struct Options {
        engine::Color backgroundColor = engine::Color::white();
        bool calloutEnabled = true;
        bool backButtonEnabled = true;
        bool showSpinnerWhileLoading = false;
        std::string spinnerText;
        bool windowUserResizeEnabled = false;
        bool bouncesEnabled = false;
        int textZoom = 100;
        WebViewContentInsetAdjustmentBehavior contentInsetAdjustment = WebViewContentInsetAdjustmentBehavior::Automatic;
    };
    const Options& options() const { return _options; }
    // The spinner is on screen while a page loads, when it is wanted.
    bool IsSpinnerShowing() const { return _showing && _options.showSpinnerWhileLoading && IsLoading(); }

    void AddUrlScheme(const std::string& scheme);
    void RemoveUrlScheme(const std::string& scheme);
    bool HasUrlScheme(const std::string& scheme) const;

    // What every headless web view of the process shares.
    static void ClearCookies();
    static int CookieCount();
    static void SetWebContentsDebuggingEnabled(bool enabled);
    static bool WebContentsDebuggingEnabled();
    int CacheCleanings() const { return _cacheCleanings; }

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
    // A tap at a screen point (pixels from the bottom-left): follows the link drawn there; false
    // off the page or off a link.
    bool TapAt(const engine::Vector2& screenPoint);
    // Where the first link whose text or address is this is drawn (its centre, screen pixels);
    // none when it is not on screen.
    std::optional<engine::Vector2> LinkPosition(const std::string& textOrAddress);
    // Scrolls the page so that the first such link stands in the middle of the view, as a person
    // scrolls to a link before tapping it; false when the page has none.
    bool ScrollLinkIntoView(const std::string& textOrAddress);
    // The page as drawn, scrolled (CSS pixels from its top).
    const WebPagePainter& Painter() const { return _painter; }
    void ScrollPage(float cssDy);
    // The texture the page is drawn into, while it shows.
    const std::string& SurfaceTexture() const { return _textureName; }

    // UI events on the page's surface.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnScroll(engine::ui::PointerEventData& eventData) override;
    // The platform ended the page's content process.
    void TerminateContentProcess();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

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
    // Lays the page out at the frame's size and draws it into the surface when something changed.
    void PaintPage();
    void FetchPictures();
    void ReceivePictures();
    float DeviceScale() const;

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

    WebPagePainter _painter;
    bool _pageDirty = false;
    struct PictureRequest {
        std::string src;
        std::shared_ptr<engine::WebRequest> request;
    };
    std::vector<PictureRequest> _pictures;
    engine::Ref<engine::ui::RawImage> _surface;
    std::shared_ptr<engine::Texture2D> _texture;
    std::string _textureName;
};

}  // namespace sdk::webview
