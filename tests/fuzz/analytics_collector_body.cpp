// The development backend's analytics collector: any body is kept as one line of JSON that reads
// back with the service and event it named, or refused with a reason; an opt-out record is
// kept without its project token.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "AnalyticsCollectorBackend.h"
#include "FuzzSupport.h"

using devbackend::AnalyticsCollectorBackend;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(quillora::fuzz::Text(data, size));
    std::string error;
    if (const auto line = AnalyticsCollectorBackend::ParseEvent(body, &error)) {
        Require(line->find('\n') == std::string::npos, "one line");
        const auto json = nlohmann::json::parse(*line);
        Require(json["service"].is_string() && !json["service"].get<std::string>().empty(), "names its service");
        Require(json["event"].is_string(), "names its event");
        Require(json["properties"].is_object(), "properties are an object");
    } else {
        Require(!error.empty(), "a refused event says why");
    }
    error.clear();
    if (const auto record = AnalyticsCollectorBackend::ParseOptOut(body, &error)) {
        const auto json = nlohmann::json::parse(*record);
        Require(!json["mixpanel"].contains("projectToken"), "no project token is kept");
        Require(record->find('\n') == std::string::npos, "one line");
    } else {
        Require(!error.empty(), "a refused opt-out says why");
    }
    return 0;
}
