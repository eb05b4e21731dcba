#pragma once

#include <string_view>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Account::Core {

// The account module's logger, over the framework's: tags in magenta, errors in red. Tokens,
// passwords and one-time codes are never handed to it.
class TBAccountLogger {
public:
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    // The message, ": ", the event name, a blank and the parameters as text.
    static void LogEventMessage(std::string_view tag, std::string_view message, std::string_view eventName,
                                const TB::Analytics::TBAnalyticsParameters& parameters);
};

}  // namespace TB::Account::Core
