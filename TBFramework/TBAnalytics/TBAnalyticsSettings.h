#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Analytics {

// The analytics services' build keys, kept out of the code: the resource
// "TBAnalytics/TBAnalyticsSettings", overlaid by the local settings' member of the same name.
struct TBAnalyticsSettings {
    static constexpr const char* Resource = "TBAnalytics/TBAnalyticsSettings";
    static constexpr const char* LocalSettingsSection = "TBAnalyticsSettings";

    // The AppsFlyer developer key issued for the app.
    std::string appsFlyerDevKey;
    // The Mixpanel project that debug builds report to.
    std::string mixpanelDebugToken;

    static TBAnalyticsSettings Load();
};
ENGINE_JSON_RECORD(TBAnalyticsSettings, appsFlyerDevKey, mixpanelDebugToken)

}  // namespace TB::Analytics
