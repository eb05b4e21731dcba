#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"

#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

TBBaseWeChatProxyManager& TBBaseWeChatProxyManager::Instance() { return TBBaseSingleton<TBBaseWeChatProxyManager>::Instance(); }

void TBBaseWeChatProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateInstance<ITBBaseWeChatProxy>();
    if (!implementations.empty()) {
        _weChatProxy = std::move(implementations.front());
        // Unlike the Huawei and Xiaomi facades, the module starts before anyone listens.
        _weChatProxy->Initialize();
        _weChatProxy->OnShareToFriendSucceed().Add(engine::Bind(this, &TBBaseWeChatProxyManager::HandleOnShareToFriendSucceed));
        _weChatProxy->OnShareToMomentsSucceed().Add(
            engine::Bind(this, &TBBaseWeChatProxyManager::HandleOnShareToMomentsSucceed));
        _weChatProxy->OnSDKOpenAppFromWeChat().Add(engine::Bind(this, &TBBaseWeChatProxyManager::HandleOnSDKOpenAppFromWeChat));
        _weChatProxy->OnWeChatMiniProgramOpenApp().Add(
            engine::Bind(this, &TBBaseWeChatProxyManager::HandleOnWeChatMiniProgramOpenApp));
    }
    _isInitialized = true;
}

bool TBBaseWeChatProxyManager::IsWeChatAppInstalled() { return _weChatProxy && _weChatProxy->IsWeChatAppInstalled(); }

void TBBaseWeChatProxyManager::OpenWeChatApp() {
    if (_weChatProxy) _weChatProxy->OpenWeChatApp();
}
void TBBaseWeChatProxyManager::ShareImageToFriend(const std::string& data) {
    if (_weChatProxy) _weChatProxy->ShareImageToFriend(data);
}
void TBBaseWeChatProxyManager::ShareImageToMoments(const std::string& data) {
    if (_weChatProxy) _weChatProxy->ShareImageToMoments(data);
}
void TBBaseWeChatProxyManager::ShareImageUrlToFriend(const std::string& imageUrl) {
    if (_weChatProxy) _weChatProxy->ShareImageUrlToFriend(imageUrl);
}
void TBBaseWeChatProxyManager::ShareImageUrlToMoments(const std::string& imageUrl) {
    if (_weChatProxy) _weChatProxy->ShareImageUrlToMoments(imageUrl);
}
void TBBaseWeChatProxyManager::ShareUrlToFriend(const std::string& title, const std::string& description,
                                                const std::string& webPageUrl, const std::string& thumbImageUrl) {
    if (_weChatProxy) _weChatProxy->ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}
void TBBaseWeChatProxyManager::ShareUrlToMoments(const std::string& title, const std::string& description,
                                                 const std::string& webPageUrl, const std::string& thumbImageUrl) {
    if (_weChatProxy) _weChatProxy->ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}
void TBBaseWeChatProxyManager::OpenWeChatMiniProgram(const std::string& miniProgramId,
                                                     const std::string& miniProgramPath) {
    if (_weChatProxy) _weChatProxy->OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}

bool TBBaseWeChatProxyManager::IsWeChatPopupInteractionTurnedOff() {
    return _weChatProxy && _weChatProxy->IsWeChatPopupInteractionTurnedOff();
}

}  // namespace TB::Base
