/*
 * Sorts the messages that the framework's web view broadcasts by their path: a video tap is
 * counted, a link tap may open its address and is counted too, and other paths are dropped. Listen
 * ties OnMessage to an event shared by the whole program; OnMessage adds the address of the
 * current page and passes all of it to HandleMessage. A link must get past the page check, the
 * address check and the parental gate, in that order.
 */
#include "TBFramework/TBMyCenter/NewsPage/NewsPageWebView.h"

#include <algorithm>
#include <cctype>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/Application.h"

namespace TB::MyCenter::NewsPage {
namespace {

constexpr const char* LogName = "NewsPageWebView";

// Both analytics channels get the same event. A message without "TileID" is still logged, with an
// empty value.
void SendTileEvent(const std::string& name, const std::map<std::string, std::string>& arguments) {
    const auto tile = arguments.find("TileID");
    const Analytics::TBAnalyticsParameters parameters{{"TileID", Analytics::TBAnalyticsValue(tile == arguments.end() ? std::string() : tile->second)}};
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.SensorsData().LogEvent(name, parameters);
    analytics.EngineAnalytics().LogEvent(name, parameters);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 may be as plain char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The event outlives this object, so a handler left on it would be called on a destroyed one.
NewsPageWebView::~NewsPageWebView() { Listen(false); }

// The flag lets repeated calls pass without effect; a handler added twice would count each tap
// twice. Removal works with a newly bound handler, so it relies on equal binds matching.
void NewsPageWebView::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    auto& event = Base::WebView::TBBaseWebView::OnWebViewMessageReceived;
    const auto handler = engine::Bind(this, &NewsPageWebView::OnMessage);
    if (listen) {
        event.Add(handler);
    } else {
        event.Remove(handler);
    }
}

void NewsPageWebView::OnMessage(std::string rawMessage, std::string path, std::map<std::string, std::string> arguments) {
    HandleMessage(rawMessage, path, arguments, Base::WebView::TBBaseWebView::CurrentWebPageUrl());
}

std::optional<std::string> NewsPageWebView::ExtractLink(const std::string& rawMessage) {
    const auto at = rawMessage.find(WebViewURLMessageDicKey);
    if (at == std::string::npos) return std::nullopt;
    const auto from = at + std::string(WebViewURLMessageDicKey).size();
    const auto next = rawMessage.find(WebViewURLMessageDicKey, from);
    return rawMessage.substr(from, next == std::string::npos ? std::string::npos : next - from);
}

bool NewsPageWebView::IsOpenableLink(const std::string& url) {
    const std::string lower = Lower(url);
    for (const std::string scheme : {"http://", "https://"}) {
        if (lower.rfind(scheme, 0) == 0 && lower.size() > scheme.size() && lower[scheme.size()] != '/') return true;
    }
    return false;
}

void NewsPageWebView::HandleMessage(const std::string& rawMessage, const std::string& path, const std::map<std::string, std::string>& arguments,
                                    const std::string& pageUrl) {
    if (path == WebViewVideoTapPath) {
        SendTileEvent("NewsPage_VideoTap", arguments);
        return;
    }
    if (path != WebViewLinkTapPath) return;
    const auto link = ExtractLink(rawMessage);
    if (link) {
        if (!Base::WebView::TBBaseWebViewSettings::IsTrustedPage(pageUrl, Base::WebView::TBBaseWebViewSettings::Load().trustedHosts)) {
            TBMyCenterLogger::LogError(LogName, "A link from a page that is not the app's own is not opened: " + pageUrl);
        } else if (!IsOpenableLink(*link)) {
            TBMyCenterLogger::LogError(LogName, "Only http and https links open outside the app; not opened: " + *link);
        } else {
            // The callback owns a copy, since the gate may answer after this method has returned.
            const std::string url = *link;
            Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback([url](bool passed) {
                                                 if (!passed) return;
                                                 TBMyCenterLogger::Log(LogName, "Opening outside the app: " + url);
                                                 engine::Application::OpenURL(url);
                                             }),
                                             AccessPoint);
        }
    }
    // Counts the tap, not the opening: it is also sent when the link was absent or refused, and
    // without waiting for the gate.
    SendTileEvent(WebViewLinkTapPath, arguments);
}

}  // namespace TB::MyCenter::NewsPage
