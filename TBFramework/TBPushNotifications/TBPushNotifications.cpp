/*
 * Connects the device's notification platform with the facade's proxy, in both directions.
 * Register and unregister requests raised on the proxy go down to the platform; received and
 * opened notifications come up from the platform and leave through the proxy. Initialize makes
 * these connections once, and the destructor takes the proxy's side apart again.
 */
#include "TBFramework/TBPushNotifications/TBPushNotifications.h"

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::PushNotifications {
namespace {

// Returns a reference to the pointer, so callers assign through it. The reset hook is registered
// on the first call and sets the pointer back to null.
TBPushNotifications*& Current() {
    static TBPushNotifications* current = nullptr;
    static const engine::StaticStateReset reset("TB::PushNotifications::TBPushNotifications", [] { current = nullptr; });
    return current;
}

// The default branch covers every platform not named, so the result is never null and the handlers
// can use it unchecked.
std::unique_ptr<IPushNotificationPlatform> PlatformOfThisDevice() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return std::make_unique<TBPushNotificationPlatformAndroid>();
        case engine::RuntimePlatform::IPhonePlayer: return std::make_unique<TBPushNotificationPlatformIOS>();
        case engine::RuntimePlatform::LinuxPlayer: return std::make_unique<TBPushNotificationPlatformDesktop>();
        default: return std::make_unique<TBPushNotificationsPlatformEngineEditor>();
    }
}

}  // namespace

TBPushNotifications::TBPushNotifications() : TBBaseImmediateModuleProxy(ModuleKey) {}

TBPushNotifications::~TBPushNotifications() {
    if (auto* proxy = TBBasePushNotificationsProxy::Instance()) {
        // Remove needs the same object and method pair that Initialize bound.
        proxy->OnRegisterForPushNotificationsRequested.Remove(engine::Bind(this, &TBPushNotifications::HandleOnRegister));
        proxy->OnUnregisterForPushNotificationsRequested.Remove(engine::Bind(this, &TBPushNotifications::HandleOnUnregister));
    }
    // Only the current module clears the pointer; destroying an older one leaves its successor in
    // place.
    if (Current() == this) Current() = nullptr;
}

TBPushNotifications* TBPushNotifications::Instance() { return Current(); }

void TBPushNotifications::Initialize() {
    if (_isInitialized) return;
    TBPushNotificationsLogger::Log(ClassName, "Initializing");
    Current() = this;
    _platform = PlatformOfThisDevice();
    _platform->Initialize();
    _platform->OnPushNotificationOpened.Add(engine::Bind(this, &TBPushNotifications::HandleOnOpened));
    _platform->OnPushNotificationReceived.Add(engine::Bind(this, &TBPushNotifications::HandleOnReceived));
    // The facade's proxy has to exist by now, since a repeated Initialize returns at the guard and
    // would not connect it. The platform is set before this point because a request may arrive as
    // soon as the handlers are added.
    if (auto* proxy = TBBasePushNotificationsProxy::Instance()) {
        proxy->OnRegisterForPushNotificationsRequested.Add(engine::Bind(this, &TBPushNotifications::HandleOnRegister));
        proxy->OnUnregisterForPushNotificationsRequested.Add(engine::Bind(this, &TBPushNotifications::HandleOnUnregister));
    }
    _isInitialized = true;
    // Comes last because it reports the module as initialised, and whoever reacts should find
    // everything connected.
    TBBaseImmediateModuleProxy::Initialize();
}

void TBPushNotifications::HandleOnRegister(std::string userId, CompletionCallback callback) {
    _platform->RegisterForPushNotifications(userId, std::move(callback));
}

void TBPushNotifications::HandleOnUnregister(std::string userId, CompletionCallback callback) {
    _platform->UnregisterForPushNotifications(userId, std::move(callback));
}

// The data stays out of the log: it may be a deep link with its parameters.
void TBPushNotifications::HandleOnReceived(std::string key, std::string data) {
    TBPushNotificationsLogger::Log(ClassName, "Notifying of Push Notification Received with key " + key + " and data " +
                                                  TBPushNotificationsLogger::Withheld(data));
    // The proxy is looked up at each delivery because it can be destroyed before this module.
    if (auto* proxy = TBBasePushNotificationsProxy::Instance()) proxy->SendOnPushNotificationReceivedEvent(key, data);
}

void TBPushNotifications::HandleOnOpened(std::string key, std::string data) {
    TBPushNotificationsLogger::Log(ClassName, "Notifying of Push Notification Opened with key " + key + " and data " +
                                                  TBPushNotificationsLogger::Withheld(data));
    if (auto* proxy = TBBasePushNotificationsProxy::Instance()) proxy->SendOnPushNotificationOpenedEvent(key, data);
}

}  // namespace TB::PushNotifications
