#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TBFramework/TBBase/PopupTestSupport.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "engine/core/Application.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/webview/headless/HeadlessWebView.h"

namespace TB::Base::WebView::testing {

// A world with the framework's templates, this app's identity and a loopback site whose pages
// the web view is trusted to take commands from, unless a test says otherwise.
class WebViewTest : public TB::Base::testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Application::SetIdentifier("com.tobrik.quillora");
        engine::Application::SetVersion("1.0.0");
        TrustHosts(R"(["127.0.0.1"])");
        auto& http = server.server();
        http.Get("/help", [this](const httplib::Request& request, httplib::Response& response) {
            Seen(request);
            response.set_content("<title>Help</title><a href='/more'>More</a><a href='webview://home'>Close</a>"
                                 "<a href='webview://weblogin?token=secret123'>Log in</a>",
                                 "text/html");
        });
        http.Get("/more", [this](const httplib::Request& request, httplib::Response& response) {
            Seen(request);
            response.set_header("Set-Cookie", "visited=more; Path=/");
            response.set_content("<title>More</title>", "text/html");
        });
        http.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            response.set_content("<title>Slow</title>", "text/html");
        });
        server.Start();
    }
    void TrustHosts(const std::string& hosts) {
        WriteResource("TBBase/TBBaseWebViewSettings.json", R"({"trustedHosts":)" + hosts + "}");
    }
    void Seen(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        userAgents.push_back(request.get_header_value("User-Agent"));
    }
    std::vector<std::string> UserAgents() {
        std::lock_guard lock(mutex);
        return userAgents;
    }
    std::string Url(const std::string& path) const { return server.Url(path); }

    static Core::TBBaseWebViewOverlay* Overlay() { return TBBaseWebView::Overlay(); }
    // The overlay's web view as a page or a person reaches it: the headless stand-in.
    static sdk::webview::HeadlessWebView* Page() {
        return Overlay() ? dynamic_cast<sdk::webview::HeadlessWebView*>(Overlay()->_webView.get()) : nullptr;
    }
    // Until the open web view has no page loading and its events have been delivered.
    bool WaitForPage() {
        return StepUntilRealTime([] { return Page() && Page()->Page() && !Page()->IsLoading(); }) && (Step(), Step(), true);
    }

    engine::testing::LoopbackServer server;
    std::mutex mutex;  // guards userAgents, written on the server's threads
    std::vector<std::string> userAgents;
};

}  // namespace TB::Base::WebView::testing
