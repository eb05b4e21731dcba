#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Json.h"

namespace TB::Account {

// The body of a game-data request and the record inside its answer; the fields travel in
// this order, the data as one JSON string the account backend stores as it is.
struct TBAccountGameData {
    std::string accountID;
    int64_t childID = 0;
    std::string bundleId;
    std::string gameData;
};
ENGINE_JSON_RECORD(TBAccountGameData, accountID, childID, bundleId, gameData)

// The account backend's answer to a game-data request: code 0 is success.
struct TBAccountGameDataResponse {
    TBAccountGameData data;
    int32_t code = -1;
    std::string message;
};
ENGINE_JSON_RECORD(TBAccountGameDataResponse, data, code, message)

struct TBAccountFileUploadResponseData {
    std::string fileUrl;
};
ENGINE_JSON_RECORD(TBAccountFileUploadResponseData, fileUrl)

struct TBAccountFileUploadResponse {
    TBAccountFileUploadResponseData data;
    int32_t code = -1;
    std::string message;
};
ENGINE_JSON_RECORD(TBAccountFileUploadResponse, data, code, message)

}  // namespace TB::Account
