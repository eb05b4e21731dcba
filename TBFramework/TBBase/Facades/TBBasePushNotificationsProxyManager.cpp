#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

TBBasePushNotificationsProxyManager& TBBasePushNotificationsProxyManager::Instance() { return TBBaseSingleton<TBBasePushNotificationsProxyManager>::Instance(); }

void TBBasePushNotificationsProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<ITBBasePushNotificationsProxy>();
    if (!implementations.empty()) {
        _proxy = std::move(implementations.front().instance);
        _proxy->OnPushNotificationReceived().Add(
            engine::Bind(this, &TBBasePushNotificationsProxyManager::HandleOnPushNotificationReceived));
        _proxy->OnPushNotificationOpened().Add(
            engine::Bind(this, &TBBasePushNotificationsProxyManager::HandleOnPushNotificationOpened));
        TBLogger::Log(ClassName, "Selected TBPushNotificationsProxy: " + implementations.front().className);
    }
    _isInitialized = true;
}

void TBBasePushNotificationsProxyManager::RegisterUserForPushNotifications(const std::string& userId,
                                                                           std::function<void(bool, int)> onCompleteCallback) {
    if (_proxy) _proxy->RegisterUserForPushNotifications(userId, std::move(onCompleteCallback));
}

void TBBasePushNotificationsProxyManager::UnregisterUserForPushNotifications(
    const std::string& userId, std::function<void(bool, int)> onCompleteCallback) {
    if (_proxy) _proxy->UnregisterUserForPushNotifications(userId, std::move(onCompleteCallback));
}

}  // namespace TB::Base
