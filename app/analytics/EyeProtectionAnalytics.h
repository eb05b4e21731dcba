#pragma once

#include <string>

#include "app/analytics/QLAnalyticsSubClass.h"

namespace TB::QL {

// The product events of the rest periods. Main thread only.
class EyeProtectionAnalytics : public QLAnalyticsSubClass {
public:
    using QLAnalyticsSubClass::QLAnalyticsSubClass;

    static constexpr const char* ShowCountKey = "QL_ShowFreezeTimePopupCount";
    static constexpr const char* OpenFreezeTimeSettingCountKey = "QL_OpenFreezeTimeSettingCount";

    // "Popup_FreezeTime": counts the shows in the preference store (the first reports 1) and
    // reports "OpenCount" and "PopupTime" (HH:mm of the app clock).
    void LogFreezeTimePopupShow() const;
    // The popup's close is not reported.
    void LogFreezeTimePopupClose() const {}
    // The rest-period window opened ("OpenCount", the openings before this one, the first being 1),
    // and closed with its two periods as they stand.
    void LogOpenFreezeTimeSetting() const;
    struct FreezeTimeSettings {
        bool noon = false;
        std::string noonStart, noonEnd;
        bool evening = false;
        std::string eveningStart, eveningEnd;
    };
    void LogCloseFreezeTimeSetting(const FreezeTimeSettings& settings) const;
};

}  // namespace TB::QL
