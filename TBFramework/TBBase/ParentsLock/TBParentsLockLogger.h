#pragma once

#include <string_view>

namespace TB::Base {

// The parental lock's log lines, tagged in the module's colour.
class TBParentsLockLogger {
public:
    static constexpr const char* moduleColor = "<color=cobalt>";
    static void Log(std::string_view messengerName, std::string_view message);
    static void LogError(std::string_view messengerName, std::string_view message);
};

}  // namespace TB::Base
