#pragma once

#include <string_view>

namespace TB::TBVideoPlayer {

// The video module's log lines, under its own tag.
struct TBVideoPlayerLogger {
    static constexpr const char* moduleColor = "<color=green>";
    static constexpr const char* moduleName = "TBVideoPlayer";
    static constexpr const char* Tag = "<color=green>TBVideoPlayer</color>";
    static void Log(std::string_view message);
    // The message in red.
    static void LogError(std::string_view message);
};

}  // namespace TB::TBVideoPlayer
