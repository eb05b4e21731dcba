/*
 * Connects the framework's WeChat facade to the static calls of TBWeChat, so callers need no
 * reference to the module itself. Initialize claims the shared instance slot and the destructor
 * gives it back; between the two, TBWeChat finds the proxy through Instance() to raise its events.
 */
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"

#include "TBFramework/TBBase/Utilities/TBBaseFirstInstance.h"
#include "TBFramework/TBWeChat/TBWeChat.h"

namespace TB::WeChat {

// Without the release, Instance() could hand TBWeChat a pointer to a destroyed proxy.
TBBaseWeChatProxy::~TBBaseWeChatProxy() { Base::TBBaseFirstInstance<TBBaseWeChatProxy>::Release(this); }

TBBaseWeChatProxy* TBBaseWeChatProxy::Instance() { return Base::TBBaseFirstInstance<TBBaseWeChatProxy>::Get(); }

// Until this has run, TBWeChat finds no proxy and drops the events it would raise here.
void TBBaseWeChatProxy::Initialize() { Base::TBBaseFirstInstance<TBBaseWeChatProxy>::Claim(this); }

bool TBBaseWeChatProxy::IsWeChatAppInstalled() { return TBWeChat::IsWeChatAppInstalled(); }
void TBBaseWeChatProxy::OpenWeChatApp() { TBWeChat::OpenWeChat(); }
void TBBaseWeChatProxy::ShareImageToFriend(const std::string& data) { TBWeChat::ShareImageToFriend(data); }
void TBBaseWeChatProxy::ShareImageToMoments(const std::string& data) { TBWeChat::ShareImageToMoments(data); }
void TBBaseWeChatProxy::ShareImageUrlToFriend(const std::string& imageUrl) { TBWeChat::ShareImageUrlToFriend(imageUrl); }
void TBBaseWeChatProxy::ShareImageUrlToMoments(const std::string& imageUrl) { TBWeChat::ShareImageUrlToMoments(imageUrl); }
void TBBaseWeChatProxy::ShareUrlToFriend(const std::string& title, const std::string& description,
                                         const std::string& webPageUrl, const std::string& thumbImageUrl) {
    TBWeChat::ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}
void TBBaseWeChatProxy::ShareUrlToMoments(const std::string& title, const std::string& description,
                                          const std::string& webPageUrl, const std::string& thumbImageUrl) {
    TBWeChat::ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}
bool TBBaseWeChatProxy::OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) {
    return TBWeChat::OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}
bool TBBaseWeChatProxy::IsWeChatPopupInteractionTurnedOff() {
    auto* module = TBWeChat::Instance();
    // The module may not exist yet, and its data manager is built in its first Initialize; until
    // then the answer is false, meaning interaction is not turned off.
    return module && module->DataManager() && module->DataManager()->IsWeChatPopupInteractionTurnedOff();
}

}  // namespace TB::WeChat
