#pragma once

#include <string>

namespace sdk::wechat {

// The WeChat SDK on the device, as the WeChat module's platform helper uses it. Initialize gets
// the module's configuration JSON, which names the receiver object ("ReceiverObjectName") and
// its callback methods ("...CallbackMethodName"); the answers of AuthLogin,
// OneTimeSubscriptionMessage and the shares come back later by those names. The backend is
// chosen in sdk::Backends. Main thread only.
class WeChat {
public:
    virtual ~WeChat() = default;

    virtual void Initialize(const std::string& configJson) = 0;
    virtual bool IsWeChatAppInstalled() = 0;
    virtual void AuthLogin() = 0;
    virtual void OneTimeSubscriptionMessage() = 0;
    virtual void CheckActionBackFromWeChatApp() = 0;
    // Base64 without a data-address prefix.
    virtual void ShareImageToFriend(const std::string& base64) = 0;
    virtual void ShareImageToMoments(const std::string& base64) = 0;
    virtual void ShareImageUrlToFriend(const std::string& imageUrl) = 0;
    virtual void ShareImageUrlToMoments(const std::string& imageUrl) = 0;
    virtual void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                  const std::string& thumbImageUrl) = 0;
    virtual void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                   const std::string& thumbImageUrl) = 0;
    // False when WeChat is not installed (nothing is opened).
    virtual bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) = 0;
    // False when WeChat is not installed.
    virtual bool OpenWeChatApp() = 0;
    virtual std::string GetWeChatLaunchAppData() = 0;
    virtual bool HasNewWeChatLaunchAppData() = 0;
};

}  // namespace sdk::wechat
