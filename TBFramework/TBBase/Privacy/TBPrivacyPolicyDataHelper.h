#pragma once

#include <string>
#include <vector>

namespace TB::Base {

class TBPrivacyPolicyDataHelper {
public:
    static constexpr const char* HasAgreedPrivacyPolicyKey = "HasAgreedPrivacyPolicyKey";
    static constexpr const char* StatusOfPrivacyPolicyKey = "StatusOfPrivacyPolicyKey";
    static constexpr const char* AgreedPrivacyPolicyVersionKey = "AgreedPrivacyPolicyVersionKey";
    static constexpr const char* HasTrackedPrivacyPolicyEventsKey = "HasTrackedPrivacyPolicyEventsKey";

    // Modules the framework removes when the agreement was declined.
    static const std::vector<std::string>& ExcludedModules() {
        static const std::vector<std::string> modules{"TBAnalytics", "TBHuawei"};
        return modules;
    }
};

}  // namespace TB::Base
