#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/diagnostics/Debug.h"

namespace TB::Base {

// The in-app developer console, headless: a visibility state on a hidden object "TBConsole"
// (kept across scene loads, made when first shown) and a process-wide command registry that
// exists whether or not the console has been made. Main thread only.
class TBConsole : public engine::Behaviour {
public:
    using CommandHandler = std::function<void(const std::vector<std::string>& args)>;

    // Registered from the start: logs every command, in registration order, with its description.
    static constexpr const char* HelpCommand = "help";

    // Showing makes the console when there is none; then sets its visibility and switches
    // automatic opening on (showing) or off (hiding). Hiding without a console does nothing.
    static void Toggle(bool isVisible);
    static bool Exists();
    // False while there is no console.
    static bool IsVisible();
    static bool AutoOpen();

    // False (with a warning) when the name is empty, has blanks or is taken; the first stays.
    static bool RegisterCommand(const std::string& name, const std::string& description, CommandHandler handler);
    // Splits the line on blanks: the first word names the command, the rest are its arguments.
    // False for an empty line or an unknown command (logged as a warning). A handler's exception
    // is logged, not passed on.
    static bool RunCommand(const std::string& line);
    // In registration order.
    static std::vector<std::string> CommandNames();
    static std::optional<std::string> CommandDescription(const std::string& name);

    // The console's log history: every line logged since StartLogHistory, the newest
    // MaxLogHistory kept. Lines are masked as every log sink sees them. Any thread may log.
    struct LogEntry {
        engine::LogType type = engine::LogType::Log;
        std::string message;
        std::string stackTrace;
    };
    static constexpr size_t MaxLogHistory = 2000;
    static void StartLogHistory();
    static std::vector<LogEntry> LogHistory();

private:
    bool _isVisible = false;
    bool _autoOpen = false;
};

}  // namespace TB::Base
