#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TB::Base {

// The cache's log lines: its tag, and the dumps of keys and names that follow a message.
class TBBaseCacherLogHelper {
public:
    static constexpr const char* CacherLogName = "<color=cyan>TBBaseCacher</color>";

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    // Errors of the cache are wrapped in red, as the connection layer's are.
    static std::string Red(std::string_view message);
    // message + " (" + count + ")", then ">>> " + key per key and "\t-> " + name per name.
    static std::string Dump(std::string_view message, const std::vector<std::pair<std::string, std::vector<std::string>>>& keys);
    static std::string Dump(std::string_view message, const std::vector<std::string>& names);
};

}  // namespace TB::Base
