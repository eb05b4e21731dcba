#pragma once

#include <string>

namespace TB::Base::WebView {

// The native loading indicator of the maker's Android web-view helper, used instead of the web
// view's own spinner when a configuration asks for it. It shows while a page loads, hides while
// the app is in the background and comes back when the app returns to a page still loading.
// Off Android only the state is kept. Main thread only.
class TBBaseWebViewHelperAndroid {
public:
    static constexpr const char* NativeClassName = "com.tobrik.tbbase.webview.TBBaseWebViewHelper";
    static constexpr const char* ShowLoadingIndicatorMethodName = "ShowLoadingIndicator";
    static constexpr const char* HideLoadingIndicatorMethodName = "HideLoadingIndicator";

    static void ToggleCustomAndroidLoading(bool enabled);
    static void ShowLoadingIndicator();
    static void HideLoadingIndicator();
    static void SetLoadingIndicatorText(std::string text);
    static void SetPageLoadingState(bool loading);
    static void HandleOnApplicationPause(bool paused);

    static bool IsShowing();
    static bool IsCustomAndroidLoadingEnabled();
};

}  // namespace TB::Base::WebView
