#pragma once

#include <string_view>

namespace TB::MyCenter {

// The parents' center's log lines, tagged with the messenger's name in teal; errors in red.
class TBMyCenterLogger {
public:
    static void Log(std::string_view name, std::string_view message);
    static void LogError(std::string_view name, std::string_view message);
};

}  // namespace TB::MyCenter
