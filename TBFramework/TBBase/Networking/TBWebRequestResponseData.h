#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Uri.h"
#include "engine/net/WebRequest.h"

namespace TB::Base {

// The one answer a TBWebRequest gives. A request that could not be made answers ResponseCode
// -1 with HasError set; callers count a response as good only when HasError is false, the code
// is 200 and TextData is not blank.
struct TBWebRequestResponseData {
    int64_t ResponseCode = 0;
    std::string RequestUrl;  // the configured address, without the forced-region parameter
    bool HasError = false;
    std::string ErrorMessage;
    std::map<std::string, std::string> ResponseHeaders;
    engine::Uri UriData;  // the address actually requested; empty when it could not be parsed
    std::string TextData;
    std::vector<uint8_t> BinaryData;
    std::string CustomData;
    std::shared_ptr<engine::WebRequest> WebRequest;
};

}  // namespace TB::Base
