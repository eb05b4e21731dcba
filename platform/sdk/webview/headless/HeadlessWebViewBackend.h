#pragma once

#include "sdk/webview/WebViewBackend.h"

namespace sdk::webview {

// Web views without a platform view: each is a HeadlessWebView, and the cookies and the
// debugging switch are the ones every HeadlessWebView shares.
class HeadlessWebViewBackend : public WebViewBackend {
public:
    WebView* AddWebView(engine::GameObject& host) override;
    void ClearCookies() override;
    void SetWebContentsDebuggingEnabled(bool enabled) override;
};

}  // namespace sdk::webview
