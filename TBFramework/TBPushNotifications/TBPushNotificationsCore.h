#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "TBFramework/TBBase/Facades/ITBBasePushNotificationsProxy.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::PushNotifications {

using CompletionCallback = std::function<void(bool success, int code)>;

// The module's log lines, tagged "<color=brown>" + key + "</color>". Notification data, tokens
// and user ids never go into them: a notification's data may hold a deep link with its
// parameters, and a token or user id addresses one child's device.
class TBPushNotificationsLogger {
public:
    static constexpr const char* ModuleColor = "<color=brown>";
    static void Log(std::string_view key, std::string_view message);
    static void LogError(std::string_view key, std::string_view message);
    // "<n characters>" for what is left out of a line.
    static std::string Withheld(std::string_view text);
};

class TBPushNotificationUtility {
public:
    static constexpr const char* ClassName = "TBPushNotificationUtility";
    // The payload {"data": "<JSON text of {\"key\": …, \"data\": …}>"}: its key and data.
    static bool TryGetNotificationData(std::string_view payload, std::string& key, std::string& data);
};

// The device registration with the maker's push backend.
class TBPushNotificationsAPIRequester {
public:
    static constexpr const char* ClassName = "TBPushNotificationsAPIRequester";
    static constexpr const char* APIVersion = "1";
    static constexpr const char* BindPushNotificationsAPI = "/ns/push/device-register";

    static void RegisterDeviceWithUserIdForNotifications(const std::string& userId, const std::string& pushSdk,
                                                         const std::string& pushToken, CompletionCallback callback);
    static void RegisterDeviceForNotifications(const std::string& pushSdk, const std::string& pushToken,
                                               CompletionCallback callback);

    // The body, keys in the backend's order: userId, platform, pushSdk, pushToken, bundleId, language.
    static std::string RequestBody(const std::string& userId, const std::string& pushSdk, const std::string& pushToken);
    // What an answer text means: (code is 0, code); (false, -1) when blank or unreadable.
    static std::pair<bool, int> ReadAnswer(std::string_view text);

private:
    static void Send(const std::string& userId, const std::string& pushSdk, const std::string& pushToken,
                     CompletionCallback callback);
};

// Where notifications and registrations come from on this device.
class IPushNotificationPlatform {
public:
    virtual ~IPushNotificationPlatform() = default;
    engine::Event<std::string, std::string> OnPushNotificationReceived;  // key, data
    engine::Event<std::string, std::string> OnPushNotificationOpened;    // key, data
    virtual void Initialize() = 0;
    virtual std::string GetPushToken() { return {}; }
    virtual std::string GetMostRecentPushMessage() { return {}; }
    virtual void RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) = 0;
    virtual void UnregisterForPushNotifications(const std::string& userId, CompletionCallback callback) = 0;
    // A payload as the native listener hands it over; decoded and raised when readable.
    void DeliverPayload(std::string_view payload, bool opened);
};

// No native push service is wired: every registration succeeds at once.
class TBPushNotificationPlatformAndroid : public IPushNotificationPlatform {
public:
    void Initialize() override {}
    void RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) override;
    void UnregisterForPushNotifications(const std::string& userId, CompletionCallback callback) override;
};

class TBPushNotificationsPlatformEngineEditor : public TBPushNotificationPlatformAndroid {
public:
    void Initialize() override;
};

class TBPushNotificationsNativeListenerIOS;

// Registers the device token the system gave with the backend ("apns"), and hears notifications
// through the native listener object it makes.
class TBPushNotificationPlatformIOS : public IPushNotificationPlatform {
public:
    static constexpr const char* ClassName = "TBPushNotificationPlatformIOS";
    static constexpr const char* APNSPush = "apns";
    ~TBPushNotificationPlatformIOS() override;
    void Initialize() override;
    std::string GetPushToken() override { return _deviceToken; }
    void SetDeviceToken(std::string token) { _deviceToken = std::move(token); }
    void RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) override;
    void UnregisterForPushNotifications(const std::string& userId, CompletionCallback callback) override;

private:
    void HandleOnPayloadReceived(std::string payload) { DeliverPayload(payload, false); }
    void HandleOnPayloadOpened(std::string payload) { DeliverPayload(payload, true); }

    std::string _deviceToken;
    engine::Ref<TBPushNotificationsNativeListenerIOS> _listener;
};

// The desktop player: a token of its own per installation (kept in the preferences), registered
// with the backend as the push SDK "desktop", so the registration can be seen there.
class TBPushNotificationPlatformDesktop : public TBPushNotificationPlatformIOS {
public:
    static constexpr const char* DesktopPush = "desktop";
    static constexpr const char* TokenPrefsKey = "TBPushNotifications_DesktopToken";
    void Initialize() override;
    void RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) override;
};

// The facade's implementation: forwards registrations to the module and raises its events.
class TBBasePushNotificationsProxy : public Base::ITBBasePushNotificationsProxy {
public:
    TBBasePushNotificationsProxy();
    ~TBBasePushNotificationsProxy() override;
    static TBBasePushNotificationsProxy* Instance();

    engine::Event<std::string, CompletionCallback> OnRegisterForPushNotificationsRequested;
    engine::Event<std::string, CompletionCallback> OnUnregisterForPushNotificationsRequested;

    engine::Event<std::string, std::string>& OnPushNotificationReceived() override { return _received; }
    engine::Event<std::string, std::string>& OnPushNotificationOpened() override { return _opened; }
    // Nothing (and no callback) while nobody listens: the module is not enabled.
    void RegisterUserForPushNotifications(const std::string& userId, CompletionCallback callback) override;
    void UnregisterUserForPushNotifications(const std::string& userId, CompletionCallback callback) override;
    void SendOnPushNotificationReceivedEvent(const std::string& key, const std::string& data) { _received.Invoke(key, data); }
    void SendOnPushNotificationOpenedEvent(const std::string& key, const std::string& data) { _opened.Invoke(key, data); }

private:
    engine::Event<std::string, std::string> _received;
    engine::Event<std::string, std::string> _opened;
};

}  // namespace TB::PushNotifications
