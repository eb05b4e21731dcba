/*
 * Connects the in-app web view and the WeChat module in both directions through two independent
 * listeners. Going in, a page message is matched by path, checked against the page's host, and
 * then passed to a share or mini-program call. Going out, the proxy's two success events become a
 * script call in the open page. The listeners have one thing in common, a static record of what
 * has been subscribed, which keeps repeated Initialize calls from adding handlers twice.
 */
#include "TBFramework/TBWeChat/TBWeChatWebViewListeners.h"

#include <optional>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"
#include "sdk/webview/WebView.h"

namespace TB::WeChat {
namespace {

using Base::WebView::TBBaseWebView;
using Base::WebView::TBBaseWebViewSettings;
using Callback = TBWeChatWebViewCallbackListener;

// Compares ASCII letters without regard to case, so a path such as "wechatminiprogram" also
// matches its constant.
bool Is(const std::string& path, const char* name) { return engine::Utf::EqualsIgnoreCaseAscii(path, name); }

// The key of the raw message's first argument, as the page wrote it.
std::optional<std::string> FirstArgumentKey(const std::string& rawMessage) {
    const auto query = rawMessage.find('?');
    if (query == std::string::npos) return std::nullopt;
    const auto equals = rawMessage.find('=', query + 1);
    const auto amp = rawMessage.find('&', query + 1);
    if (equals == std::string::npos || (amp != std::string::npos && amp < equals)) return std::nullopt;
    return rawMessage.substr(query + 1, equals - query - 1);
}

// Needs all four arguments. An absent one ends the call silently, while one that is present but
// blank is logged as an error first.
void ShareUrl(const std::map<std::string, std::string>& arguments, bool moments) {
    std::string values[4];
    const char* keys[] = {"title", "description", "url", "urlImage"};
    for (int i = 0; i < 4; ++i) {
        const auto found = arguments.find(keys[i]);
        if (found == arguments.end()) return;
        values[i] = engine::Utf::Trim(found->second);
    }
    // These names are references into the array, so the cut made to the thumbnail below is also
    // what the blank check and the log see.
    auto& [title, description, url, thumbnail] = values;
    // Drops the thumbnail's query from its last '?': "pic.png?w=100" becomes "pic.png". A value
    // that starts with its only '?' becomes empty and then fails the blank check. The page's url
    // keeps its query.
    if (const auto query = thumbnail.rfind('?'); query != std::string::npos) thumbnail.erase(query);
    const std::string target = moments ? "moments" : "friend";
    const std::string parts =
        title + " description: " + description + " url: " + url + " urlImage: " + thumbnail;
    TBWeChatLogger::Log(Callback::LogName, "Share url to " + target + " title: " + parts);
    for (const auto& value : values) {
        if (engine::Utf::IsBlank(value)) {
            TBWeChatLogger::LogError(Callback::LogName, "Missing parameters for WeChat sharing to " + target + ": title: " + parts);
            return;
        }
    }
    moments ? TBWeChat::ShareUrlToMoments(title, description, url, thumbnail)
            : TBWeChat::ShareUrlToFriend(title, description, url, thumbnail);
}

// What the two Initialize methods have already subscribed to. The proxy pointer is kept for
// comparison and is not dereferenced through this record.
struct Subscriptions {
    bool messages = false;
    TBBaseWeChatProxy* proxy = nullptr;
};

Subscriptions& Subscribed() {
    static Subscriptions subscribed;
    // Registered once, on the first call. The reset returns both fields to their defaults, after
    // which the Initialize methods subscribe again.
    static const engine::StaticStateReset reset("TB::WeChat::TBWeChatWebViewListeners", [] { subscribed = {}; });
    return subscribed;
}

// Plain functions without captured state, so the proxy's events depend on no listener object. The
// page receives the same name it uses to request an image share, here
// 'wechat_sharing=WeChatShareToFriend'.
void NotifyFriend() { TBWeChatWebViewNotifyListener::SendWeChatShareStatusToWebView(Callback::WeChatShareToFriend); }
void NotifyMoments() { TBWeChatWebViewNotifyListener::SendWeChatShareStatusToWebView(Callback::WeChatShareToMoments); }

}  // namespace

void TBWeChatWebViewCallbackListener::Initialize() {
    auto& subscribed = Subscribed();
    if (subscribed.messages) return;
    subscribed.messages = true;
    TBBaseWebView::OnWebViewMessageReceived.Add(&HandleOnWebViewMessageReceived);
}

// Adds the address of the page showing when the message is handled. The work itself is in
// HandleMessage, which takes that address as a parameter and so does not depend on the web view's
// current page.
void TBWeChatWebViewCallbackListener::HandleOnWebViewMessageReceived(std::string rawMessage, std::string path,
                                                                     std::map<std::string, std::string> arguments) {
    HandleMessage(rawMessage, path, arguments, TBBaseWebView::CurrentWebPageUrl());
}

// Messages without arguments or with an unknown path are dropped silently, since they may be meant
// for other handlers. The seven known paths fall into four groups, and the later branches rely on
// at least one group having matched.
void TBWeChatWebViewCallbackListener::HandleMessage(const std::string& rawMessage, const std::string& path,
                                                    const std::map<std::string, std::string>& arguments,
                                                    const std::string& pageUrl) {
    if (arguments.empty()) return;
    const bool imageUrl = Is(path, WeChatShareImageUrlToFriend) || Is(path, WeChatShareImageUrlToMoments);
    const bool image = Is(path, WeChatShareToFriend) || Is(path, WeChatShareToMoments);
    const bool page = Is(path, WeChatShareUrlToFriend) || Is(path, WeChatShareUrlToMoments);
    const bool miniProgram = Is(path, WeChatMiniProgram);
    if (!imageUrl && !image && !page && !miniProgram) return;
    // Runs after the path match, so unrelated messages neither load the settings nor log an error,
    // and before any branch that shares or opens something. The settings are loaded anew for each
    // request.
    if (!TBBaseWebViewSettings::IsTrustedPage(pageUrl, TBBaseWebViewSettings::Load().trustedHosts)) {
        TBWeChatLogger::LogError(LogName, "A WeChat request from a page that is not the app's own is ignored: " +
                                              Base::WebView::TBBaseWebViewLogText::Address(pageUrl));
        return;
    }
    if (imageUrl || image) {
        // The map is sorted by key and cannot tell which argument the page wrote first, so the key
        // is taken from the raw message. The argument may have any name.
        const auto key = FirstArgumentKey(rawMessage);
        if (!key) return;
        const std::string value = GetWebViewArgValueFromRawMessage(rawMessage, path, *key);
        if (imageUrl) {
            if (engine::Utf::IsBlank(value)) return;
            // The group holds just two names, so a path that is not the friend one must be the
            // moments one. The same reasoning serves the image branch and the flag given to
            // ShareUrl.
            Is(path, WeChatShareImageUrlToFriend) ? TBWeChat::ShareImageUrlToFriend(value) : TBWeChat::ShareImageUrlToMoments(value);
        } else {
            Is(path, WeChatShareToFriend) ? TBWeChat::ShareImageToFriend(value) : TBWeChat::ShareImageToMoments(value);
        }
        return;
    }
    if (page) {
        ShareUrl(arguments, Is(path, WeChatShareUrlToMoments));
        return;
    }
    // Just the mini-program path gets this far. Both arguments must be present, otherwise nothing
    // is opened.
    const auto id = arguments.find("id");
    const auto miniPath = arguments.find("path");
    if (id != arguments.end() && miniPath != arguments.end()) TBWeChat::OpenWeChatMiniProgram(id->second, miniPath->second);
}

std::string TBWeChatWebViewCallbackListener::GetWebViewArgValueFromRawMessage(const std::string& rawMessage,
                                                                              const std::string& path,
                                                                              const std::string& argumentKey) {
    // The scheme as the page wrote it: the web view matches schemes in any case.
    const auto separator = rawMessage.find("://");
    const std::string scheme =
        separator == std::string::npos ? std::string(sdk::webview::WebView::DefaultUrlScheme) : rawMessage.substr(0, separator);
    const std::string prefix = scheme + "://" + path + "?" + argumentKey + "=";
    std::string value = rawMessage;
    // Erasing moves the rest of the text to the same position, so the search resumes there without
    // advancing. The prefix contains at least "://", so each pass shortens the value and the loop
    // ends.
    for (auto at = value.find(prefix); at != std::string::npos; at = value.find(prefix, at)) value.erase(at, prefix.size());
    return value;
}

// With no proxy yet, nothing is recorded and a later call can still subscribe. A proxy other than
// the recorded one gets its own handlers, while the same one is not given them twice.
void TBWeChatWebViewNotifyListener::Initialize() {
    auto* proxy = TBBaseWeChatProxy::Instance();
    auto& subscribed = Subscribed();
    if (!proxy || subscribed.proxy == proxy) return;
    subscribed.proxy = proxy;
    proxy->OnShareToFriendSucceed().Add(&NotifyFriend);
    proxy->OnShareToMomentsSucceed().Add(&NotifyMoments);
}

// The share type lands inside a single-quoted script string as it is, so it must be a plain name
// without quotes.
void TBWeChatWebViewNotifyListener::SendWeChatShareStatusToWebView(const std::string& shareType) {
    std::string call = NotifyCallTemplate;
    // The template contains the tag, so find gives a valid position. If the template is changed,
    // the tag has to stay, because replace throws on npos.
    call.replace(call.find(ShareSucceedTypeTag), std::string(ShareSucceedTypeTag).size(), shareType);
    // The call is evaluated from the callback of AddJavaScript, so that notify2H5 has been handed
    // to the page first. The text is captured by value because the local string may be gone by
    // then.
    TBBaseWebView::AddJavaScript(NotifyFunction, [call](Base::WebView::TBBaseWebViewJavaScriptPayload) {
        TBBaseWebView::EvaluateJavaScript(call, [](Base::WebView::TBBaseWebViewJavaScriptPayload result) {
            TBWeChatLogger::Log(LogName, "Identifier: " + result.Identifier + " ResultCode: " + result.ResultCode +
                                             " Data: " + result.Data);
        });
    });
}

}  // namespace TB::WeChat
