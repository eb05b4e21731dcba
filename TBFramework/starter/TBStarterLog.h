#pragma once

#include <string_view>

namespace TB::Starter2::Core {

// The start module's log lines, under its own tag.
struct TBStarterLog {
    static constexpr const char* Tag = "<color=magenta>TBStarter</color>";
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace TB::Starter2::Core
