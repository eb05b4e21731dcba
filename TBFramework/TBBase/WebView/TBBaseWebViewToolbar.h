#pragma once

#include <string>

#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "engine/core/Ref.h"
#include "sdk/webview/WebView.h"

namespace TB::Base::WebView::Core {

// The web view's toolbar: a close button with its text, back and forward buttons.
class TBBaseWebViewToolbar {
public:
    TBBaseWebViewToolbar(sdk::webview::WebView* webView, TBBaseWebViewRect* referenceWebViewRect)
        : _webView(webView), _referenceWebViewRect(referenceWebViewRect) {}
    virtual ~TBBaseWebViewToolbar() = default;

    virtual void ShowNavigationButtons(bool show) = 0;
    virtual void DisableForwardNavigationButtons() = 0;
    virtual void SetToolbarColors(const TBBaseWebViewConfig::ToolbarColorConfiguration& colors) = 0;
    // Per-frame work while the overlay is open.
    virtual void Execute() = 0;
    virtual void SetDoneButtonText(const std::string& text) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    bool IsShowing() const { return _isShowing; }

protected:
    engine::Ref<sdk::webview::WebView> _webView;
    engine::Ref<TBBaseWebViewRect> _referenceWebViewRect;
    bool _isShowing = false;
};

}  // namespace TB::Base::WebView::Core
