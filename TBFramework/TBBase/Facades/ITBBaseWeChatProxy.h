#pragma once

#include <string>

#include "engine/core/Event.h"

namespace TB::Base {

// What the WeChat module offers, implemented by its proxy; reached through
// TBBaseWeChatProxyManager. Main thread only.
class ITBBaseWeChatProxy {
public:
    virtual ~ITBBaseWeChatProxy() = default;

    virtual engine::Event<>& OnShareToFriendSucceed() = 0;
    virtual engine::Event<>& OnShareToMomentsSucceed() = 0;
    virtual engine::Event<>& OnSDKOpenAppFromWeChat() = 0;
    virtual engine::Event<std::string>& OnWeChatMiniProgramOpenApp() = 0;  // the mini program's message

    virtual void Initialize() = 0;
    virtual bool IsWeChatAppInstalled() = 0;
    virtual void OpenWeChatApp() = 0;
    // The data text is passed on in whatever form the WeChat module takes.
    virtual void ShareImageToFriend(const std::string& data) = 0;
    virtual void ShareImageToMoments(const std::string& data) = 0;
    virtual void ShareImageUrlToFriend(const std::string& imageUrl) = 0;
    virtual void ShareImageUrlToMoments(const std::string& imageUrl) = 0;
    virtual void ShareUrlToFriend(const std::string& title, const std::string& description,
                                  const std::string& webPageUrl, const std::string& thumbImageUrl) = 0;
    virtual void ShareUrlToMoments(const std::string& title, const std::string& description,
                                   const std::string& webPageUrl, const std::string& thumbImageUrl) = 0;
    // True when the mini program could be opened.
    virtual bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) = 0;
    virtual bool IsWeChatPopupInteractionTurnedOff() = 0;
};

}  // namespace TB::Base
