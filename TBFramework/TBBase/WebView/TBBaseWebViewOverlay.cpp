/*
 * Runs one web view over the app from opening to closing. Load applies the configuration, turns
 * the screen and leads to Open, by way of Prepare if the user agent is not known yet; Open shows
 * the view and loads the page. While it is open, web view events update the indicators, the
 * toolbar and the page's session storage, and are passed on to the overlay's own listeners. Close
 * undoes the setup, turns the screen back if asked to and then raises OnWebViewFinished. Callbacks
 * that may come late hold a Ref to the overlay and check it before use.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewBackgroundLoadingIndicator.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewHelperAndroid.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOrientationHelper.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustom.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"
#include "TBFramework/common/Layout/TBSafeAreaScaler.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "sdk/Backends.h"
#include "sdk/webview/WebViewBackend.h"

namespace TB::Base::WebView::Core {
namespace {

using sdk::webview::WebView;
using sdk::webview::WebViewTransitionEdge;

constexpr const char* ModuleKey = "TBBase";
constexpr float TransitionDuration = 0.4f;

// Shared by the overlays of the process: the first one to learn the user agent stores it here, and
// later ones open without waiting.
struct NativeInfo {
    bool HasNativeInfoForWebView = false;
    std::string CachedUserAgent;
};

NativeInfo& Native() {
    static NativeInfo info;
    static const engine::StaticStateReset reset("TB::Base::WebView::Core::TBBaseWebViewOverlay", [] { info = NativeInfo{}; });
    return info;
}

bool IsIOS() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

std::string Localized(const char* english) {
    return TBBaseLanguageManager::Instance().GetModuleLocalizedText(ModuleKey, english);
}

// The text goes into a single-quoted script string; it must stay one.
std::string ScriptStringContent(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Backslashes are escaped as well as quotes, because the script parser would otherwise
        // consume those the JSON needs. The text it's becomes it\'s, and a JSON \" becomes \\".
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out;
}

TBBaseWebViewJavaScriptPayload Payload(const sdk::webview::WebViewResultPayload& result) {
    return {result.Identifier, result.Data, result.ResultCode};
}

}  // namespace

bool TBBaseWebViewOverlay::HasNativeInfoForWebView() { return Native().HasNativeInfoForWebView; }
const std::string& TBBaseWebViewOverlay::CachedUserAgent() { return Native().CachedUserAgent; }

TBBaseWebViewOverlay::TBBaseWebViewOverlay() = default;
// Defined here, where the types held by unique_ptr are complete, as their deletion requires.
TBBaseWebViewOverlay::~TBBaseWebViewOverlay() = default;

int TBBaseWebViewOverlay::Load(const std::string& address, const TBBaseWebViewConfig& configuration) {
    ListenToWebView(true);
    if (_webViewRect) _webViewRect->OnWebViewRectUpdated.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnWebViewRectUpdated));

    // This ID is returned to the caller and sent again with OnWebViewFinished, so a listener can
    // match the two.
    CurrentWebViewID = GetInstanceID();
    CurrentWebPageUrl = address;
    _config = configuration;
    _trustedHosts = TBBaseWebViewSettings::Load().trustedHosts;
    // Captures the orientation before the turn for the page below. Created any later, the helper
    // would take the turned screen as the one to go back to.
    _webviewOrientationHelper = std::make_unique<TBBaseWebViewOrientationHelper>(engine::Screen::orientation());
    engine::DontDestroyOnLoad(gameObject());

    if (_config.ClearCookiesBeforeShow && !IsIOS()) sdk::Backends::WebView()->ClearCookies();
    // The cache is not cleaned here but in HandleOnPageStarted, when the first page starts.
    _isInitialCacheClearingPending = _config.CleanCacheBeforeShow;
    if (_webView) {
        _webView->SetBackgroundColor(engine::Color::clear());
        _webView->SetCalloutEnabled(_config.LongPressContextMenuEnabled);
        _webView->SetBackButtonEnabled(_config.EnableAndroidBackButton);
    }
    if (_background) _background->SetColor(_config.SafeAreaBorderColor);
    if (_safeAreaScaler) _safeAreaScaler->ForceUpdate();
    if (_webViewRect) _webViewRect->ToggleWebPageSafeArea(_config.EnableWebPageSafeArea);

    // A blank configured text falls back to the localized default. The same text goes to the
    // background indicator, the native indicator and the web view's spinner.
    _loadingText = engine::Utf::IsBlank(_config.LoadingIndicatorText) ? Localized(LoadingTextEnglishValue)
                                                                       : _config.LoadingIndicatorText;
    if (_backgroundLoadingIndicator) _backgroundLoadingIndicator->Show(_loadingText);
    const bool nativeIndicator = IsAndroid() && _config.CustomAndroidLoadingIndicator;
    if (nativeIndicator) {
        // The text is set before the switch, because switching on may show the indicator at once
        // and showing sends the stored text.
        TBBaseWebViewHelperAndroid::SetLoadingIndicatorText(_loadingText);
        TBBaseWebViewHelperAndroid::ToggleCustomAndroidLoading(true);
    }
    if (_webView) {
        // The native indicator replaces the spinner: with both options set on Android the spinner
        // stays off, while on another platform ShowLoadingIndicator alone decides.
        _webView->SetShowSpinnerWhileLoading(!nativeIndicator && _config.ShowLoadingIndicator);
        _webView->SetAllowUserWindowResize(true);
        _webView->SetBouncesEnabled(true);
        _webView->SetSpinnerText(_loadingText);
        _webView->SetTextZoom(100);
        _webView->SetContentInsetAdjustmentBehavior(sdk::webview::WebViewContentInsetAdjustmentBehavior::Never);
    }

    const engine::Ref<TBBaseWebViewOverlay> self(this);
    _webviewOrientationHelper->OrientAppForWebView(address, _config, [self] {
        // The turn may finish after the overlay has been closed or destroyed, and opening then
        // would bring back a view that Close has hidden.
        if (!self || self->_isPendingDestroy) return;
        if (HasNativeInfoForWebView()) {
            self->Open();
        } else {
            self->_webviewPreparationTask = std::make_shared<TBBaseTask>(self->Prepare());
        }
    });
    return CurrentWebViewID;
}

// Checks once per frame until the web view reports a user agent, then caches it with the app's
// suffix and opens. For an agent "UA", identifier "app.id" and version "1.2" the result is
// "UA/tobrik-app.id-1.2". Once the flag is set, later overlays skip this step, so the suffix is
// not added again.
engine::Routine TBBaseWebViewOverlay::Prepare() {
    // The task is stopped before this overlay goes, so `this` holds while it runs.
    while (!_webView || engine::Utf::IsBlank(_webView->GetUserAgent())) co_await engine::NextFrame();
    auto& native = Native();
    native.CachedUserAgent =
        _webView->GetUserAgent() + "/tobrik-" + engine::Application::identifier() + "-" + engine::Application::version();
    native.HasNativeInfoForWebView = true;
    Open();
}

// Expects the turn to be over and the user agent to be cached. The agent is set before the page
// loads so that the first request already carries it.
void TBBaseWebViewOverlay::Open() {
    AndroidSafeAreaSetup();
    if (_config.ShowToolbar) ShowToolbar();
    if (_webView) {
        _webView->SetUserAgent(CachedUserAgent());
        TBLogger::Log(ClassName, "Added \"/tobrik-" + engine::Application::identifier() +
                                     "\" to the web view's user agent: " + CachedUserAgent());
    }
    // Listening starts after the turn made by Load, so events raised before this point do not make
    // the handlers hide and show the view.
    ListenToOrientation(true);
    if (_webView) _webView->Show(false, WebViewTransitionEdge::None, TransitionDuration);
    LayoutPass();
    // Loads the stored address, not the one given to Load, because OpenPage may have replaced it
    // while Prepare was waiting.
    if (_webView) _webView->Load(CurrentWebPageUrl);
    TBBaseNativeAudioHelper::SetAudioCategoryAmbient();
    TBBaseNativeAudioHelper::ToggleAudioCategoryLock(true);
}

// Before the user agent is known the address is only stored, and Open loads it later. That way no
// page is requested with the plain agent.
void TBBaseWebViewOverlay::OpenPage(const std::string& address) {
    if (HasNativeInfoForWebView() && _webView) {
        _webView->Load(address);
    } else {
        CurrentWebPageUrl = address;
    }
}

void TBBaseWebViewOverlay::ReloadPage() {
    if (HasNativeInfoForWebView() && _webView) _webView->Reload();
}

// Without a web view the script is dropped and the callback is not called; EvaluateJavaScript
// behaves the same way. An empty callback is allowed.
void TBBaseWebViewOverlay::AddJavaScript(const std::string& script,
                                         std::function<void(TBBaseWebViewJavaScriptPayload)> callback) {
    if (!_webView) return;
    _webView->AddJavaScript(script, [callback = std::move(callback)](sdk::webview::WebViewResultPayload result) {
        if (callback) callback(Payload(result));
    });
}

void TBBaseWebViewOverlay::EvaluateJavaScript(const std::string& script,
                                              std::function<void(TBBaseWebViewJavaScriptPayload)> callback) {
    if (!_webView) return;
    _webView->EvaluateJavaScript(script, [callback = std::move(callback)](sdk::webview::WebViewResultPayload result) {
        if (callback) callback(Payload(result));
    });
}

// Builds the toolbar on the first call and just shows it on later ones, so texts, colours and
// buttons are taken from the configuration once.
void TBBaseWebViewOverlay::ShowToolbar() {
    if (!_toolbar) {
        // The toolbar gets raw pointers to the web view and its rect, which this overlay must keep
        // alive for as long as the toolbar exists.
        auto toolbar = std::make_unique<TBBaseWebViewToolbarCustom>(_webView.get(), _webViewRect.get());
        const engine::Ref<TBBaseWebViewOverlay> self(this);
        toolbar->Setup(_portraitToolbarVisual.get(), _landscapeToolbarVisual.get(), [self] {
            if (self) self->Close();
        });
        _toolbar = std::move(toolbar);
        _hasToolbar = true;
        if (_webViewRect) _webViewRect->SetToolbar(_toolbar.get());
        _toolbar->SetDoneButtonText(engine::Utf::IsBlank(_config.DoneButtonText) ? Localized(DoneTextEnglishValue)
                                                                                   : _config.DoneButtonText);
        if (_config.ToolbarColorConfig) _toolbar->SetToolbarColors(*_config.ToolbarColorConfig);
        _toolbar->ShowNavigationButtons(_config.ShowToolbarNavigationButtons);
        if (_config.DisableToolbarForwardButton) _toolbar->DisableForwardNavigationButtons();
    }
    _toolbar->Show();
}

// Replaces the page safe-area setting made in Load with one that depends on the orientation. With
// EnableWebPageSafeArea off and ShowToolbar on, portrait gives true and landscape false. It must
// run again after a turn, as HandleOnScreenOrientationChanged does.
void TBBaseWebViewOverlay::AndroidSafeAreaSetup() {
    if (!IsAndroid()) return;
    const auto orientation = engine::Screen::orientation();
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    if (portrait) {
        if (_safeAreaScaler) _safeAreaScaler->EnableSafeAreaForAndroid();
        if (_webViewRect) _webViewRect->ToggleWebPageSafeArea(_config.EnableWebPageSafeArea || _config.ShowToolbar);
    } else {
        if (_safeAreaScaler) _safeAreaScaler->DisableSafeAreaForAndroid();
        if (_webViewRect) _webViewRect->ToggleWebPageSafeArea(false);
    }
    LayoutPass();
}

void TBBaseWebViewOverlay::LayoutPass() {
    if (_webViewRect) _webViewRect->RecalculateWebViewRectSize();
}

// May be called repeatedly, by the toolbar, a page message or the web view itself: the first call
// does the work and the others return true at once.
bool TBBaseWebViewOverlay::Close() {
    if (_isPendingDestroy) return true;
    // Set before anything else, so that a nested call, a late turn completion or the per-frame
    // updates already see the overlay as closing.
    _isPendingDestroy = true;
    if (_webviewPreparationTask) {
        // Stopped so that Prepare cannot open the view after it has been closed.
        _webviewPreparationTask->Stop();
        _webviewPreparationTask.reset();
    }
    if (_toolbar) _toolbar->Hide();
    if (_backgroundLoadingIndicator) _backgroundLoadingIndicator->Hide();
    if (_webView) _webView->Hide(false, WebViewTransitionEdge::None, TransitionDuration);
    ListenToWebView(false);
    ListenToOrientation(false);
    // The page handlers were just removed, so no finish event will clear the loading flag. It is
    // shared by all overlays, and left set it would make the next one show the indicator too
    // early.
    TBBaseWebViewHelperAndroid::SetPageLoadingState(false);

    const engine::Ref<TBBaseWebViewOverlay> self(this);
    // Runs at once or after the turn back, so it checks the Ref. The cleaning calls are made
    // before listeners hear that the web view has finished.
    auto finish = [self] {
        if (!self) return;
        self->ApplyPostShowOptions();
        self->OnWebViewFinished.Invoke(self->CurrentWebViewID);
    };
    // Closing an overlay that was not loaded finds no orientation helper and finishes directly.
    if (_shouldRevertToOriginalOrientationOnClose && _webviewOrientationHelper) {
        _webviewOrientationHelper->Close(finish);
    } else {
        finish();
    }
    // The reverse of Open, which sets the category first and then locks it: here the lock goes
    // first and the category changes after it.
    TBBaseNativeAudioHelper::ToggleAudioCategoryLock(false);
    TBBaseNativeAudioHelper::SetAudioCategoryPlayback();
    return true;
}

void TBBaseWebViewOverlay::ApplyPostShowOptions() {
    // Cookies are cleared through the backend and need no web view, unlike the cache, which is
    // cleaned through the view.
    if (_config.ClearCookiesAfterShow && !IsIOS()) sdk::Backends::WebView()->ClearCookies();
    if (_config.CleanCacheAfterShow && _webView) _webView->CleanCache();
}

void TBBaseWebViewOverlay::ListenToWebView(bool listen) {
    // A repeated call with the same value does nothing, so the handlers are not added twice. A
    // handler added below needs its matching Remove in the other branch.
    if (!_webView || listen == _listeningToWebView) return;
    _listeningToWebView = listen;
    auto& view = *_webView;
    if (listen) {
        view.OnPageStarted.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageStarted));
        view.OnPageFinished.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageFinished));
        view.OnPageErrorReceived.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageErrorReceived));
        view.OnWebContentProcessTerminated.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnWebContentProcessTerminated));
        view.OnMessageReceived.Add(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnMessageReceived));
        const engine::Ref<TBBaseWebViewOverlay> self(this);
        // A single slot, not a list of listeners. The view's request to close runs the full Close,
        // and an overlay that is already gone answers true.
        view.OnShouldClose = [self] { return self ? self->Close() : true; };
    } else {
        view.OnPageStarted.Remove(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageStarted));
        view.OnPageFinished.Remove(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageFinished));
        view.OnPageErrorReceived.Remove(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnPageErrorReceived));
        view.OnWebContentProcessTerminated.Remove(
            engine::Bind(this, &TBBaseWebViewOverlay::HandleOnWebContentProcessTerminated));
        view.OnMessageReceived.Remove(engine::Bind(this, &TBBaseWebViewOverlay::HandleOnMessageReceived));
        view.OnShouldClose = nullptr;
    }
}

void TBBaseWebViewOverlay::ListenToOrientation(bool listen) {
    if (listen == _listeningToOrientation) return;
    // When stopping, the controller may no longer exist, so Current() is used and checked for
    // null. The flag is updated before that check, so the overlay counts as not listening either
    // way.
    auto* controller = listen ? &TBBaseOrientationController::Instance() : TBBaseOrientationController::Current();
    _listeningToOrientation = listen;
    if (!controller) return;
    const auto willChange = engine::Bind(this, &TBBaseWebViewOverlay::HandleOnScreenOrientationWillChange);
    const auto changed = engine::Bind(this, &TBBaseWebViewOverlay::HandleOnScreenOrientationChanged);
    if (listen) {
        controller->OnScreenOrientationWillChange.Add(willChange);
        controller->OnScreenOrientationChanged.Add(changed);
    } else {
        controller->OnScreenOrientationWillChange.Remove(willChange);
        controller->OnScreenOrientationChanged.Remove(changed);
    }
}

void TBBaseWebViewOverlay::HandleOnPageStarted(std::string url) {
    TBLogger::Log(ClassName, "OnPageStarted - url: " + TBBaseWebViewLogText::Address(url));
    CurrentWebPageUrl = url;
    // The configured cleaning happens once, at the first page start after Load; later pages keep
    // their cache.
    if (_isInitialCacheClearingPending) {
        if (_webView) _webView->CleanCache();
        _isInitialCacheClearingPending = false;
    }
    OnWebViewPageStarted.Invoke(url);
    TBBaseWebViewHelperAndroid::SetPageLoadingState(true);
    if (_backgroundLoadingIndicator) _backgroundLoadingIndicator->Hide();
    LayoutPass();
}

void TBBaseWebViewOverlay::HandleOnPageFinished(int statusCode, std::string url) {
    TBLogger::Log(ClassName, engine::Format("OnPageFinished - status code: {0} for url: {1}", statusCode,
                                            TBBaseWebViewLogText::Address(url)));
    OnWebViewPageLoaded.Invoke(url);
    TBBaseWebViewHelperAndroid::SetPageLoadingState(false);

    const engine::Rect safeArea = engine::Screen::safeArea();
    _webViewSessionStorageData.SafeArea = engine::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safeArea.x,
                                                         safeArea.y, safeArea.width, safeArea.height);
    // Reports the toolbar as it is now, so a page that hid it by message before finishing is given
    // false.
    _webViewSessionStorageData.HasToolbar = _config.ShowToolbar && _toolbar && _toolbar->IsShowing();
    std::string script = ExecuteSessionStorageJsFunction;
    const std::string tag = SessionStorageJsonDataTag;
    // The script constant must contain the tag: if find returned npos, replace would throw
    // std::out_of_range.
    script.replace(script.find(tag), tag.size(), ScriptStringContent(engine::Json::ToJson(_webViewSessionStorageData)));
    if (_webView) {
        const engine::Ref<TBBaseWebViewOverlay> self(this);
        // Three steps, each started from the previous one's callback: store the data, add the
        // update function, call it. Started side by side, the function could run before the data
        // or before it was defined. The Ref and the web view are checked again at each step,
        // because the overlay may go in between.
        _webView->EvaluateJavaScript(script, [self](sdk::webview::WebViewResultPayload) {
            if (!self || !self->_webView) return;
            self->_webView->AddJavaScript(AddSessionStorageUpdatedJsFunction, [self](sdk::webview::WebViewResultPayload) {
                if (self && self->_webView) self->_webView->EvaluateJavaScript(ExecuteSessionStorageUpdatedJsFunction);
            });
        });
    }
    LayoutPass();
}

void TBBaseWebViewOverlay::HandleOnPageErrorReceived(int errorCode, std::string errorMessage) {
    TBLogger::Log(ClassName, engine::Format("OnPageErrorReceived - status code: {0} for url: {1}", errorCode,
                                            TBBaseWebViewLogText::Address(errorMessage)));
    // Listeners get the text unchanged; masking applies to the log line. An error also ends the
    // loading state, as a finished page does.
    OnWebViewErrorReceived.Invoke(errorCode, errorMessage);
    TBBaseWebViewHelperAndroid::SetPageLoadingState(false);
}

void TBBaseWebViewOverlay::HandleOnWebContentProcessTerminated() {
    TBLogger::LogError(ClassName, "OnWebContentProcessTerminated - Unloading Unused Assets & Forcing Garbage Collection.");
    if (_webView) _webView->Reload();
}

void TBBaseWebViewOverlay::HandleOnMessageReceived(sdk::webview::WebViewMessage message) {
    TBLogger::Log(ClassName, "OnMessageReceived - " + TBBaseWebViewLogText::Message(message.RawMessage));
    // The check uses the page the view shows now, against the host list copied in Load, so a
    // changed setting takes effect with the next Load. A refused message neither runs a command
    // nor reaches the listeners.
    const std::string page = _webView ? _webView->Url() : std::string();
    if (!TBBaseWebViewSettings::IsTrustedPage(page, _trustedHosts)) {
        TBLogger::LogWarning(ClassName, "Refused a message from a page whose host is not trusted: " +
                                            TBBaseWebViewLogText::Address(page) + " (the trusted hosts are set in " +
                                            TBBaseWebViewSettings::Resource + ")");
        return;
    }
    const std::string& raw = message.RawMessage;
    const std::string scheme = WebView::DefaultUrlScheme;
    // Commands must match the whole message: one with "?x=1" added runs nothing here. Accepted
    // messages are passed on below whether or not they were commands.
    if (raw == scheme + HomeCommand) {
        Close();
    } else if (raw == scheme + HideNavigationButtonsCommand) {
        if (_toolbar) _toolbar->ShowNavigationButtons(false);
    } else if (raw == scheme + ShowNavigationButtonsCommand) {
        if (_toolbar) _toolbar->ShowNavigationButtons(true);
    } else if (raw == scheme + ShowToolbarCommand) {
        if (_config.ShowToolbar && _toolbar) _toolbar->Show();
    } else if (raw == scheme + HideToolbarCommand) {
        if (_config.ShowToolbar && _toolbar) _toolbar->Hide();
    }
    OnWebViewMessageReceived.Invoke(raw, message.Path, message.Args);
}

void TBBaseWebViewOverlay::HandleOnWebViewRectUpdated() {
    if (_webView) _webView->UpdateFrame();
}

void TBBaseWebViewOverlay::HandleOnScreenOrientationWillChange(engine::ScreenOrientation) {
    // The toolbar and the view are hidden while the screen turns; HandleOnScreenOrientationChanged
    // brings them back.
    if (_toolbar) _toolbar->Hide();
    if (_webView) _webView->Hide(false, WebViewTransitionEdge::None, TransitionDuration);
}

void TBBaseWebViewOverlay::HandleOnScreenOrientationChanged(engine::ScreenOrientation) {
    TBLogger::Log(ClassName, "OnScreenOrientationChanged");
    // Comes first because the safe area depends on the new orientation. The frame is updated last,
    // once the rect has been recalculated.
    AndroidSafeAreaSetup();
    if (_toolbar) _toolbar->Show();
    if (_webView) _webView->Show(false, WebViewTransitionEdge::None, TransitionDuration);
    LayoutPass();
    if (_webView) _webView->UpdateFrame();
}

void TBBaseWebViewOverlay::Update() {
    if (_toolbar && !_isPendingDestroy) _toolbar->Execute();
}

void TBBaseWebViewOverlay::LateUpdate() {
    // On an iOS device the frame is refreshed every frame until closing starts; elsewhere it
    // follows rect updates and turns.
    if (IsIOS() && !engine::Application::isEditor() && !_isPendingDestroy && _webView) _webView->UpdateFrame();
}

void TBBaseWebViewOverlay::OnApplicationPause(bool paused) { TBBaseWebViewHelperAndroid::HandleOnApplicationPause(paused); }

// Also covers an overlay destroyed without Close. The task must stop because Prepare uses `this`,
// and the two Listen calls do nothing if Close has already made them.
void TBBaseWebViewOverlay::OnDestroy() {
    if (_webviewPreparationTask) _webviewPreparationTask->Stop();
    ListenToWebView(false);
    ListenToOrientation(false);
    // The rect holds a raw pointer to the toolbar, so it is cleared before the toolbar is deleted.
    if (_webViewRect) _webViewRect->SetToolbar(nullptr);
    _toolbar.reset();
}

}  // namespace TB::Base::WebView::Core
