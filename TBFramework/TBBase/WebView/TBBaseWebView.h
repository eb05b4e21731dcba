#pragma once

#include <functional>
#include <map>
#include <string>

#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "engine/core/Event.h"

namespace TB::Base::WebView {

namespace Core {
class TBBaseWebViewOverlay;
}

// The framework's one in-app web view, laid over the app: opens it, loads pages into it, runs
// scripts in it, closes it and re-raises its events. At most one web view exists; a second open
// is refused until the first has closed. Every operation but the opens and OpenPageInCurrentWebView
// does nothing while no web view is open. Main thread only.
class TBBaseWebView {
public:
    static constexpr const char* ClassName = "TBBaseWebView";
    // The overlay template, built in code and registered as a prefab.
    static constexpr const char* OverlayResourcePath = "TBBaseWebViewOverlay";

    static engine::Event<int> OnWebViewOpened;
    static engine::Event<int> OnWebViewClosed;
    static engine::Event<std::string> OnWebViewPageStarted;
    static engine::Event<std::string> OnWebViewPageLoaded;
    static engine::Event<std::string> OnURLOpenedInBrowser;
    static engine::Event<int, std::string> OnWebViewErrorReceived;
    // Raw message, path, arguments.
    static engine::Event<std::string, std::string, std::map<std::string, std::string>> OnWebViewMessageReceived;

    static TBBaseWebViewConfig& DefaultWebViewConfig();

    // Both answer the web view's id, or -1 when none was opened.
    static int OpenWebView(const std::string& url);
    // Null means DefaultWebViewConfig.
    static int OpenCustomizedWebView(const std::string& url, const TBBaseWebViewConfig* config);
    // Loads the address in the open web view, or opens one for it.
    static void OpenPageInCurrentWebView(const std::string& url);
    static void ReloadCurrentPage();
    static void ShowToolbar();
    static void ToggleAndroidLoadingIndicator(bool enabled);
    static void AddJavaScript(const std::string& script, std::function<void(TBBaseWebViewJavaScriptPayload)> callback);
    static void EvaluateJavaScript(const std::string& script, std::function<void(TBBaseWebViewJavaScriptPayload)> callback);
    // `revert`: back to the orientation the web view was opened in.
    static void CloseWebView(bool revert);

    // -1 while none is open.
    static int CurrentWebViewID();
    // Empty while none is open.
    static std::string CurrentWebPageUrl();
    // The open overlay, or null: for diagnostics and tests.
    static Core::TBBaseWebViewOverlay* Overlay();

private:
    static void HandleOnWebViewFinished(int id);
    static void Listen(Core::TBBaseWebViewOverlay& overlay, bool listen);
};

}  // namespace TB::Base::WebView
