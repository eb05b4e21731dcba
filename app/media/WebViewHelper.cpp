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
#include "app/shell/GameManager.h"
#include "app/shell/QLOrientationController.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/activities/MusicPlayer.h"
#include "app/utils/DelayInvoker.h"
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
    int currentViewId = -1;
    // The close handling waiting for its frame.
    engine::Coroutine delayCoroutine;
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

engine::Event<int>& WebViewHelper::OnWebPageFlowFinished() {
    static engine::Event<int> event;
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
    config.DoneButtonText = DoneButtonText;
    config.WebViewOrientation = GameManager::Platform().GetRotationType() == PlatformRotationType::Normal
                                    ? orientation
                                    : Base::WebView::WebViewOrientation::Landscape;
    config.LoadingIndicatorText = LoadingText;
    config.ToolbarColorConfig.emplace(WebViewToolbarTextColor, WebViewToolbarColor);
    config.ShowToolbar = showToolbar;
    config.EnableWebPageSafeArea = enablePageSafeArea;
    config.ClearCookiesBeforeShow = true;
    config.ClearCookiesAfterShow = true;
    auto& state = Current();
    // A second open is refused by the web view while a page shows; the first page's choice stays.
    if (state.open) return TBBaseWebView::OpenCustomizedWebView(url, &config);
    state.pauseGame = pauseGame;
    state.ownOrigin = OriginOf(url);
    const int browserFlows = state.browserFlows;
    const int id = TBBaseWebView::OpenCustomizedWebView(url, &config);
    if (id >= 0) state.currentViewId = id;
    // Neither shown nor sent to the browser (the web view could not be made): the flow is over.
    if (id < 0 && !state.open && state.browserFlows == browserFlows) OnWebPageFlowFinished().Invoke(id);
    return id;
}

void WebViewHelper::HandleOnWebViewOpened(int viewId) {
    auto& state = Current();
    Log(std::string("web view opened, pause game: ") + (state.pauseGame ? "True" : "False"));
    state.currentViewId = viewId;
    // Opened again before the last close handling ran: the page stays held.
    if (state.delayCoroutine) {
        DelayInvoker::Instance()->StopCoroutine(state.delayCoroutine);
        state.delayCoroutine = {};
    }
    if (state.open) return;
    state.open = true;
    Core::MusicPlayer::ToggleMusic(false);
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

void WebViewHelper::HandleOnWebViewClosed(int viewId) {
    auto& state = Current();
    Log(std::string("web view closed, pause game: ") + (state.pauseGame ? "True" : "False"));
    state.currentViewId = viewId;
    // Two closes in quick succession end the flow once, a frame after the last.
    auto* host = DelayInvoker::Instance();
    if (state.delayCoroutine) host->StopCoroutine(state.delayCoroutine);
    state.delayCoroutine = host->StartCoroutine([]() -> engine::Routine {
        co_await engine::NextFrame();
        Current().delayCoroutine = {};
        Finish();
    }());
}

void WebViewHelper::HandleOnURLOpenedInBrowser(std::string) {
    // Sent to the outside browser: no page shows, and the flow has finished.
    ++Current().browserFlows;
    OnWebPageFlowFinished().Invoke(Current().currentViewId);
}

void WebViewHelper::Finish() {
    auto& state = Current();
    if (!state.open) return;
    state.open = false;
    if (state.paused) Utils::TimeScaleController::ResetTempTimeScale();
    state.paused = false;
    Core::MusicPlayer::ToggleMusic(true);
    HoldTheApp(false);
    QLDeepLinker::RemoveHandler(DeepLinkHandler());
    OnWebPageFlowFinished().Invoke(state.currentViewId);
}

UrlData UrlHelper::GetUrlData(const std::string& url) const {
    UrlData data;
    const size_t question = url.find('?');
    data.Body = url.substr(0, question);
    if (question == std::string::npos) return data;
    size_t start = question + 1;
    while (start <= url.size()) {
        size_t end = url.find('&', start);
        if (end == std::string::npos) end = url.size();
        const std::string piece = url.substr(start, end - start);
        if (!piece.empty()) {
            const size_t equals = piece.find('=');
            const std::string key = piece.substr(0, equals);
            std::string value = equals == std::string::npos ? std::string() : piece.substr(equals + 1);
            value = value.substr(0, value.find('='));  // what follows a second "=" is dropped
            data.Params[key] = std::move(value);
        }
        start = end + 1;
    }
    return data;
}

bool UrlHelper::TryGetUrlData(std::string_view url, UrlData& data) const {
    data = {};
    UrlData read;
    const size_t question = url.find('?');
    read.Body = std::string(url.substr(0, question));
    if (question != std::string_view::npos) {
        std::string_view query = url.substr(question + 1);
        while (!query.empty()) {
            const size_t end = query.find('&');
            const std::string_view piece = query.substr(0, end);
            const size_t equals = piece.find('=');
            if (equals == std::string_view::npos) return false;
            if (!read.Params.emplace(std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))).second)
                return false;
            if (end == std::string_view::npos) break;
            query.remove_prefix(end + 1);
        }
    }
    data = std::move(read);
    return true;
}

}  // namespace TB::QL
