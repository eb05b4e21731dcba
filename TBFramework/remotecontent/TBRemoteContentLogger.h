#pragma once

#include <string_view>

namespace TB::Common::RemoteContent {

// The remote-content layer's lines in the framework log, tagged "<color=green>TBRemoteContent</color>".
class TBRemoteContentLogger {
public:
    TBRemoteContentLogger() = delete;

    static constexpr const char* moduleColor = "<color=green>";
    static constexpr const char* moduleName = "TBRemoteContent";

    static void Log(std::string_view message);
    // The message goes in red.
    static void LogError(std::string_view message);
};

}  // namespace TB::Common::RemoteContent
