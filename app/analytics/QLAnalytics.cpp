#include "app/analytics/QLAnalytics.h"

namespace TB::QL {

void QLAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters, AnalyticsType /*analyticsType*/,
                           QLLogger::Type logType) {
    if (!QLLogger::LogEnabled()) return;
    std::string text = "event " + std::string(eventName);
    const char* separator = ": ";
    for (const auto& [key, value] : parameters) {
        text += separator + key + "=" + value;
        separator = ", ";
    }
    QLLogger::Log("QLAnalytics", text, logType);
}

}  // namespace TB::QL
