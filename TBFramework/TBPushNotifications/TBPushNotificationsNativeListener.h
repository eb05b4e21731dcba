#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::PushNotifications {

// The scene object a native push service addresses by name: it kept across scene loads, and its
// messages become the payload events the platform reads. Payloads stay out of the log (a
// notification's data may be a deep link with its parameters): only their length is written.
class TBPushNotificationsNativeListener : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBPushNotificationsNativeListener";
    static constexpr const char* ObjectName = "TBPushNotificationsNativeListener";
    static constexpr const char* OnPushNotificationReceivedCallbackMethodName = "OnPushNotificationReceivedCallback";
    static constexpr const char* OnPushNotificationOpenedCallbackMethodName = "OnPushNotificationOpenedCallback";
    static constexpr const char* OnNativeLogReceivedCallbackMethodName = "OnNativeLogReceivedCallback";

    TBPushNotificationsNativeListener();

    engine::Event<std::string> OnPushNotificationReceived;  // payload
    engine::Event<std::string> OnPushNotificationOpened;    // payload

    void OnPushNotificationReceivedCallback(const std::string& payload);
    void OnPushNotificationOpenedCallback(const std::string& payload);
    void OnNativeLogReceivedCallback(const std::string& text);

protected:
    void Awake() override;
};

// The iOS variant also hears how the system's registration for remote notifications went.
class TBPushNotificationsNativeListenerIOS : public TBPushNotificationsNativeListener {
public:
    static constexpr const char* RegisterForRemoteNotificationsSucceedCallbackMethodName =
        "RegisterForRemoteNotificationsSucceedCallback";
    static constexpr const char* RegisterForRemoteNotificationFailedCallbackMethodName =
        "RegisterForRemoteNotificationFailedCallback";

    TBPushNotificationsNativeListenerIOS();

    engine::Event<> OnRegisterForRemoteNotificationSucceed;
    engine::Event<std::string> OnRegisterForRemoteNotificationFailed;

    void RegisterForRemoteNotificationsSucceedCallback();
    void RegisterForRemoteNotificationFailedCallback(const std::string& error);
};

}  // namespace TB::PushNotifications
