#pragma once

#include <string_view>

namespace TB::Base {

// The connection layer's log lines: tagged "<color=#58DB8F>" + messenger + "</color>", errors
// also in red.
class TBBaseConnectionLogger {
public:
    static constexpr const char* moduleColor = "<color=#58DB8F>";

    static void Log(std::string_view messengerName, std::string_view message);
    static void LogError(std::string_view messengerName, std::string_view message);
};

}  // namespace TB::Base
