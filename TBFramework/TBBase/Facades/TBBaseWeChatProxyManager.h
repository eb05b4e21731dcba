#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseWeChatProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the WeChat module: sharing, opening WeChat and its mini programs. Without the
// module the queries answer false, the commands do nothing and the events never fire.
// Main thread only.
class TBBaseWeChatProxyManager {
public:
    static constexpr const char* ClassName = "TBBaseWeChatProxyManager";

    engine::Event<> OnShareToFriendSucceed;
    engine::Event<> OnShareToMomentsSucceed;
    engine::Event<> OnSDKOpenAppFromWeChat;
    engine::Event<std::string> OnWeChatMiniProgramOpenApp;

    static TBBaseWeChatProxyManager& Instance();

    void Initialize();
    bool HasProxy() const { return _weChatProxy != nullptr; }

    bool IsWeChatAppInstalled();
    void OpenWeChatApp();
    void ShareImageToFriend(const std::string& data);
    void ShareImageToMoments(const std::string& data);
    void ShareImageUrlToFriend(const std::string& imageUrl);
    void ShareImageUrlToMoments(const std::string& imageUrl);
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                          const std::string& thumbImageUrl);
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                           const std::string& thumbImageUrl);
    // Whether the module managed to open it is not passed on.
    void OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath);
    bool IsWeChatPopupInteractionTurnedOff();

private:
    void HandleOnShareToFriendSucceed() { OnShareToFriendSucceed.Invoke(); }
    void HandleOnShareToMomentsSucceed() { OnShareToMomentsSucceed.Invoke(); }
    void HandleOnSDKOpenAppFromWeChat() { OnSDKOpenAppFromWeChat.Invoke(); }
    void HandleOnWeChatMiniProgramOpenApp(std::string message) { OnWeChatMiniProgramOpenApp.Invoke(message); }

    std::unique_ptr<ITBBaseWeChatProxy> _weChatProxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base
