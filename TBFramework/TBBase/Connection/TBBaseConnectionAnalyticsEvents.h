/*
 * Holds the strings that TBBaseConnectionAnalyticsLogger sends as event names, parameter names and
 * one fixed value. They go out exactly as written, so editing one changes the name under which
 * events are reported, even where the spelling differs from its neighbours.
 */
#pragma once

namespace TB::Base {

// Names and parameters of the connection analytics events.
struct TBBaseConnectionAnalyticsEvents {
    static constexpr const char* DurationParam = "Connection_Duration";
    // Sent together with DurationParam, computed from the same seconds.
    static constexpr const char* DurationSegmentParam = "Connection_DurationSegment";
    static constexpr const char* ErrorParam = "Connection_Error";
    static constexpr const char* PopupCountParam = "Connection_PopupCount";
    static constexpr const char* ConnectionStateCheckTypeParam = "ConnectionCheckType";
    static constexpr const char* ConnectionStateUnfinishedModuleParam = "ConnectionUnfinishedModule";
    // A value, not a name: it stands in for the module list when no module is unfinished.
    static constexpr const char* ConnectionStateAllDoneValue = "None";
    // A suffix appended to a module key, so the key "Shop" gives the event
    // "Shop_ConnectionDuration".
    static constexpr const char* ModuleConnectionDurationEvent = "_ConnectionDuration";

    static constexpr const char* ConnectionDurationEvent = "ConnectionDuration";
    static constexpr const char* ConnectionScreenVisibleDurationEvent = "ConnectionScreenVisibleDuration";
    static constexpr const char* ConnectionScreenNotSeenEvent = "ConnectionScreenNotSeenEvent";
    static constexpr const char* ConnectToTBBackendDurationEvent = "ConnectionToTBBackendDuration";
    static constexpr const char* ConnectToTBBackendErrorEvent = "ConnectionToTBBackendError";
    static constexpr const char* ConnectionGenericErrorEvent = "ConnectionGenericError";
    static constexpr const char* ConnectToTBBackendFailedPopupEvent = "ConnectionToTBBackendFailedPopup";
    // Carries the popup count, unlike the event above, which is sent without parameters.
    static constexpr const char* ConnectToTBBackendFailedPopupPerSessionEvent = "ConnectionToTBBackendFailedPopupPerSession";
    static constexpr const char* ModuleFailedToLaunchOnlineEvent = "ConnectionModuleFailedToLaunchOnline";
    static constexpr const char* OfflineModeSelectedEvent = "ConnectionOfflineModeSelected";
    static constexpr const char* ConnectionStateEvent = "ConnectionState";
};

}  // namespace TB::Base
