/*
 * Turns each connection milestone into an analytics event and sends it to two services. The public
 * methods pick an event name, build parameters with Duration or Error where they need them, and
 * hand both to Send, the one place that talks to the services. The class keeps no state, so calls
 * may come in any order, and a repeated call sends the event again.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsLogger.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsEvents.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionUtilities.h"

namespace TB::Base {
namespace {

using Events = TBBaseConnectionAnalyticsEvents;
using Analytics::TBAnalyticsParameters;

// Both services get the same name and parameters, so an event added through this function reaches
// the two alike. Without parameters an empty set is sent.
void Send(const std::string& eventName, const TBAnalyticsParameters& parameters = {}) {
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.EngineAnalytics().LogEvent(eventName, parameters);
    analytics.SensorsData().LogEvent(eventName, parameters);
}

// The segment is worked out from the seconds as passed in, not from the clamped value beside it.
TBAnalyticsParameters Duration(int seconds) {
    return {{Events::DurationParam, TBBaseConnectionUtilities::GetClampedDuration(seconds)},
            {Events::DurationSegmentParam, TBBaseConnectionUtilities::GetDurationSegment(seconds)}};
}

// Failure reasons and the reason for choosing offline mode share this one parameter, so the event
// name tells them apart.
TBAnalyticsParameters Error(const std::string& error) { return {{Events::ErrorParam, error}}; }

}  // namespace

void TBBaseConnectionAnalyticsLogger::LogConnectionDurationEvent(int seconds) {
    Send(Events::ConnectionDurationEvent, Duration(seconds));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionScreenVisibleDurationEvent(int seconds) {
    Send(Events::ConnectionScreenVisibleDurationEvent, Duration(seconds));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionScreenNotSeenEvent() { Send(Events::ConnectionScreenNotSeenEvent); }
void TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendDurationEvent(int seconds) {
    Send(Events::ConnectToTBBackendDurationEvent, Duration(seconds));
}
void TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendErrorEvent(const std::string& error) {
    Send(Events::ConnectToTBBackendErrorEvent, Error(error));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionErrorEvent(const std::string& error) {
    Send(Events::ConnectionGenericErrorEvent, Error(error));
}
void TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendFailedPopupEvent() {
    Send(Events::ConnectToTBBackendFailedPopupEvent);
}
void TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendTimeOutPopupShownPerSessionEvent(int popupCount) {
    // A count of zero or less sends nothing, so a session without popups leaves no event.
    if (popupCount < 1) return;
    Send(Events::ConnectToTBBackendFailedPopupPerSessionEvent, {{Events::PopupCountParam, popupCount}});
}
void TBBaseConnectionAnalyticsLogger::LogOnModuleFailedToLaunchOnline(const std::string& reason) {
    Send(Events::ModuleFailedToLaunchOnlineEvent, Error(reason));
}
void TBBaseConnectionAnalyticsLogger::LogOfflineModeSelectedEvent(const std::string& reason) {
    Send(Events::OfflineModeSelectedEvent, Error(reason));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionInterfaceOnline(const std::string& moduleKey, int seconds) {
    // The event name depends on the module, so each module key yields an event of its own, not a
    // parameter on a shared one.
    Send(moduleKey + Events::ModuleConnectionDurationEvent, Duration(seconds));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionDurationAfterBackendDataEvent(const std::string& eventName,
                                                                                 int seconds) {
    // The caller supplies the complete event name; no prefix or suffix is added.
    Send(eventName, Duration(seconds));
}
void TBBaseConnectionAnalyticsLogger::LogConnectionStateCheckEvent(const std::string& checkType,
                                                                   const std::string& unfinishedModules) {
    Send(Events::ConnectionStateEvent, {{Events::ConnectionStateCheckTypeParam, checkType},
                                        {Events::ConnectionStateUnfinishedModuleParam, unfinishedModules}});
}

}  // namespace TB::Base
