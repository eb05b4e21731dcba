#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/core/QLLogger.h"

namespace TB::QL {

// The product events of the photo recognition screen ("QL_OCR_…"), their parameters all text,
// sent through the app's common event call. Main thread only.
class OCRAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void LogEvent(std::string_view eventName, const Parameters& parameters = {}) const;
};

}  // namespace TB::QL
