#pragma once

#include <string>

namespace TB::Base {

// What the user answered on each step of the privacy popup, and the analytics of those answers.
// Main thread only.
class TBPrivacyPolicyPopupAnalytics {
public:
    static constexpr const char* PopupEvent1 = "ChinaPrivacyPolicyPopup_1";
    static constexpr const char* PopupEvent2 = "ChinaPrivacyPolicyPopup_2";
    static constexpr const char* PopupEvent3 = "ChinaPrivacyPolicyPopup_3";
    static constexpr const char* AgreeParameter = "ChinaPrivacyPolicyPopup_Agree";

    // The step flags: false at start, kept for the rest of the process.
    static bool PrivacyPolicyPopup_1_Agree;
    static bool PrivacyPolicyPopup_2_Agree;
    static bool PrivacyPolicyPopup_3_Agree;
    static bool PrivacyPolicyPopup_AgeGuard_Agree;
    static bool PrivacyPolicyPopup_AgeGuardCancel_Agree;

    // Once, in China, after an agreement: the three steps' answers to the SensorsData service.
    static void SendPrivacyPolicyPopupEvents();
    static void SendEvent(const std::string& eventName, bool agree);
};

}  // namespace TB::Base
