#pragma once

#include <map>
#include <optional>
#include <string>

namespace TB::MyCenter::NewsPage {

// Messages from the news web page, whichever page sent them: a video tap is counted; a link tap
// opens its address ("Url=" and what follows, up to the next "Url=") in the outside browser,
// but only when the page that asked is one of the app's own (a trusted host), the address is
// http or https, and a grown-up passes the parental gate first. Subscribed to the framework web
// view's messages while Listen(true). Main thread only.
class NewsPageWebView {
public:
    static constexpr const char* WebViewVideoTapPath = "NewsPageVideoTap";
    static constexpr const char* WebViewLinkTapPath = "NewsPageLinkTap";
    static constexpr const char* WebViewURLMessageDicKey = "Url=";
    static constexpr const char* AccessPoint = "TBMyCenterNewsPage";

    NewsPageWebView() = default;
    ~NewsPageWebView();
    NewsPageWebView(const NewsPageWebView&) = delete;
    NewsPageWebView& operator=(const NewsPageWebView&) = delete;

    void Listen(bool listen);
    // `pageUrl`: the page on screen when the message came.
    void HandleMessage(const std::string& rawMessage, const std::string& path, const std::map<std::string, std::string>& arguments,
                       const std::string& pageUrl);

    // The address of a link-tap message, or none without "Url=".
    static std::optional<std::string> ExtractLink(const std::string& rawMessage);
    // An address the outside browser may be given: http or https with a host.
    static bool IsOpenableLink(const std::string& url);

private:
    void OnMessage(std::string rawMessage, std::string path, std::map<std::string, std::string> arguments);
    bool _listening = false;
};

}  // namespace TB::MyCenter::NewsPage
