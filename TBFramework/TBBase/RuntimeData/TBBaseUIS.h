#pragma once

#include <functional>
#include <optional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::Base {

// Picks the backend endpoint of a region from the endpoint list the backend sent
// (gameInformationData.regionsEndpoints). An empty address means no endpoint.
class TBBaseUIS {
public:
    static constexpr const char* LogTag = "TBBaseUIS";

    // The framework root hands in the record it owns. Unset, or answering null, reads as a
    // default record. Reset between tests through StaticState.
    static void SetCoreDataSource(std::function<TBBaseRuntimeCoreData*()> source);

    // Null (with an error line) when there is no endpoint list at all; empty when no entry is
    // named after the region.
    static std::optional<std::string> GetForcedRegionUrl(TBBaseRegion region);
    // The endpoint of gameInformationData.region.
    static std::string GetRegionBasedUrl();
    // The endpoint of the user's account type: phone-number accounts live in China, e-mail ones
    // in the global region.
    static std::string GetUrlBasedOnAccountType();
};

}  // namespace TB::Base
