/*
 * Listens for account refreshes and registers the account's id for push notifications when the
 * first user data arrives in an allowed country. Initialize must run once the account manager
 * exists. The manager is looked up at each use and not stored, so its absence is handled every
 * time.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountPushNotificationsHandler.h"

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Account::Core::Data {
namespace {

// Null when there is no account instance or it has no manager; callers must check.
TBAccountManager* Manager() {
    auto* account = TBAccount::Instance();
    return account ? account->UserAccountManager() : nullptr;
}

}  // namespace

TBAccountPushNotificationsHandler::~TBAccountPushNotificationsHandler() {
    // If the manager is already gone, there is nothing left to unsubscribe from.
    if (auto* manager = _subscribed ? Manager() : nullptr)
        manager->OnAccountDataRefreshSucceeded.Remove(engine::Bind(this, &TBAccountPushNotificationsHandler::HandleRefreshSucceeded));
}

void TBAccountPushNotificationsHandler::Initialize() {
    auto* manager = Manager();
    // Without a manager _subscribed stays false, so a later call can still succeed; once
    // subscribed, further calls do nothing.
    if (!manager || _subscribed) return;
    manager->OnAccountDataRefreshSucceeded.Add(engine::Bind(this, &TBAccountPushNotificationsHandler::HandleRefreshSucceeded));
    _subscribed = true;
}

bool TBAccountPushNotificationsHandler::CanRegisterAccountForPushNotifications() {
    return Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode == Base::TBBaseCountryCode::CN;
}

void TBAccountPushNotificationsHandler::HandleRefreshSucceeded(bool isInitialUserData) {
    // Later refreshes pass false and do not register again.
    if (isInitialUserData && CanRegisterAccountForPushNotifications()) RegisterAccountForPushNotifications();
}

void TBAccountPushNotificationsHandler::RegisterAccountForPushNotifications() {
    if (auto* manager = Manager())
        Base::TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications(manager->AccountUserData().data.id);
}

}  // namespace TB::Account::Core::Data
