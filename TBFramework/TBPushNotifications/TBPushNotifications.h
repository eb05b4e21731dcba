#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBPushNotifications/TBPushNotificationsCore.h"

namespace TB::PushNotifications {

// The push-notification module's proxy for the framework. Initialize picks the device's
// platform (Android, iOS, the desktop player, else the editor's), connects it to the facade's
// proxy and reports initialised; Launch reports launched at once. Main thread only.
class TBPushNotifications : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBPushNotifications";
    static constexpr const char* ClassName = "TBPushNotifications";

    TBPushNotifications();
    ~TBPushNotifications() override;

    // The initialised module; null before.
    static TBPushNotifications* Instance();

    void Initialize() override;
    std::string GetPushToken() const { return _platform ? _platform->GetPushToken() : std::string(); }
    std::string GetPushMessage() const { return _platform ? _platform->GetMostRecentPushMessage() : std::string(); }
    IPushNotificationPlatform* Platform() const { return _platform.get(); }

private:
    void HandleOnRegister(std::string userId, CompletionCallback callback);
    void HandleOnUnregister(std::string userId, CompletionCallback callback);
    void HandleOnReceived(std::string key, std::string data);
    void HandleOnOpened(std::string key, std::string data);

    std::unique_ptr<IPushNotificationPlatform> _platform;
    bool _isInitialized = false;
};

}  // namespace TB::PushNotifications
