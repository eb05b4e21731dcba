#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSessionStorageData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "sdk/webview/WebView.h"

namespace engine::ui {
class Image;
}
namespace TBCommon {
class TBSafeAreaScaler;
}
namespace TB::Base {
class TBBaseTask;
}

namespace TB::Base::WebView::Core {

class TBBaseWebViewBackgroundLoadingIndicator;
class TBBaseWebViewOrientationHelper;
class TBBaseWebViewRect;
class TBBaseWebViewToolbar;
class TBBaseWebViewToolbarCustomVisual;

// The component of the web view overlay template: it drives the platform's web view through one
// web view's life (orientation for the page, the first web view's wait for the user agent, the
// loading indicator, the toolbar, the page protocol, closing and turning back) and re-raises its
// events. Commands from a page are taken only from pages of trusted hosts (TBBaseWebViewSettings).
// Main thread only.
class TBBaseWebViewOverlay : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseWebViewOverlay";
    static constexpr const char* DoneTextEnglishValue = "Done";
    static constexpr const char* LoadingTextEnglishValue = "Loading...";
    // The page's commands, after the web view's URL scheme.
    static constexpr const char* HomeCommand = "://home";
    static constexpr const char* HideNavigationButtonsCommand = "://hideNavigationButtons";
    static constexpr const char* ShowNavigationButtonsCommand = "://showNavigationButtons";
    static constexpr const char* ShowToolbarCommand = "://showToolbar";
    static constexpr const char* HideToolbarCommand = "://hideToolbar";
    static constexpr const char* SessionStorageJsonDataTag = "[SessionStorageJsonDataTag]";
    static constexpr const char* ExecuteSessionStorageJsFunction = "sessionStorage.setItem('data','[SessionStorageJsonDataTag]');";
    static constexpr const char* AddSessionStorageUpdatedJsFunction =
        "function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});window.dispatchEvent(event);}";
    static constexpr const char* ExecuteSessionStorageUpdatedJsFunction = "notify2H5('sessionStorage=dataUpdated')";

    // Process-wide: set once the first web view has read the platform's user agent.
    static bool HasNativeInfoForWebView();
    static const std::string& CachedUserAgent();

    engine::Event<int> OnWebViewFinished;
    engine::Event<std::string> OnWebViewPageStarted;
    engine::Event<std::string> OnWebViewPageLoaded;
    engine::Event<int, std::string> OnWebViewErrorReceived;
    engine::Event<std::string, std::string, std::map<std::string, std::string>> OnWebViewMessageReceived;

    // The template's parts.
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<TBBaseWebViewRect> _webViewRect;
    engine::Ref<TBBaseWebViewBackgroundLoadingIndicator> _backgroundLoadingIndicator;
    engine::Ref<TBCommon::TBSafeAreaScaler> _safeAreaScaler;
    engine::Ref<TBBaseWebViewToolbarCustomVisual> _portraitToolbarVisual;
    engine::Ref<TBBaseWebViewToolbarCustomVisual> _landscapeToolbarVisual;
    engine::Ref<sdk::webview::WebView> _webView;

    std::string CurrentWebPageUrl;
    int CurrentWebViewID = -1;

    TBBaseWebViewOverlay();
    ~TBBaseWebViewOverlay() override;

    // Sets the web view up for the address and opens it once the app is turned for it; answers
    // the web view's id.
    int Load(const std::string& address, const TBBaseWebViewConfig& configuration);
    // Closes once; later calls are ignored. Answers true: the platform's view may close.
    bool Close();
    // Makes the toolbar on first use and shows it.
    void ShowToolbar();
    // A page for the open web view: loaded at once once the user agent is known, else the one the
    // web view opens with.
    void OpenPage(const std::string& address);
    void ReloadPage();
    void AddJavaScript(const std::string& script, std::function<void(TBBaseWebViewJavaScriptPayload)> callback);
    void EvaluateJavaScript(const std::string& script, std::function<void(TBBaseWebViewJavaScriptPayload)> callback);

    bool IsPendingDestroy() const { return _isPendingDestroy; }
    void SetShouldRevertToOriginalOrientationOnClose(bool revert) { _shouldRevertToOriginalOrientationOnClose = revert; }
    const TBBaseWebViewConfig& Config() const { return _config; }
    TBBaseWebViewToolbar* Toolbar() const { return _toolbar.get(); }
    const TBBaseWebViewSessionStorageData& SessionStorageData() const { return _webViewSessionStorageData; }
    const std::string& LoadingText() const { return _loadingText; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Open();
    engine::Routine Prepare();
    void AndroidSafeAreaSetup();
    void LayoutPass();
    void ApplyPostShowOptions();
    void ListenToWebView(bool listen);
    void ListenToOrientation(bool listen);

    void HandleOnPageStarted(std::string url);
    void HandleOnPageFinished(int statusCode, std::string url);
    void HandleOnPageErrorReceived(int errorCode, std::string errorMessage);
    void HandleOnWebContentProcessTerminated();
    void HandleOnMessageReceived(sdk::webview::WebViewMessage message);
    void HandleOnWebViewRectUpdated();
    void HandleOnScreenOrientationWillChange(engine::ScreenOrientation orientation);
    void HandleOnScreenOrientationChanged(engine::ScreenOrientation orientation);

    std::unique_ptr<TBBaseWebViewToolbar> _toolbar;
    bool _hasToolbar = false;
    bool _isPendingDestroy = false;
    TBBaseWebViewConfig _config;
    std::unique_ptr<TBBaseWebViewOrientationHelper> _webviewOrientationHelper;
    std::shared_ptr<TBBaseTask> _webviewPreparationTask;
    bool _isInitialCacheClearingPending = false;
    std::string _loadingText;
    TBBaseWebViewSessionStorageData _webViewSessionStorageData;
    bool _shouldRevertToOriginalOrientationOnClose = true;
    std::vector<std::string> _trustedHosts;
    bool _listeningToWebView = false;
    bool _listeningToOrientation = false;
};

}  // namespace TB::Base::WebView::Core
