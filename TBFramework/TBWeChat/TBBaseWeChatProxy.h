/*
 * Declares the facade's WeChat side, where traffic runs both ways: the app calls down through the
 * overrides, and TBWeChat reports back through the Send methods. Each Send method invokes one
 * stored event, and the matching accessor gives the app that same event to subscribe to. The
 * events belong to the proxy object, so subscriptions are tied to its lifetime.
 */
#pragma once

#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseWeChatProxy.h"
#include "engine/core/Event.h"

namespace TB::WeChat {

// The WeChat module behind the framework's WeChat facade: every call forwards to TBWeChat, and
// the module raises the events through Instance(). Main thread only.
class TBBaseWeChatProxy : public Base::ITBBaseWeChatProxy {
public:
    ~TBBaseWeChatProxy() override;

    // The first proxy whose Initialize ran and that still exists; null before.
    static TBBaseWeChatProxy* Instance();

    // The accessors return references into this object, so they must not be kept after the proxy
    // is destroyed.
    engine::Event<>& OnShareToFriendSucceed() override { return _onShareToFriendSucceed; }
    engine::Event<>& OnShareToMomentsSucceed() override { return _onShareToMomentsSucceed; }
    engine::Event<>& OnSDKOpenAppFromWeChat() override { return _onSDKOpenAppFromWeChat; }
    engine::Event<std::string>& OnWeChatMiniProgramOpenApp() override { return _onWeChatMiniProgramOpenApp; }

    void Initialize() override;
    bool IsWeChatAppInstalled() override;
    void OpenWeChatApp() override;
    void ShareImageToFriend(const std::string& data) override;
    void ShareImageToMoments(const std::string& data) override;
    void ShareImageUrlToFriend(const std::string& imageUrl) override;
    void ShareImageUrlToMoments(const std::string& imageUrl) override;
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                          const std::string& thumbImageUrl) override;
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                           const std::string& thumbImageUrl) override;
    bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) override;
    bool IsWeChatPopupInteractionTurnedOff() override;

    // TBWeChat calls the two share methods after the SDK reports a successful share, picking one
    // by the share type.
    void SendShareToFriendSucceedEvent() { _onShareToFriendSucceed.Invoke(); }
    void SendShareToMomentsSucceedEvent() { _onShareToMomentsSucceed.Invoke(); }
    void SendSDKOpenAppFromWeChat() { _onSDKOpenAppFromWeChat.Invoke(); }
    // Hands the message on unchanged; it is the one event here that carries data.
    void SendOnSDKWeChatMiniProgramOpenApp(const std::string& message) { _onWeChatMiniProgramOpenApp.Invoke(message); }

private:
    engine::Event<> _onShareToFriendSucceed;
    engine::Event<> _onShareToMomentsSucceed;
    engine::Event<> _onSDKOpenAppFromWeChat;
    engine::Event<std::string> _onWeChatMiniProgramOpenApp;
};

}  // namespace TB::WeChat
