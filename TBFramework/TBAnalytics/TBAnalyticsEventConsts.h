/*
 * Gives the code that reports session events one shared spelling for the event names, parameter
 * names and device values, as compile-time constants that need no instance.
 */
#pragma once

namespace TB::Analytics {

// The session events' names and parameters.
struct TBAnalyticsEventConsts {
    // These are pointers to string literals: comparing two with == compares addresses, so wrap one
    // in std::string_view to compare the text.
    static constexpr const char* SessionEndEventName = "SessionEnd";
    static constexpr const char* SessionEndParameterName = "Duration";
    static constexpr const char* TBAppStartEventName = "TBAppStart";
    static constexpr const char* TBIntroVideoFinishedEventName = "TBIntroVideoFinished";
    static constexpr const char* TBFrameworkLaunchedEventName = "TBFrameworkLaunched";
    static constexpr const char* TBSessionPausedEventName = "TBSessionPaused";
    static constexpr const char* TBSessionResumedEventName = "TBSessionResumed";
    static constexpr const char* TBMobileDataRestrictionStatusEventName = "TBMobileDataRestrictionStatus";
    static constexpr const char* TBMobileDataIsUnRestrictedParameterName = "TBMobileData_IsUnRestricted";
    static constexpr const char* TBMobileDataDeviceInformationParameterName = "TBMobileData_DeviceInformation";
    static constexpr const char* TBMobileDataDevice_Phone = "Phone";
    static constexpr const char* TBMobileDataDevice_Tablet = "Tablet";
};

}  // namespace TB::Analytics
