#pragma once

#include <string>
#include <string_view>

namespace sdk::push {

// The device's push service as the app meets it on this machine: it hands a notification's
// payload to the app's listener object by name and method, as a native push SDK does, on the main
// thread at the start of the next frame. A notification shown and tapped by the system is
// "opened"; one that arrived while the app ran is "received".
class PushServiceStandIn {
public:
    static constexpr const char* ListenerObject = "TBPushNotificationsNativeListener";
    static constexpr const char* ReceivedMethod = "OnPushNotificationReceivedCallback";
    static constexpr const char* OpenedMethod = "OnPushNotificationOpenedCallback";
    static constexpr const char* LogMethod = "OnNativeLogReceivedCallback";

    // A payload as the service sends it: {"data": "<the JSON text of {"key": key, "data": data}>"}.
    static std::string Payload(std::string_view key, std::string_view data);
    // False (logged) when no frame loop runs to deliver it.
    static bool DeliverReceived(const std::string& payload);
    static bool DeliverOpened(const std::string& payload);
    static bool DeliverLog(const std::string& text);
};

}  // namespace sdk::push
