#pragma once

namespace engine {
class GameObject;
}

namespace sdk::webview {

class WebView;

// The platform's web views: makes the one of each page area and holds what every web view of
// the process shares, as the platform's web contents do. The backend is chosen in
// sdk::Backends. Main thread only.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;

    // A web view component added to `host`, owned by it as every component is.
    virtual WebView* AddWebView(engine::GameObject& host) = 0;
    // The cookies of every web view.
    virtual void ClearCookies() = 0;
    virtual void SetWebContentsDebuggingEnabled(bool enabled) = 0;
};

}  // namespace sdk::webview
