#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/text/Uri.h"
#include "engine/net/WebRequest.h"

namespace TB::Base {

// The one answer a TBWebRequest gives. A request that could not be made answers ResponseCode
// -1 with HasError set; callers count a response as good only when HasError is false, the code
// is 200 and TextData is not blank.
//
// The body is held once, by the client request: TextData and BinaryData are two views of it,
// empty when there is no request. Copies of the record share that one buffer. Main thread only.
struct TBWebRequestResponseData {
    int64_t ResponseCode = 0;
    std::string RequestUrl;  // the configured address, without the forced-region parameter
    bool HasError = false;
    std::string ErrorMessage;
    std::map<std::string, std::string> ResponseHeaders;
    engine::Uri UriData;  // the address actually requested; empty when it could not be parsed
    std::string CustomData;
    std::shared_ptr<engine::WebRequest> WebRequest;

    // The response body as text.
    const std::string& TextData() const {
        static const std::string empty;
        return WebRequest ? WebRequest->text() : empty;
    }
    // The response body bytes.
    std::span<const uint8_t> BinaryData() const {
        return WebRequest ? WebRequest->data() : std::span<const uint8_t>();
    }
};

}  // namespace TB::Base
