#pragma once

#include <optional>
#include <string>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "engine/math/Color.h"

namespace TB::Base::WebView {

// The options of one web view; a new configuration carries the defaults.
struct TBBaseWebViewConfig {
    struct ToolbarColorConfiguration {
        ToolbarColorConfiguration(engine::Color textColor, engine::Color backgroundColor)
            : ToolbarBackgroundColor(backgroundColor), ToolbarTextColor(textColor) {}
        engine::Color ToolbarBackgroundColor;
        engine::Color ToolbarTextColor;
    };

    // Named like its type, as the callers know it.
    WebView::WebViewOrientation WebViewOrientation = WebView::WebViewOrientation::FollowApp;
    engine::Color SafeAreaBorderColor = engine::Color::white();  // the overlay's background around the page
    bool EnableWebPageSafeArea = true;
    bool ShowToolbar = true;  // also lets the page's toolbar commands work
    bool UseCustomToolbarOnIOS = false;  // carried only: the custom toolbar is always used
    bool LongPressContextMenuEnabled = true;
    bool EnableAndroidBackButton = true;
    bool ShowToolbarNavigationButtons = true;
    bool ClearCookiesBeforeShow = false;  // not on iOS
    bool ClearCookiesAfterShow = false;   // not on iOS
    bool CleanCacheBeforeShow = false;    // when the first page starts
    bool CleanCacheAfterShow = false;
    bool DisableToolbarForwardButton = false;
    std::string DoneButtonText;  // blank: the localised "Done"
    bool ShowLoadingIndicator = true;
    bool CustomAndroidLoadingIndicator = false;  // Android: the native indicator instead of the spinner
    std::string LoadingIndicatorText;  // blank: the localised "Loading..."
    std::optional<ToolbarColorConfiguration> ToolbarColorConfig;
};

// The result of a script run in the page.
struct TBBaseWebViewJavaScriptPayload {
    std::string Identifier;
    std::string Data;
    std::string ResultCode;
};

}  // namespace TB::Base::WebView
