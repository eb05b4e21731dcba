/*
 * Sends the account module's profile and social-binding events to SensorsData alone, not to the
 * engine's analytics service. Binding events all pass through SendBindingEvent, which adds the
 * active SDK, while profile events read the kid count from the account manager at the moment of
 * sending. The account and the binding manager may both be absent; empty or zero values then take
 * their place.
 */
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::Account::Analytics {
namespace {

using TB::Analytics::TBAnalytics;

// Null while there is no account instance, so callers must check the result before reading user
// data.
const Core::TBAccountManager* Manager() {
    auto* account = TBAccount::Instance();
    return account ? account->UserAccountManager() : nullptr;
}

int KidProfileCount() {
    const auto* manager = Manager();
    return manager ? static_cast<int>(manager->AccountUserData().data.kidProfileDatas.size()) : 0;
}

// Takes the parameters by value so that the SDK name can be put in front of the caller's own.
// Without a binding manager the key is still present, with an empty string.
void SendBindingEvent(const char* eventName, TB::Analytics::TBAnalyticsParameters parameters = {}) {
    const auto* binding = TBAccountBindingManager::Current();
    parameters.insert(parameters.begin(),
                      {TBAccountAnalyticEvents::ParameterSocialSDK, binding ? binding->ActiveSocialSDK() : std::string()});
    TBAnalytics::Instance().SensorsData().LogEvent(eventName, parameters);
}

}  // namespace

void TBAccountAnalyticEvents::SendAccountBindingButtonTapEvent() { SendBindingEvent(EventBindingButtonTap); }
void TBAccountAnalyticEvents::SendAccountBindingSuccessEvent() { SendBindingEvent(EventBindingSuccess); }
void TBAccountAnalyticEvents::SendAccountBindingStatusEvent(bool isBinding) {
    SendBindingEvent(EventBindingStatus, {{ParameterBindingStatus, isBinding}});
}
void TBAccountAnalyticEvents::SendUnbindingButtonTapEvent() { SendBindingEvent(EventUnbindingButtonTap); }
void TBAccountAnalyticEvents::SendAccountUnbindingPopupConfirmedEvent() { SendBindingEvent(EventUnbindingPopupConfirmed); }
void TBAccountAnalyticEvents::SendAccountUnbindingPopupCloseEvent() { SendBindingEvent(EventUnbindingPopupClose); }

void TBAccountAnalyticEvents::SendAccountProfileKidsInfoEvent() {
    const int count = KidProfileCount();
    // Zero means no kids or no manager; in both cases neither the event nor the user property is
    // sent, so an earlier property value is not overwritten with 0.
    if (count == 0) return;
    const TB::Analytics::TBAnalyticsParameters parameters = {{ParameterProfileKidsNumber, count}};
    TBAnalytics::Instance().SensorsData().LogEvent(EventProfileInfo, parameters);
    // The same count is also stored on the user, not just on this one event.
    TBAnalytics::Instance().SensorsData().SetUserProperties(parameters);
}

void TBAccountAnalyticEvents::SendAddNewKidInfoTapEvent() {
    TBAnalytics::Instance().SensorsData().LogEvent(EventProfileAddNewKidInfoTap);
}

void TBAccountAnalyticEvents::SendAddNewKidInfoCompletedEvent() {
    // Unlike SendAccountProfileKidsInfoEvent, this one is sent even when the count is 0.
    TBAnalytics::Instance().SensorsData().LogEvent(EventProfileAddNewKidInfoCompleted,
                                                   {{ParameterProfileKidsNumber, KidProfileCount()}});
}

void TBAccountAnalyticEvents::SendAccountThirdPartyLoginOpenEvent(const char* eventName) {
    TBAnalytics::Instance().SensorsData().LogEvent(eventName);
}

void TBAccountAnalyticEvents::SendSetUserIdEvent() {
    const auto* manager = Manager();
    // Without a manager the id is passed as an empty string; the call is not skipped.
    SetStaticSuperProperties({{ParameterUserId, manager ? manager->AccountUserData().data.id : std::string()}});
}

void TBAccountAnalyticEvents::SetStaticSuperProperties(const TB::Analytics::TBAnalyticsParameters& properties) {
    TBAnalytics::Instance().SensorsData().SetStaticSuperProperties(properties);
}

}  // namespace TB::Account::Analytics
