#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TB::Analytics {

// The analytics module's log lines: every class passes its own name, which is shown in the
// module's colour. Warnings and errors go to the framework logger's error channel.
class TBAnalyticsLogger {
public:
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    static void Log(std::string_view messengerName, std::string_view message);
    static void LogWarning(std::string_view messengerName, std::string_view message);
    static void LogError(std::string_view messengerName, std::string_view message);
    // message + ": " + event name + " " + the parameters as " - key = value " pieces.
    static void LogEventMessage(std::string_view className, std::string_view message, std::string_view eventName,
                                const TextParameters* parameters);
};

}  // namespace TB::Analytics
