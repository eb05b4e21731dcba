#pragma once

#include <functional>
#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBasePushNotificationsProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the push-notification module. Without the module registrations do nothing
// (their callbacks are not called) and the events never fire. Main thread only.
class TBBasePushNotificationsProxyManager {
public:
    static constexpr const char* ClassName = "TBBasePushNotificationsProxyManager";

    engine::Event<std::string, std::string> OnPushNotificationReceived;  // key, data
    engine::Event<std::string, std::string> OnPushNotificationOpened;    // key, data

    static TBBasePushNotificationsProxyManager& Instance();

    void Initialize();
    bool HasProxy() const { return _proxy != nullptr; }

    void RegisterUserForPushNotifications(const std::string& userId, std::function<void(bool, int)> onCompleteCallback = {});
    void UnregisterUserForPushNotifications(const std::string& userId,
                                            std::function<void(bool, int)> onCompleteCallback = {});

private:
    void HandleOnPushNotificationReceived(std::string key, std::string data) { OnPushNotificationReceived.Invoke(key, data); }
    void HandleOnPushNotificationOpened(std::string key, std::string data) { OnPushNotificationOpened.Invoke(key, data); }

    std::unique_ptr<ITBBasePushNotificationsProxy> _proxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base
