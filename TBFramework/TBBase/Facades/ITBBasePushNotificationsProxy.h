#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace TB::Base {

// The push-notification module, implemented by its proxy; reached through
// TBBasePushNotificationsProxyManager. It needs no start of its own. Main thread only.
class ITBBasePushNotificationsProxy {
public:
    virtual ~ITBBasePushNotificationsProxy() = default;

    virtual engine::Event<std::string, std::string>& OnPushNotificationReceived() = 0;  // key, data
    virtual engine::Event<std::string, std::string>& OnPushNotificationOpened() = 0;    // key, data

    // The callback (success flag, code; their meaning is the module's) may be empty.
    virtual void RegisterUserForPushNotifications(const std::string& userId,
                                                  std::function<void(bool, int)> onCompleteCallback) = 0;
    virtual void UnregisterUserForPushNotifications(const std::string& userId,
                                                    std::function<void(bool, int)> onCompleteCallback) = 0;
};

}  // namespace TB::Base
