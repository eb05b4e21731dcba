#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// The privacy data the backend answers: the policy's version, the region it applies to and the
// addresses of the policy documents.
struct TBPrivacyPolicyData {
    int version = 0;
    std::string region = "Unknown";  // "Unknown", "Global" or "China"
    std::string url;
    std::string urlThirdPartySdkList;
    std::string urlUserProfileList;
    std::string urlPermissionDescription;
    std::string urlChina;
    std::string urlGlobal;
};
ENGINE_JSON_RECORD(TBPrivacyPolicyData, version, region, url, urlThirdPartySdkList, urlUserProfileList,
                   urlPermissionDescription, urlChina, urlGlobal)

// The answer's envelope: code 0 is success.
struct TBPrivacyPolicyDataFetcherResponse {
    int code = -1;
    std::string msg;
    TBPrivacyPolicyData data;
};
ENGINE_JSON_RECORD(TBPrivacyPolicyDataFetcherResponse, code, msg, data)

}  // namespace TB::Base
