#include "TBFramework/TBPushNotifications/TBPushNotificationsNativeListener.h"

#include "TBFramework/TBPushNotifications/TBPushNotificationsCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TB::PushNotifications {

TBPushNotificationsNativeListener::TBPushNotificationsNativeListener() {
    RegisterMessageHandler(OnPushNotificationReceivedCallbackMethodName,
                           [this](const std::string& payload) { OnPushNotificationReceivedCallback(payload); });
    RegisterMessageHandler(OnPushNotificationOpenedCallbackMethodName,
                           [this](const std::string& payload) { OnPushNotificationOpenedCallback(payload); });
    RegisterMessageHandler(OnNativeLogReceivedCallbackMethodName, [this](const std::string& text) { OnNativeLogReceivedCallback(text); });
}

void TBPushNotificationsNativeListener::Awake() {
    // The native side finds it by this name, whichever scene shows.
    gameObject()->SetName(ObjectName);
    engine::DontDestroyOnLoad(gameObject());
}

void TBPushNotificationsNativeListener::OnPushNotificationReceivedCallback(const std::string& payload) {
    TBPushNotificationsLogger::Log(ClassName, "OnPushNotificationReceivedCallback: " + TBPushNotificationsLogger::Withheld(payload));
    OnPushNotificationReceived.Invoke(payload);
}

void TBPushNotificationsNativeListener::OnPushNotificationOpenedCallback(const std::string& payload) {
    TBPushNotificationsLogger::Log(ClassName, "OnPushNotificationOpenedCallback: " + TBPushNotificationsLogger::Withheld(payload));
    OnPushNotificationOpened.Invoke(payload);
}

void TBPushNotificationsNativeListener::OnNativeLogReceivedCallback(const std::string& text) {
    TBPushNotificationsLogger::Log(ClassName, "Native Log: " + text);
}

TBPushNotificationsNativeListenerIOS::TBPushNotificationsNativeListenerIOS() {
    RegisterMessageHandler(RegisterForRemoteNotificationsSucceedCallbackMethodName,
                           [this](const std::string&) { RegisterForRemoteNotificationsSucceedCallback(); });
    RegisterMessageHandler(RegisterForRemoteNotificationFailedCallbackMethodName,
                           [this](const std::string& error) { RegisterForRemoteNotificationFailedCallback(error); });
}

void TBPushNotificationsNativeListenerIOS::RegisterForRemoteNotificationsSucceedCallback() {
    TBPushNotificationsLogger::Log(ClassName, "RegisterForRemoteNotificationsSucceedCallback");
    OnRegisterForRemoteNotificationSucceed.Invoke();
}

void TBPushNotificationsNativeListenerIOS::RegisterForRemoteNotificationFailedCallback(const std::string& error) {
    TBPushNotificationsLogger::LogError(ClassName, "RegisterForRemoteNotificationFailedCallback error message is: " + error);
    OnRegisterForRemoteNotificationFailed.Invoke(error);
}

}  // namespace TB::PushNotifications
