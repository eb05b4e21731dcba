#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementStatus.h"

namespace TB::Base {

// The gate's stored state (integers in the preference store, each write saved at once) and its
// constants. Main thread only.
class TBPrivacyPolicyDataHelper {
public:
    static constexpr const char* CLASS_NAME = "<color=#1E90FF>TBPrivacyPolicyDataHelper</color>";
    // Link references in the popup's texts, each with its double quotes.
    static constexpr const char* TermsHrefText = "\"tos\"";
    static constexpr const char* PrivacyHrefText = "\"privacy\"";
    static constexpr const char* ChildrenAgeProtectionHrefText = "\"childrenprotection\"";

    static constexpr const char* HasAgreedPrivacyPolicyKey = "HasAgreedPrivacyPolicyKey";
    static constexpr const char* StatusOfPrivacyPolicyKey = "StatusOfPrivacyPolicyKey";
    static constexpr const char* AgreedPrivacyPolicyVersionKey = "AgreedPrivacyPolicyVersionKey";
    static constexpr const char* HasTrackedPrivacyPolicyEventsKey = "HasTrackedPrivacyPolicyEventsKey";

    // Modules the framework removes when the agreement was declined.
    static const std::vector<std::string>& ExcludedModules() {
        static const std::vector<std::string> modules{"TBAnalytics", "TBHuawei"};
        return modules;
    }

    static TBBaseLegalAgreementStatus GetStatusOfPrivacyPolicy();
    static void CacheStatusOfPrivacyPolicy(TBBaseLegalAgreementStatus status);
    static bool HasAgreedPrivacyPolicy();
    static void CacheHasAgreedPrivacyPolicyData();
    static bool HasTrackedPrivacyPolicyEvents();
    static void CacheHasTrackedPrivacyPolicyEventsData();
    // China, agreed, and the popup's events not sent yet.
    static bool CanTrackEvent();
    static bool IsChinaCountryCode();
    // What the console command removes: everything but the agreed version.
    static void RemovePrivacyPolicyPopupData();
};

}  // namespace TB::Base
