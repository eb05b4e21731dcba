#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Json.h"

namespace TB::Account::API {

// The part of an answer's data the envelope reads itself: the address of UpdatePassword and
// FetchQrCodeWebUrl. The rest (the profile, the existence flag) is read from the raw text.
struct TBAccountAPIResponseData {
    std::string url;
};
ENGINE_JSON_RECORD(TBAccountAPIResponseData, url)

// The envelope of every account answer: code 0 is success; -1 when there was no answer text.
struct TBAccountAPIResponse {
    int32_t code = -1;
    std::string message;
    TBAccountAPIResponseData data;
};
ENGINE_JSON_RECORD(TBAccountAPIResponse, code, message, data)

}  // namespace TB::Account::API
