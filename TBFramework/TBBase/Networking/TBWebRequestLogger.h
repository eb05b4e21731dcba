#pragma once

#include <string_view>

namespace TB::Base {

// The HTTP component's log front: tags in teal, errors in red.
class TBWebRequestLogger {
public:
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
};

}  // namespace TB::Base
