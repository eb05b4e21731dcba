#pragma once

#include <map>
#include <string>

namespace TB::WeChat {

// Turns page messages of the in-app web view into WeChat shares and mini-program launches.
// Only pages of the web view's trusted hosts (the app's own pages) are heard: any other page
// could otherwise make the app share or open what it likes. Main thread only.
struct TBWeChatWebViewCallbackListener {
    static constexpr const char* LogName = "TBWeChatWebViewCallbackListener";
    static constexpr const char* WeChatShareImageUrlToFriend = "WeChatShareImageUrlToFriend";
    static constexpr const char* WeChatShareImageUrlToMoments = "WeChatShareImageUrlToMoments";
    static constexpr const char* WeChatShareToFriend = "WeChatShareToFriend";
    static constexpr const char* WeChatShareToMoments = "WeChatShareToMoments";
    static constexpr const char* WeChatShareUrlToFriend = "WeChatShareUrlToFriend";
    static constexpr const char* WeChatShareUrlToMoments = "WeChatShareUrlToMoments";
    static constexpr const char* WeChatMiniProgram = "WeChatMiniProgram";

    // Subscribes to the web view's messages once.
    static void Initialize();
    static void HandleOnWebViewMessageReceived(std::string rawMessage, std::string path, std::map<std::string, std::string> arguments);
    // As the web view's handler does, for the page at `pageUrl`.
    static void HandleMessage(const std::string& rawMessage, const std::string& path,
                              const std::map<std::string, std::string>& arguments, const std::string& pageUrl);
    // Everything after "<scheme>://<path>?<key>=": an address with its own query survives whole.
    static std::string GetWebViewArgValueFromRawMessage(const std::string& rawMessage, const std::string& path,
                                                        const std::string& argumentKey);
};

// Tells the open page that a share succeeded, with the window event 'AppNotify' whose detail is
// "wechat_sharing=" and the share type. Main thread only.
struct TBWeChatWebViewNotifyListener {
    static constexpr const char* LogName = "TBWeChatWebViewNotifyListener";
    static constexpr const char* NotifyFunction =
        "function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});window.dispatchEvent(event);}";
    static constexpr const char* NotifyCallTemplate = "notify2H5('wechat_sharing=[shareSucceedType]')";
    static constexpr const char* ShareSucceedTypeTag = "[shareSucceedType]";

    // Subscribes to the share events of TBBaseWeChatProxy::Instance(), when there is one, once.
    static void Initialize();
    static void SendWeChatShareStatusToWebView(const std::string& shareType);
};

}  // namespace TB::WeChat
