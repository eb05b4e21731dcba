#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// Where the privacy service and the maker's policy pages are: the resource
// "TBBase/TBPrivacyPolicyUrls", overlaid by the local settings member of the same name (so a run
// can point the service at the development backend).
struct TBPrivacyPolicyUrls {
    std::string ProductionUrl;
    std::string PreviewUrl;
    std::string StagingUrl;
    std::string TermsOfServiceUrl;
    std::string DefaultPrivacyPolicyUrl;
    std::string ChildProtectionUrl;
    std::string PolicySummaryUrl;
};
ENGINE_JSON_RECORD(TBPrivacyPolicyUrls, ProductionUrl, PreviewUrl, StagingUrl, TermsOfServiceUrl, DefaultPrivacyPolicyUrl,
                   ChildProtectionUrl, PolicySummaryUrl)

class TBPrivacyPolicyAPI {
public:
    static constexpr const char* ClassName = "TBPrivacyPolicyAPI";
    static constexpr const char* UrlsResource = "TBBase/TBPrivacyPolicyUrls";
    static constexpr const char* UrlsLocalSettingsSection = "TBPrivacyPolicyUrls";
    static constexpr int APIVersion = 1;
    static constexpr const char* FetchPrivacyPolicyData = "/gms/privacy/";

    static const TBPrivacyPolicyUrls& Urls();
    // The service endpoint of the current backend tier (test mode's choice).
    static std::string Endpoint();
};

}  // namespace TB::Base
