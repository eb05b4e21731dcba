#pragma once

namespace TB::QL {

// The product events of the rest periods. Main thread only.
class EyeProtectionAnalytics {
public:
    static constexpr const char* ShowCountKey = "QL_ShowFreezeTimePopupCount";

    // "Popup_FreezeTime": counts the shows in the preference store (the first reports 1) and
    // reports "OpenCount" and "PopupTime" (HH:mm of the app clock).
    static void LogFreezeTimePopupShow();
    // The popup's close is not reported.
    static void LogFreezeTimePopupClose() {}
};

}  // namespace TB::QL
