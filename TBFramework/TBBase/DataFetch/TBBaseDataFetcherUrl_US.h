#pragma once

#include <string>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"

namespace TB::Base {

// The configuration endpoint of the global backend, per tier.
class TBBaseDataFetcherUrl_US : public TBBaseDataFetcherUrl {
public:
    static const std::string& USDataUrlBaseProduction() { return BaseUrls().USDataUrlBaseProduction; }
    static const std::string& USDataUrlBasePreview() { return BaseUrls().USDataUrlBasePreview; }
    static const std::string& USDataUrlBaseStaging() { return BaseUrls().USDataUrlBaseStaging; }

    // The full address for the current tier.
    static std::string GetUrl() {
        return TBBaseDataFetcherUrl::GetUrl(USDataUrlBaseProduction(), USDataUrlBasePreview(),
                                            USDataUrlBaseStaging());
    }
};

}  // namespace TB::Base
