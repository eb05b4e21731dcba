#include "android/TBWeChatSDKHelperStandIn.h"

#include "sdk/Backends.h"
#include "sdk/wechat/WeChat.h"

namespace android {

TBWeChatSDKHelperStandIn::TBWeChatSDKHelperStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue TBWeChatSDKHelperStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    auto& sdk = *sdk::Backends::WeChat();
    const auto text = [&](size_t index) { return Argument<std::string>(args, index, method); };
    const auto count = [&](size_t n) { RequireArgumentCount(args, n, method); };
    if (method == "Initialize") return count(1), sdk.Initialize(text(0)), AndroidValue{};
    if (method == "IsWeChatAppInstalled") return count(0), AndroidValue{sdk.IsWeChatAppInstalled()};
    if (method == "AuthLogin") return count(0), sdk.AuthLogin(), AndroidValue{};
    if (method == "OneTimeSubscriptionMessage") return count(0), sdk.OneTimeSubscriptionMessage(), AndroidValue{};
    if (method == "CheckActionBackFromWeChatApp") return count(0), sdk.CheckActionBackFromWeChatApp(), AndroidValue{};
    if (method == "ShareImageToFriend") return count(1), sdk.ShareImageToFriend(text(0)), AndroidValue{};
    if (method == "ShareImageToMoments") return count(1), sdk.ShareImageToMoments(text(0)), AndroidValue{};
    if (method == "ShareImageUrlToFriend") return count(1), sdk.ShareImageUrlToFriend(text(0)), AndroidValue{};
    if (method == "ShareImageUrlToMoments") return count(1), sdk.ShareImageUrlToMoments(text(0)), AndroidValue{};
    if (method == "ShareUrlToFriend") return count(4), sdk.ShareUrlToFriend(text(0), text(1), text(2), text(3)), AndroidValue{};
    if (method == "ShareUrlToMoments") return count(4), sdk.ShareUrlToMoments(text(0), text(1), text(2), text(3)), AndroidValue{};
    if (method == "OpenWeChatMiniProgram") return count(2), sdk.OpenWeChatMiniProgram(text(0), text(1)), AndroidValue{};
    if (method == "OpenWeChatApp") return count(0), sdk.OpenWeChatApp(), AndroidValue{};
    if (method == "GetWeChatLaunchAppData") return count(0), AndroidValue{sdk.GetWeChatLaunchAppData()};
    if (method == "HasNewWeChatLaunchAppData") return count(0), AndroidValue{sdk.HasNewWeChatLaunchAppData()};
    ThrowNoSuchMethod(method);
}

}  // namespace android
