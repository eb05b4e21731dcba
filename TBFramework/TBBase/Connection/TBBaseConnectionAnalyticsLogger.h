#pragma once

#include <string>

namespace TB::Base {

// The connection analytics: every event goes to the engine's analytics service and to
// SensorsData with the same name and parameters. Durations go out clamped to 45 s with their
// segment.
class TBBaseConnectionAnalyticsLogger {
public:
    static void LogConnectionDurationEvent(int seconds);
    static void LogConnectionScreenVisibleDurationEvent(int seconds);
    static void LogConnectionScreenNotSeenEvent();
    static void LogConnectToTBBackendDurationEvent(int seconds);
    static void LogConnectToTBBackendErrorEvent(const std::string& error);
    static void LogConnectionErrorEvent(const std::string& error);
    static void LogConnectToTBBackendFailedPopupEvent();
    // Only when the count is at least 1.
    static void LogConnectToTBBackendTimeOutPopupShownPerSessionEvent(int popupCount);
    static void LogOnModuleFailedToLaunchOnline(const std::string& reason);
    static void LogOfflineModeSelectedEvent(const std::string& reason);
    static void LogConnectionInterfaceOnline(const std::string& moduleKey, int seconds);
    static void LogConnectionDurationAfterBackendDataEvent(const std::string& eventName, int seconds);
    // unfinishedModules: the names joined with ", ", or "None".
    static void LogConnectionStateCheckEvent(const std::string& checkType, const std::string& unfinishedModules);
};

}  // namespace TB::Base
