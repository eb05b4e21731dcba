#pragma once

#include <string>

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyData.h"

namespace TB::Base {

// The current privacy data and the addresses of the policy documents, for the parents' center,
// the account screens and the analytics opt-out screen. Main thread only.
class TBPrivacyPolicy {
public:
    static constexpr const char* CLASS_NAME = "<color=#1E90FF>TBPrivacyPolicy</color>";
    static constexpr const char* AgreedPrivacyPolicyVersionKey = "AgreedPrivacyPolicyVersionKey";
    static constexpr int ApiVersion = 1;
    static constexpr int NoDataVersion = 0;

    // The fetched record, or before any fetch the default one (version 0, region "Unknown", the
    // default policy address).
    static const TBPrivacyPolicyData& PrivacyPolicyData();
    static bool HasUpdatedPrivacyPolicyData();
    static void UpdatePrivacyPolicyURL(const TBPrivacyPolicyData& data);

    static std::string GetURLParameters();
    static std::string GetURL();
    static std::string GetURLGlobal();
    static std::string GetUrlPrivacyChildProtection();
    static std::string GetUrlPrivacyPolicySummary();
    static std::string GetUrlPermissionDescription();
    static std::string GetUrlThirdPartySdkList();
    static std::string GetUrlUserProfileList();

    // True when the version agreed to is at least the current one.
    static bool CheckIfAgreedPrivacyPolicyIsLatestVersion();
    static int GetAgreedPrivacyPolicyVersion();
    static void CacheAgreedPrivacyPolicyVersion(int version);
};

}  // namespace TB::Base
