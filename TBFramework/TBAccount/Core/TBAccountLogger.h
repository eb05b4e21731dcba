#pragma once

#include <string>
#include <string_view>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Account::Core {

// The account module's logger, over the framework's: tags in magenta, errors in red. Tokens,
// passwords and one-time codes are never handed to it, and the bodies and answers it shows go
// through WithoutLoginKeys first.
class TBAccountLogger {
public:
    // Members that name the person behind an account: a phone number or e-mail address that is a
    // login key (the body's "key", the profile's numbers and addresses).
    static bool IsLoginKeyMember(std::string_view name);
    // A JSON text with the value of every login-key member, at any depth, replaced by "***";
    // any other text unchanged.
    static std::string WithoutLoginKeys(std::string_view jsonText);
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    // The message, ": ", the event name, a blank and the parameters as text.
    static void LogEventMessage(std::string_view tag, std::string_view message, std::string_view eventName,
                                const TB::Analytics::TBAnalyticsParameters& parameters);
};

}  // namespace TB::Account::Core
