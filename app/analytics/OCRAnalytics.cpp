/*
 * Routes an event through the shared QLAnalytics::LogEvent with the service set and log type fixed
 * here.
 */
#include "app/analytics/OCRAnalytics.h"

#include "app/analytics/QLAnalytics.h"

namespace TB::QL {

void OCRAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters) const {
    QLAnalytics::LogEvent(eventName, parameters, QLAnalytics::AnalyticsType::Default, QLLogger::Type::Log);
}

}  // namespace TB::QL
