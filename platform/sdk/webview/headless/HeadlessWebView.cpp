/*
 * Turns addresses into pages, page messages or error events, driven by one Update per frame. Go
 * sorts an address and starts a web request; Update polls it and hands a completed one to Finish,
 * which moves the history, stores cookies, parses the document, loads the painter and runs the
 * page's scripts. PaintPage then redraws the texture if _pageDirty is set, and pictures arrive
 * through requests of their own. Events for the app are queued with Deliver and invoked at the end
 * of Update, so handlers do not run inside Go or Finish. Cookies and the debugging flag are shared
 * by the process; the rest belongs to one view.
 */
#include "sdk/webview/headless/HeadlessWebView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Split.h"
#include "engine/text/Uri.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"

namespace sdk::webview {
namespace {

// What every web view of the process shares, as the platform's web contents do.
struct Shared {
    std::map<std::string, std::map<std::string, std::string>> cookies;  // by host
    bool debugging = false;
};

// Both statics are built on the first call, so the reset callback is registered before anyone can
// change the shared state. The callback puts an empty Shared in place, dropping cookies and the
// debugging flag together.
Shared& State() {
    static Shared shared;
    static const engine::StaticStateReset reset("sdk::webview::HeadlessWebView", [] { shared = Shared{}; });
    return shared;
}

std::string SchemeOf(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    for (size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!allowed) return {};
    }
    return engine::Utf::ToLowerAscii(address.substr(0, colon));
}

// An address of a page (a link, a script's navigation) against the page it is on.
std::string Resolve(const std::string& base, const std::string& address) {
    // An address with its own scheme stands as it is, and so does any address while there is no
    // page to be relative to.
    if (!SchemeOf(address).empty() || base.empty()) return address;
    const auto page = engine::Uri::Parse(base);
    if (!page || !page->IsAbsoluteUri()) return address;
    const std::string root = page->Scheme() + "://" + page->Authority();
    if (address.starts_with("//")) return page->Scheme() + ":" + address;
    if (address.starts_with("/")) return root + address;
    if (address.starts_with("?")) return root + page->AbsolutePath() + address;
    if (address.starts_with("#") || address.empty()) return root + page->PathAndQuery() + address;
    const std::string& path = page->AbsolutePath();
    // Keeps the page's path up to and including its last slash: on /a/b.html, "c.html" becomes
    // /a/c.html.
    return root + path.substr(0, path.rfind('/') + 1) + address;
}

// Sorts a failed request by words in its error text, ignoring case. The first match wins, so a
// text that speaks of both resolving and "timed out" counts as Timeout. Text that matches nothing
// becomes Connect.
WebViewErrorCode ErrorCodeOf(const std::string& error) {
    const std::string text = engine::Utf::ToLowerAscii(error);
    if (text.find("timeout") != std::string::npos || text.find("timed out") != std::string::npos)
        return WebViewErrorCode::Timeout;
    if (text.find("resolve") != std::string::npos) return WebViewErrorCode::HostLookup;
    if (text.find("limit") != std::string::npos || text.find("too large") != std::string::npos ||
        text.find("larger") != std::string::npos)
        return WebViewErrorCode::TooLarge;
    return WebViewErrorCode::Connect;
}

// Set-Cookie values arrive joined with ", "; an Expires date holds a comma too, but only after a
// ";", so the first "name=value" of each piece is a cookie.
void KeepCookies(const std::string& host, const std::string& setCookie) {
    // Splitting at each comma also cuts an Expires date in two. "a=1; Expires=Wed, 21 Oct 2015
    // 07:28:00 GMT" yields "a=1; Expires=Wed", stored as a=1, and a date piece.
    for (const auto cookie : engine::Split(setCookie, ",")) {
        const std::string piece = engine::Utf::Trim(cookie);
        const std::string pair = piece.substr(0, piece.find(';'));
        const auto equals = pair.find('=');
        // The date piece has no '=' before its first ';' and is passed over here, as is a pair
        // with an empty name or a space in it. A name seen again for the same host replaces the
        // earlier value.
        if (equals != std::string::npos && equals > 0 && pair.find(' ') == std::string::npos)
            State().cookies[host][pair.substr(0, equals)] = pair.substr(equals + 1);
    }
}

}  // namespace

HeadlessWebView::HeadlessWebView() : _userAgent(BaseUserAgent) {}

// Requests are held by shared pointers, so each one still running is aborted rather than just let
// go.
HeadlessWebView::~HeadlessWebView() {
    if (_request) _request->Abort();
    for (auto& picture : _pictures) picture.request->Abort();
}

// Sets _started before the early return, so the user agent can be read with or without a UI
// object. Without a RectTransform, _surface stays null and PaintPage does nothing, while loading,
// scripts and events still work.
void HeadlessWebView::Start() {
    _started = true;
    // A platform view draws over the app; here the page is drawn into a texture on the UI
    // object the view was added to.
    if (!gameObject()->GetComponent<engine::RectTransform>()) return;
    // The instance id keeps the cache entries of several views apart. An empty name means that
    // nothing was registered, which OnDestroy relies on.
    _textureName = "WebViewPage/" + std::to_string(GetInstanceID());
    _texture = std::make_shared<engine::Texture2D>(1, 1);
    engine::TextureCache::Register(_textureName, _texture);
    _surface = gameObject()->AddComponent<engine::ui::RawImage>();
    _surface->SetTexture(_textureName);
    // Hidden until PaintPage finds the view showing with a page loaded.
    _surface->SetEnabled(false);
}

void HeadlessWebView::OnDestroy() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
}

// Pixels drawn per CSS pixel. A frame 1080 wide gives 1.6875, rounded to the half step 1.5; a text
// zoom of 200 makes that 3. The width's share stays within 1 to 3 and the zoom's within 25 to 400
// percent, so the result stays above zero even for an empty frame.
float HeadlessWebView::DeviceScale() const {
    // A page is written for a phone's width: on a wider screen it is drawn larger, in half steps,
    // as a tablet's pixel ratio draws it; the text zoom scales it further.
    const float ratio = std::clamp(std::round(_frame.width / 640.0f * 2.0f) / 2.0f, 1.0f, 3.0f);
    return ratio * static_cast<float>(std::clamp(_options.textZoom, 25, 400)) / 100.0f;
}

// Called each frame but draws only when needed. While hidden it returns before touching
// _pageDirty, so a change made then is drawn once the view shows. With a reference rect the frame
// is measured again each time, so the page follows a moving or resized rect.
void HeadlessWebView::PaintPage() {
    if (!_surface) return;
    const bool visible = _showing && _page != nullptr;
    if (_surface->enabled() != visible) _surface->SetEnabled(visible);
    if (!visible) return;
    if (_reference) UpdateFrame();
    const int width = static_cast<int>(std::lround(_frame.width));
    const int height = static_cast<int>(std::lround(_frame.height));
    // An empty frame leaves _pageDirty set, and the page is drawn when the frame gets a size.
    if (width <= 0 || height <= 0) return;
    const float scale = DeviceScale();
    if (width != _painter.viewportWidth() || height != _painter.viewportHeight() || scale != _painter.scale()) {
        _painter.SetViewport(width, height, scale);
        _pageDirty = true;
    }
    if (!_pageDirty) return;
    _pageDirty = false;
    const auto& bg = _options.backgroundColor;
    // A page without a background of its own is white, as a browser's canvas is.
    const auto channel = [&](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v * bg.a, 0.0f, 1.0f) * 255)); };
    // Packs red into the lowest byte and alpha into the highest, with the colours multiplied by
    // alpha first. Red 1, green 0.5, blue 0 at alpha 0.5 gives 0x80004080. An alpha of zero
    // selects opaque white instead.
    const std::uint32_t background = bg.a <= 0.0f ? 0xFFFFFFFFu
                                                   : channel(bg.r) | (channel(bg.g) << 8) | (channel(bg.b) << 16) |
                                                         (static_cast<std::uint32_t>(std::lround(std::clamp(bg.a, 0.0f, 1.0f) * 255)) << 24);
    _painter.Paint(*_texture, background);
    FetchPictures();
}

// Starts a request for each image the painter still wants, after a page is loaded into it and
// again after each paint. Relative sources are resolved against the base address that came with
// the image, not against _url.
void HeadlessWebView::FetchPictures() {
    for (auto& wanted : _painter.TakeWantedImages()) {
        const std::string address = Resolve(wanted.baseUrl, engine::Utf::Trim(wanted.src));
        const std::string scheme = SchemeOf(address);
        // Pictures come over the web like the page; other schemes are never fetched.
        if (scheme != "http" && scheme != "https") continue;
        auto request = engine::WebRequest::Get(address);
        request->SetTimeout(RequestTimeoutSeconds);
        if (!_userAgent.empty()) request->SetRequestHeader("User-Agent", _userAgent);
        request->Send();
        // Kept under the source as the page wrote it, since that is the name ReceivePictures gives
        // back to the painter.
        _pictures.push_back({wanted.src, std::move(request)});
    }
}

// Polls without waiting. Each completed request leaves the list whatever its outcome, but only a
// 200 reply reaches the painter and causes a redraw. The iterator moves on by erase's return
// value, because erase invalidates the old one.
void HeadlessWebView::ReceivePictures() {
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (!it->request->isDone()) {
            ++it;
            continue;
        }
        if (!it->request->isNetworkError() && it->request->responseCode() == 200) {
            const auto& bytes = it->request->data();
            _painter.SetImage(it->src, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            _pageDirty = true;
        }
        it = _pictures.erase(it);
    }
}

// Compares the position before and after, so a scroll that the painter does not carry out, such as
// one past an end, costs no redraw.
void HeadlessWebView::ScrollPage(float cssDy) {
    const float before = _painter.scrollY();
    _painter.ScrollBy(cssDy);
    if (_painter.scrollY() != before) _pageDirty = true;
}

bool HeadlessWebView::TapAt(const engine::Vector2& screenPoint) {
    if (!_page || !_frame.Contains(screenPoint)) return false;
    // Screen y grows upwards and the painter's y downwards from the top of the frame. With the
    // frame's top at 1000, a tap at y 900 is looked up at 100.
    const auto link = _painter.LinkAt(static_cast<int>(screenPoint.x - _frame.xMin()),
                                      static_cast<int>(_frame.yMax() - screenPoint.y));
    if (!link) return false;
    Go(*link, HistoryMove::Push, true);
    return true;
}

std::optional<engine::Vector2> HeadlessWebView::LinkPosition(const std::string& textOrAddress) {
    if (!_page) return std::nullopt;
    const auto box = _painter.LinkBox(textOrAddress);
    if (!box) return std::nullopt;
    // The reverse of TapAt's conversion, so the point given back can be tapped. With the frame's
    // top at 1000, a box at y 100 that is 20 high has its centre at 890.
    const engine::Vector2 centre(_frame.xMin() + static_cast<float>(box->x) + static_cast<float>(box->width) / 2,
                                 _frame.yMax() - static_cast<float>(box->y) - static_cast<float>(box->height) / 2);
    if (!_frame.Contains(centre)) return std::nullopt;
    return centre;
}

bool HeadlessWebView::ScrollLinkIntoView(const std::string& textOrAddress) {
    if (!_page) return false;
    const auto box = _painter.LinkBox(textOrAddress);
    if (!box || _painter.scale() <= 0) return false;
    // The distance from the view's middle to the link's middle, turned from drawn pixels into CSS
    // pixels. In a frame 800 high at scale 2, a box at y 1000 that is 40 high gives (1020 - 400) /
    // 2 = 310. A negative result scrolls up.
    const float middle = (static_cast<float>(box->y) + static_cast<float>(box->height) / 2 - _frame.height / 2) / _painter.scale();
    ScrollPage(middle);
    return true;
}

void HeadlessWebView::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // A click that ends a drag is not a tap, or scrolling with a finger on a link would follow it.
    if (!eventData.dragging) TapAt(eventData.position);
}

void HeadlessWebView::OnDrag(engine::ui::PointerEventData& eventData) {
    // The page follows the finger: pushing it up shows what lies below.
    ScrollPage(eventData.delta.y / _painter.scale());
}

// The sign is turned round: a positive wheel delta moves towards the top of the page.
void HeadlessWebView::OnScroll(engine::ui::PointerEventData& eventData) { ScrollPage(-eventData.scrollDelta.y * 40.0f); }

std::string HeadlessWebView::GetUserAgent() const { return _started ? _userAgent : std::string(); }

void HeadlessWebView::AddUrlScheme(const std::string& scheme) {
    if (!scheme.empty()) _schemes.insert(engine::Utf::ToLowerAscii(scheme));
}

void HeadlessWebView::RemoveUrlScheme(const std::string& scheme) { _schemes.erase(engine::Utf::ToLowerAscii(scheme)); }

bool HeadlessWebView::HasUrlScheme(const std::string& scheme) const {
    return _schemes.count(engine::Utf::ToLowerAscii(scheme)) != 0;
}

void HeadlessWebView::ClearCookies() { State().cookies.clear(); }

// Counts name and host pairs, so the same name under two hosts counts as two.
int HeadlessWebView::CookieCount() {
    int count = 0;
    for (const auto& [host, cookies] : State().cookies) count += static_cast<int>(cookies.size());
    return count;
}

void HeadlessWebView::SetWebContentsDebuggingEnabled(bool enabled) { State().debugging = enabled; }
bool HeadlessWebView::WebContentsDebuggingEnabled() { return State().debugging; }

void HeadlessWebView::Load(const std::string& address) { Go(address, HistoryMove::Push, false); }

// Asks again for the last page that finished loading, not for one still on its way; does nothing
// before the first page.
void HeadlessWebView::Reload() {
    if (!_url.empty()) Go(_url, HistoryMove::Stay, false);
}

// Drops the running request without an event. History and _url need no undoing, since Finish is
// what changes them.
void HeadlessWebView::Stop() {
    if (!_request) return;
    _request->Abort();
    _request.reset();
}

// Leaves _historyIndex alone; Finish moves it once the page has arrived. Two quick calls at index
// 2 both ask for entry 1 and end there, and a load that fails leaves the history where it was.
void HeadlessWebView::GoBack() {
    if (CanGoBack()) Go(_history[static_cast<size_t>(_historyIndex - 1)], HistoryMove::Back, false);
}

void HeadlessWebView::GoForward() {
    if (CanGoForward()) Go(_history[static_cast<size_t>(_historyIndex + 1)], HistoryMove::Forward, false);
}

void HeadlessWebView::Navigate(const std::string& address) { Go(address, HistoryMove::Push, true); }

// Every navigation comes through here. Registered schemes are tested first and become messages,
// then bad addresses and schemes other than http and https become error events. All of these
// return before Stop, so they leave the current page and a running load alone.
void HeadlessWebView::Go(const std::string& address, HistoryMove move, bool fromPage) {
    // The app names whole addresses; a page's links and scripts may name them relative to it.
    const std::string target = fromPage ? Resolve(_url, engine::Utf::Trim(address)) : engine::Utf::Trim(address);
    const std::string scheme = SchemeOf(target);
    if (!scheme.empty() && HasUrlScheme(scheme)) {
        std::string error;
        if (auto message = WebViewMessage::Parse(target, &error)) {
            Deliver([this, message = std::move(*message)] { OnMessageReceived.Invoke(message); });
        } else {
            engine::Debug::LogWarning("WebView: a page message was dropped: " + error);
        }
        return;
    }
    std::string error;
    const auto uri = engine::Uri::Parse(target, &error);
    if (!uri || !uri->IsAbsoluteUri()) {
        const std::string text = "not an address: " + engine::Utf::LogExcerpt(target) + (error.empty() ? "" : " (" + error + ")");
        Deliver([this, text] { OnPageErrorReceived.Invoke(static_cast<int>(WebViewErrorCode::BadUrl), text); });
        return;
    }
    if (scheme != "http" && scheme != "https") {
        const std::string text = "the web view does not load " + engine::Utf::LogExcerpt(scheme) + " addresses";
        Deliver([this, text] { OnPageErrorReceived.Invoke(static_cast<int>(WebViewErrorCode::UnsupportedScheme), text); });
        return;
    }
    // One page load runs at a time: a new one replaces the old one, together with its history
    // move.
    Stop();
    _requestedUrl = uri->AbsoluteUri();
    _requestMove = move;
    _request = engine::WebRequest::Get(_requestedUrl);
    _request->SetTimeout(RequestTimeoutSeconds);
    if (!_userAgent.empty()) _request->SetRequestHeader("User-Agent", _userAgent);
    if (const auto jar = State().cookies.find(uri->Host()); jar != State().cookies.end() && !jar->second.empty()) {
        std::string cookie;
        // Joins the host's cookies in name order as "a=1; b=2".
        for (const auto& [name, value] : jar->second) cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
        _request->SetRequestHeader("Cookie", cookie);
    }
    _request->Send();
    // The address is captured by value, because _requestedUrl may name a later request by the time
    // the event runs.
    Deliver([this, url = _requestedUrl] { OnPageStarted.Invoke(url); });
}

// Needs a request that is done; Update checks this. An HTTP error status such as 404 is not a
// failure here: its body is loaded as a page and the status goes to OnPageFinished.
void HeadlessWebView::Finish() {
    // Moving the pointer out empties _request, so IsLoading turns false, and a navigation started
    // by a page script below can put its own request there.
    const auto request = std::move(_request);
    // On failure the page shown, _url and the history stay as they were.
    if (request->isNetworkError()) {
        const int code = static_cast<int>(ErrorCodeOf(request->error()));
        const std::string text = request->error();
        Deliver([this, code, text] { OnPageErrorReceived.Invoke(code, text); });
        return;
    }
    const std::string url = request->effectiveUrl();
    switch (_requestMove) {
        case HistoryMove::Push:
            // A new page cuts off the forward entries. With A, B, C and the index at A, loading D
            // leaves A, D and index 1. On the first load the index is -1, so the list is cut to
            // nothing and the index becomes 0.
            _history.resize(static_cast<size_t>(_historyIndex + 1));
            _history.push_back(url);
            _historyIndex = static_cast<int>(_history.size()) - 1;
            break;
        case HistoryMove::Back: --_historyIndex; break;
        case HistoryMove::Forward: ++_historyIndex; break;
        case HistoryMove::Stay: break;
    }
    // The entry takes the address the request ended with, which may differ from the one stored
    // when going back, going forward or reloading.
    if (_historyIndex >= 0) _history[static_cast<size_t>(_historyIndex)] = url;
    // Set before the scripts run, as Location and relative navigations read it.
    _url = url;

    const auto uri = engine::Uri::Parse(url);
    if (uri) {
        if (const std::string setCookie = request->GetResponseHeader("Set-Cookie"); !setCookie.empty())
            KeepCookies(uri->Host(), setCookie);
    }
    auto page = std::make_unique<LoadedPage>();
    page->url = url;
    // Scheme and authority together are the key into _sessionStorage, so pages with the same
    // origin share their items.
    page->origin = uri ? uri->Scheme() + "://" + uri->Authority() : url;
    page->document = WebPageDocument::Parse(engine::Utf::Sanitize(request->text()));
    _painter.Load(request->text(), url);
    _pageDirty = true;
    FetchPictures();
    // The cast is made here because WebPageHost is a private base, which make_unique could not
    // convert to.
    page->script = std::make_unique<WebPageScript>(static_cast<WebPageHost&>(*this));
    // Has to be in place before the scripts run: the title, session and console calls they make
    // all go through _page.
    _page = std::move(page);
    // The page's own scripts run as it loads, before it reports loaded.
    for (const auto& script : std::vector<std::string>(_page->document.scripts)) {
        if (!_page || _page->url != url) break;  // a script navigated away meanwhile
        const auto result = _page->script->Run(script);
        if (!result.ok) ConsoleLog("Uncaught " + result.error);
    }
    const int status = static_cast<int>(request->responseCode());
    Deliver([this, status, url] { OnPageFinished.Invoke(status, url); });
}

void HeadlessWebView::EvaluateJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion) {
    RunScript(script, true, std::move(completion));
}

void HeadlessWebView::AddJavaScript(const std::string& script, std::function<void(WebViewResultPayload)> completion) {
    RunScript(script, false, std::move(completion));
}

// Runs the script at once; only the completion waits in the queue. Without a page the completion
// still comes, with NoPage. Identifier counts the runs of this view, starting from "1".
void HeadlessWebView::RunScript(const std::string& script, bool keepResult,
                        std::function<void(WebViewResultPayload)> completion) {
    WebViewResultPayload payload;
    payload.Identifier = std::to_string(++_scriptRuns);
    if (!_page) {
        payload.ResultCode = WebViewResultPayload::NoPage;
        payload.Data = "no page is loaded";
    } else {
        const auto result = _page->script->Run(script);
        payload.ResultCode = result.ok ? WebViewResultPayload::Success : WebViewResultPayload::ScriptError;
        // AddJavaScript passes keepResult as false and gets empty data on success, but an error's
        // message is passed on either way.
        payload.Data = result.ok ? (keepResult ? result.value : std::string()) : result.error;
        if (!result.ok) ConsoleLog("Uncaught " + result.error);
    }
    if (completion) Deliver([completion = std::move(completion), payload = std::move(payload)] { completion(payload); });
}

bool HeadlessWebView::Show(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion) {
    return ChangeVisibility(true, fade || edge != WebViewTransitionEdge::None, duration, std::move(completion));
}

bool HeadlessWebView::Hide(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion) {
    return ChangeVisibility(false, fade || edge != WebViewTransitionEdge::None, duration, std::move(completion));
}

// _showing changes at once, even when animated; the duration only delays the completion. Without
// animation, or with a duration of zero or less, the completion runs before this returns rather
// than through the queue.
bool HeadlessWebView::ChangeVisibility(bool show, bool animated, float duration, std::function<void()> completion) {
    _showing = show;
    if (!completion) return true;
    if (!animated || duration <= 0.0f) {
        completion();
        return true;
    }
    // The callback and the duration are parameters, not captures: parameters are kept with the
    // coroutine, while the lambda object is gone after this statement.
    StartCoroutine([](std::function<void()> done, float seconds) -> engine::Routine {
        co_await engine::WaitForSeconds(seconds);
        done();
    }(std::move(completion), duration));
    return true;
}

// Takes two opposite corners of the reference rect to screen pixels and sorts them with min and
// max, so a flipped rect still gives a proper frame. Without a reference the old frame stays,
// though the call is counted.
void HeadlessWebView::UpdateFrame() {
    ++_frameUpdates;
    const auto* rect = _reference.get();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    const auto* canvas = rect->GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const auto a = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const auto b = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    _frame = engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Items are looked up under the origin of the current page and outlive that page: another page of
// the same origin finds them again.
std::optional<std::string> HeadlessWebView::SessionItem(const std::string& key) const {
    if (!_page) return std::nullopt;
    const auto origin = _sessionStorage.find(_page->origin);
    if (origin == _sessionStorage.end()) return std::nullopt;
    const auto item = origin->second.find(key);
    if (item == origin->second.end()) return std::nullopt;
    return item->second;
}

std::vector<WebPageScript::DispatchedEvent> HeadlessWebView::PageEvents() const {
    return _page ? _page->script->DispatchedEvents() : std::vector<WebPageScript::DispatchedEvent>{};
}

// Gives the result straight back, without the completion, run number or console line of RunScript.
WebPageScript::Result HeadlessWebView::RunPageScript(const std::string& script) {
    if (!_page) return {false, {}, "no page is loaded"};
    return _page->script->Run(script);
}

// Searches the parsed document rather than the drawn page, so it also finds links that are
// scrolled out of view and works without a UI surface.
bool HeadlessWebView::ClickLink(const std::string& textOrAddress) {
    if (!_page) return false;
    for (const auto& link : _page->document.links) {
        if (link.text != textOrAddress && link.href != textOrAddress) continue;
        Go(link.href, HistoryMove::Push, true);
        return true;
    }
    return false;
}

// Drops the page and a running load but keeps _url, the history and the session items, so Reload
// can bring the page back.
void HeadlessWebView::TerminateContentProcess() {
    _page.reset();
    _painter.Load({}, {});
    _pictures.clear();
    _pageDirty = true;
    Stop();
    Deliver([this] { OnWebContentProcessTerminated.Invoke(); });
}

std::optional<std::string> HeadlessWebView::GetSessionItem(const std::string& key) { return std::as_const(*this).SessionItem(key); }

void HeadlessWebView::SetSessionItem(const std::string& key, std::string value) {
    if (_page) _sessionStorage[_page->origin][key] = std::move(value);
}

void HeadlessWebView::RemoveSessionItem(const std::string& key) {
    if (!_page) return;
    if (const auto origin = _sessionStorage.find(_page->origin); origin != _sessionStorage.end()) origin->second.erase(key);
}

void HeadlessWebView::ClearSession() {
    if (_page) _sessionStorage.erase(_page->origin);
}

void HeadlessWebView::SetTitle(std::string title) {
    if (_page) _page->document.title = std::move(title);
}

void HeadlessWebView::ConsoleLog(const std::string& line) {
    // Keeps the newest 256 lines by dropping the oldest, and shortens each with LogExcerpt.
    if (!_page) return;
    // A page cannot make the app keep an endless log.
    if (_page->console.size() >= 256) _page->console.erase(_page->console.begin());
    _page->console.push_back(engine::Utf::LogExcerpt(line, 512));
}

// Queued, so the script that asked to close ends before the app's handler is called.
void HeadlessWebView::Close() {
    Deliver([this] { AskToClose(); });
}

// The view hides only if OnShouldClose is set and returns true. Hiding keeps the page and its
// history.
void HeadlessWebView::AskToClose() {
    if (OnShouldClose && OnShouldClose()) ChangeVisibility(false, false, 0.0f, {});
}

// Finish comes first, so a page that has just arrived is painted in the same frame and its events
// go out below.
void HeadlessWebView::Update() {
    if (_request && _request->isDone()) Finish();
    ReceivePictures();
    PaintPage();
    if (_showing && _options.backButtonEnabled && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (CanGoBack()) {
            GoBack();
        } else {
            AskToClose();
        }
    }
    // Events a handler causes now are delivered next frame.
    auto events = std::exchange(_queue, {});
    for (auto& event : events) event();
}

}  // namespace sdk::webview
