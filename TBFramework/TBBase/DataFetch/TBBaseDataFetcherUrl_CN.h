#pragma once

#include <string>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"

namespace TB::Base {

// The configuration endpoint of the China backend, per tier.
class TBBaseDataFetcherUrl_CN : public TBBaseDataFetcherUrl {
public:
    static const std::string& CNDataUrlBaseProduction() { return BaseUrls().CNDataUrlBaseProduction; }
    static const std::string& CNDataUrlBasePreview() { return BaseUrls().CNDataUrlBasePreview; }
    static const std::string& CNDataUrlBaseStaging() { return BaseUrls().CNDataUrlBaseStaging; }

    // The full address for the current tier.
    static std::string GetUrl() {
        return TBBaseDataFetcherUrl::GetUrl(CNDataUrlBaseProduction(), CNDataUrlBasePreview(),
                                            CNDataUrlBaseStaging());
    }
};

}  // namespace TB::Base
