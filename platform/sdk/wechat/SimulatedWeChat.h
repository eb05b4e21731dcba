#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/wechat/WeChat.h"

namespace sdk::wechat {

// WeChat without a WeChat app: nothing leaves the process. The app counts as installed unless a
// test or the runner says otherwise. Its answers are scripted and come back a frame later to the
// receiver the configuration names, as the SDK's do: a login accepts with a code (or is
// cancelled or denied), a subscription confirms with an open id (or is cancelled), a share
// succeeds or not. Mini-program launches, openings and shares are recorded in order.
class SimulatedWeChat : public WeChat {
public:
    enum class LoginAnswer { Accept, Cancel, Deny, None };
    struct MiniProgramLaunch {
        std::string id;
        std::string path;
    };
    struct Share {
        std::string kind;  // "ImageToFriend", "UrlToMoments", ...
        std::vector<std::string> arguments;
    };

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedWeChat> Current();

    void Initialize(const std::string& configJson) override;
    bool IsWeChatAppInstalled() override { return _installed; }
    void AuthLogin() override;
    void OneTimeSubscriptionMessage() override;
    void CheckActionBackFromWeChatApp() override {}
    void ShareImageToFriend(const std::string& base64) override { Shared("ImageToFriend", {base64}, 0); }
    void ShareImageToMoments(const std::string& base64) override { Shared("ImageToMoments", {base64}, 1); }
    void ShareImageUrlToFriend(const std::string& imageUrl) override { Shared("ImageUrlToFriend", {imageUrl}, 0); }
    void ShareImageUrlToMoments(const std::string& imageUrl) override { Shared("ImageUrlToMoments", {imageUrl}, 1); }
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                          const std::string& thumbImageUrl) override {
        Shared("UrlToFriend", {title, description, webPageUrl, thumbImageUrl}, 0);
    }
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                           const std::string& thumbImageUrl) override {
        Shared("UrlToMoments", {title, description, webPageUrl, thumbImageUrl}, 1);
    }
    bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) override;
    bool OpenWeChatApp() override;
    std::string GetWeChatLaunchAppData() override;
    bool HasNewWeChatLaunchAppData() override { return _newLaunchData; }

    // Scripting.
    void SetWeChatAppInstalled(bool installed) { _installed = installed; }
    void SetLoginAnswer(LoginAnswer answer, std::string code = "sim-wechat-code") {
        _login = answer;
        _code = std::move(code);
    }
    // None: the subscription is cancelled.
    void SetSubscriptionAnswer(std::optional<std::string> openId) { _openId = std::move(openId); }
    void SetSharesSucceed(bool succeed) { _sharesSucceed = succeed; }
    void SetLaunchAppData(std::string data) {
        _launchData = std::move(data);
        _newLaunchData = !_launchData.empty();
    }
    // A callback as the SDK makes it, by the configuration's method name, a frame later.
    void Answer(const std::string& methodKey, const std::string& text = "");

    const std::string& ConfigJson() const { return _config; }
    const std::vector<MiniProgramLaunch>& Launches() const { return _launches; }
    const std::vector<Share>& Shares() const { return _shares; }
    int WeChatAppOpenedCount() const { return _appOpened; }
    int LoginCount() const { return _logins; }

private:
    void Shared(const char* kind, std::vector<std::string> arguments, int shareType);

    bool _installed = true;
    std::string _config;
    LoginAnswer _login = LoginAnswer::Accept;
    std::string _code = "sim-wechat-code";
    std::optional<std::string> _openId = std::string("sim-open-id");
    bool _sharesSucceed = true;
    std::string _launchData;
    bool _newLaunchData = false;
    std::vector<MiniProgramLaunch> _launches;
    std::vector<Share> _shares;
    int _appOpened = 0;
    int _logins = 0;
};

}  // namespace sdk::wechat
