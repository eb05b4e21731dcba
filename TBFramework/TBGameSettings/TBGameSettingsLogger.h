#pragma once

#include <string_view>

namespace TB::GameSettings {

// The game-settings module's log lines, tagged with the messenger's name in brown.
class TBGameSettingsLogger {
public:
    static void Log(std::string_view messengerName, std::string_view message);
    // An error line, the message in red.
    static void LogError(std::string_view messengerName, std::string_view message);
};

}  // namespace TB::GameSettings
