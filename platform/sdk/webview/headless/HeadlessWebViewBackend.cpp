/*
 * Passes the backend calls on to HeadlessWebView: a new view becomes a component of the host
 * object, while cookies and debugging go to its static functions.
 */
#include "sdk/webview/headless/HeadlessWebViewBackend.h"

#include "engine/core/GameObject.h"
#include "sdk/webview/headless/HeadlessWebView.h"

namespace sdk::webview {

WebView* HeadlessWebViewBackend::AddWebView(engine::GameObject& host) { return host.AddComponent<HeadlessWebView>(); }

void HeadlessWebViewBackend::ClearCookies() { HeadlessWebView::ClearCookies(); }

void HeadlessWebViewBackend::SetWebContentsDebuggingEnabled(bool enabled) {
    HeadlessWebView::SetWebContentsDebuggingEnabled(enabled);
}

}  // namespace sdk::webview
