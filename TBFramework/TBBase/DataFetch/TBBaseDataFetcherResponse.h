#pragma once

#include <string>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherResponseCode.h"
#include "engine/text/Json.h"

namespace TB::Base {

// The part of the backend answer the fetcher judges it by. A missing or non-integer `code`
// keeps NoData, so only an answer that really says 0 counts as a success.
struct TBBaseDataFetcherResponse {
    std::string msg;
    std::string message;
    int code = static_cast<int>(TBBaseDataFetcherResponseCode::NoData);
};
ENGINE_JSON_RECORD(TBBaseDataFetcherResponse, msg, message, code)

}  // namespace TB::Base
