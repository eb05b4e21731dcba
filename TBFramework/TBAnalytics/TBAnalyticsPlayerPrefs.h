/*
 * Names the preference keys shared by the analytics classes and declares the helpers that read,
 * set and delete them.
 */
#pragma once

namespace TB::Analytics {

// The analytics preferences (integers, 1 meaning set).
struct TBAnalyticsPlayerPrefs {
    // The privacy controller treats a missing value as enabled and stores 0 after a complete
    // opt-out, whereas IsSet would report a missing key as false.
    static constexpr const char* AnalyticsEnabledKey = "TBAnalytics_Enabled";
    static constexpr const char* EngineAnalyticsOptOutKey = "TBAnalytics_EngineAnalytics_OptedOut";
    static constexpr const char* AppsFlyerOptOutKey = "TBAnalytics_AppsFlyer_OptedOut";
    static constexpr const char* FirebaseOptOutKey = "TBAnalytics_Firebase_OptedOut";
    static constexpr const char* MixpanelOptOutKey = "TBAnalytics_Mixpanel_OptedOut";
    static constexpr const char* MixpanelOptOutExtraKey = "Mixpanel.IsTracking";
    static constexpr const char* SensorsDataOptOutKey = "TBAnalytics_SensorsData_OptedOut";

    static bool IsSet(const char* key);
    // Stores 1 and saves.
    static void Set(const char* key);
    static void DeleteAllAnalyticsPrefs();
};

}  // namespace TB::Analytics
