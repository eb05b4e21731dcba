/*
 * Builds an event's log line and passes the event on to each service whose flag is set.
 * LogOneOffEvent goes through LogEvent too, with a stored marker per event name around it, and the
 * parameters stay the caller's throughout.
 */
#include "app/analytics/QLAnalyticsEventHelper.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "app/core/RunModes.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL {

// Null parameters leave the braces empty: event X gives "LogEvent X {  } ", with two blanks
// between them.
std::string QLAnalyticsEventHelper::LogLine(std::string_view eventName, const Parameters* parameters) {
    std::string line = "LogEvent " + std::string(eventName) + " { ";
    if (parameters) {
        bool first = true;
        for (const auto& [key, value] : *parameters) {
            if (!first) line += " , ";
            first = false;
            // Only this text is masked; LogEvent hands the services the real value.
            line += key + " : " + (Analytics::TBAnalyticsRuntimeUtils::IsPersonalKey(key) ? std::string("***") : value);
        }
    }
    return line + " } ";
}

void QLAnalyticsEventHelper::LogEvent(std::string_view eventName, const Parameters* parameters, QLAnalyticsType services,
                                      QLLogger::Type logType) {
    if (RunModes::EditorDirectRunMode) return;
    // Tested before LogLine is called, so no text is built when nothing would be written.
    if (logType == QLLogger::Type::CachedLog || QLLogger::LogEnabled()) {
        QLLogger::Log("QLAnalytics", LogLine(eventName, parameters), logType);
    }
    auto& analytics = Analytics::TBAnalytics::Instance();
    const std::string name(eventName);
    if (parameters) {
        // Converted once for the three services below; AppsFlyer takes the text pairs as they are,
        // null included.
        const auto values = Analytics::TBAnalyticsRuntimeUtils::FromText(*parameters);
        if (HasFlag(services, QLAnalyticsType::Engine)) analytics.EngineAnalytics().LogEvent(name, values);
        if (HasFlag(services, QLAnalyticsType::Sensors)) analytics.SensorsData().LogEvent(name, values);
        if (HasFlag(services, QLAnalyticsType::Mixpanel)) analytics.Mixpanel().LogEvent(name, values);
    } else {
        if (HasFlag(services, QLAnalyticsType::Engine)) analytics.EngineAnalytics().LogEvent(name);
        if (HasFlag(services, QLAnalyticsType::Sensors)) analytics.SensorsData().LogEvent(name);
        if (HasFlag(services, QLAnalyticsType::Mixpanel)) analytics.Mixpanel().LogEvent(name);
    }
    if (HasFlag(services, QLAnalyticsType::AppsFlyer)) analytics.AppsFlyer().LogEvent(name, parameters);
}

void QLAnalyticsEventHelper::LogOneOffEvent(std::string_view eventName, const Parameters* parameters, QLAnalyticsType services) {
    const std::string key = OneOffKeyPrefix + std::string(eventName);
    if (engine::PlayerPrefs::HasKey(key)) return;
    LogEvent(eventName, parameters, services, QLLogger::Type::Log);
    // HasKey looks only at whether the marker exists, so the 1 is never read back.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace TB::QL
