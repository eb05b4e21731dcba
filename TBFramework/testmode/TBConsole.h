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

    // False when no such command is registered.
    static bool UnregisterCommand(const std::string& name);

    // Registered from the start: logs every command, in registration order, with its description.
    static constexpr const char* HelpCommand = "help";

    // Hears the console window open and close.
    class ITBConsoleListener {
    public:
        virtual ~ITBConsoleListener() = default;
        virtual void HandleOnConsoleToggled(bool isVisible) = 0;
    };

    enum class Corner { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
    static constexpr const char* OpenButtonText = "Open Console";

    // Showing makes (loads) the console when there is none. Then the open button shows exactly
    // while isVisible; the window stays as it is when shown (showing never opens it by itself)
    // and closes when hidden; automatic opening follows isVisible, never on errors or exceptions.
    // Hiding without a console does nothing.
    static void Toggle(bool isVisible);
    static bool Exists();
    // The console's window is open; false while there is no console.
    static bool IsVisible();
    static bool IsVisibleAndMaximized();
    static bool AutoOpen();
    static bool OpenButtonShown();
    static std::string OpenButtonLabel();
    static std::optional<Corner> DisplayCorner();
    // The tester's own opening and closing of the window (the open button, its close button):
    // the listeners hear each change, the last registered first. Nothing without a console.
    static void SetWindowVisible(bool visible);
    static void SetMaximized(bool maximized);

    // Once each; a listener must unregister before it goes.
    static void RegisterListener(ITBConsoleListener* listener);
    static void UnregisterListener(ITBConsoleListener* listener);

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
    static void Load();

    bool _isVisible = false;
    bool _isMaximized = false;
    bool _autoOpen = false;
    bool _openButtonShown = false;
    std::string _openButtonText;
    Corner _corner = Corner::TopLeft;
};

}  // namespace TB::Base
