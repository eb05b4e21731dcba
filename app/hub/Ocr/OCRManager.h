#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/OCRResultData.h"
#include "engine/text/Json.h"

namespace Utils::OCR {

class OCRRequestHelper;

// The resource "Hub/OCRSettings", overlaid by the local settings member "OCRSettings": where the
// cloud OCR service lives and the app's client credentials (the secret is never logged).
struct OCRSettings {
    static constexpr const char* Resource = "Hub/OCRSettings";
    static constexpr const char* LocalSettingsSection = "OCRSettings";

    std::string serviceUrl;
    std::string apiKey;
    std::string secretKey;
};
ENGINE_JSON_RECORD(OCRSettings, serviceUrl, apiKey, secretKey)

// The one door to the cloud OCR service: one shared client for the process, made on the first
// check from the settings. Main thread only.
class OCRManager {
public:
    using ResultCallback = std::function<void(std::optional<OCRResultData>)>;

    // The callback runs once, on the main thread, with the answer or with nothing (no token,
    // no answer, an unreadable answer).
    static void CheckImage(const std::vector<uint8_t>& picture, ResultCallback callback);

    static std::shared_ptr<OCRRequestHelper> RequestHelper();
};

}  // namespace Utils::OCR
