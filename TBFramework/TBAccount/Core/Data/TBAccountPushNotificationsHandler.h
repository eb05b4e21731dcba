#pragma once

namespace TB::Account::Core::Data {

// Registers the logged-in account for push notifications when its first profile arrives, in
// China only. Main thread only.
class TBAccountPushNotificationsHandler {
public:
    ~TBAccountPushNotificationsHandler();

    void Initialize();
    void RegisterAccountForPushNotifications();
    static bool CanRegisterAccountForPushNotifications();

private:
    void HandleRefreshSucceeded(bool isInitialUserData);

    bool _subscribed = false;
};

}  // namespace TB::Account::Core::Data
