#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/QLLogger.h"

namespace TB::QL {

// The analytics services a product event goes to.
enum class QLAnalyticsType : int {
    Engine = 1,
    Sensors = 2,
    Mixpanel = 4,
    AppsFlyer = 8,
    // Engine analytics, SensorsData and Mixpanel; AppsFlyer only when asked for.
    Default = 7,
};

constexpr QLAnalyticsType operator|(QLAnalyticsType a, QLAnalyticsType b) {
    return static_cast<QLAnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(QLAnalyticsType set, QLAnalyticsType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The sender of the app's product events: writes the event's line to the app log (always for
// CachedLog, else while the app logger is on) and hands the event to each chosen service's
// manager, which queues or drops it by its own rules. Nothing happens while a scene runs
// directly in the editor. Main thread only.
class QLAnalyticsEventHelper {
public:
    static constexpr const char* OneOffKeyPrefix = "QLAnalytics_";
    // Parameters in the order they were given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void LogEvent(std::string_view eventName, const Parameters* parameters = nullptr,
                  QLAnalyticsType services = QLAnalyticsType::Default, QLLogger::Type logType = QLLogger::Type::Log);
    void LogEvent(std::string_view eventName, const Parameters& parameters, QLAnalyticsType services = QLAnalyticsType::Default,
                  QLLogger::Type logType = QLLogger::Type::Log) {
        LogEvent(eventName, &parameters, services, logType);
    }
    // The first time on this installation only (the marker "QLAnalytics_" + name is stored even
    // when the sending was suppressed).
    void LogOneOffEvent(std::string_view eventName, const Parameters* parameters = nullptr,
                        QLAnalyticsType services = QLAnalyticsType::Default);

    // "LogEvent X { A : 1 , B : 2 } ". Values of personal keys (the account's user id) read "***".
    static std::string LogLine(std::string_view eventName, const Parameters* parameters);
};

}  // namespace TB::QL
