#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "engine/text/Json.h"

namespace TB::Base {

// One backend endpoint: `region` is a region name ("Global", "China").
struct RegionData {
    std::string region;
    std::string url;
};
ENGINE_JSON_RECORD(RegionData, region, url)

// Filled at run time from the backend's "gameData" section; the resource normally leaves it default.
struct GameInformationData {
    TBBaseCountryCode countryCode = TBBaseCountryCode::Unknown;
    std::string storeURL;
    std::string customGameData;
    TBBaseRegion region = TBBaseRegion::Unknown;
    std::vector<RegionData> regionsEndpoints;
    bool reviewMode = false;
};
ENGINE_JSON_RECORD(GameInformationData, countryCode, storeURL, customGameData, region, regionsEndpoints, reviewMode)

}  // namespace TB::Base
