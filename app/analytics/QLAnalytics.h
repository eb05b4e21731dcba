#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell/QLLogger.h"

namespace TB::QL {

// The app's product events. For now nothing is sent to an analytics service: an event is only
// written to the app log (with the given log type), so runs and tests show what would be sent.
// The services come with the analytics subsystem. Main thread only.
class QLAnalytics {
public:
    enum class AnalyticsType { Default = 0 };
    // Parameters in the order they were given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void LogEvent(std::string_view eventName, const Parameters& parameters,
                         AnalyticsType analyticsType = AnalyticsType::Default, QLLogger::Type logType = QLLogger::Type::Log);
};

}  // namespace TB::QL
