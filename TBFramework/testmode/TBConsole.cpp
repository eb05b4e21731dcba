/*
 * Keeps the console's state behind static functions: one process-wide record holds the console
 * object, the listeners and the commands, and a second holds the log lines. A command line is
 * split into words, its first word is looked up in the registry, and the handler found there runs
 * with the rest. Window changes go through SetWindowVisible, which stores the new state and then
 * tells the listeners. The log record has its own mutex because log sinks may be called from other
 * threads, while the first record has no lock. Both records are emptied by static-state resets.
 */
#include "TBFramework/testmode/TBConsole.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <sstream>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

namespace {

constexpr const char* ClassName = "TBConsole";

struct Command {
    std::string name;
    std::string description;
    TBConsole::CommandHandler handler;
};

// Declared ahead because the default command list in ConsoleState takes its address.
void ListCommands(const std::vector<std::string>&);

struct ConsoleState {
    engine::Ref<TBConsole> console;
    std::vector<TBConsole::ITBConsoleListener*> listeners;
    // Registration order; the console's own "help" comes first and is always there.
    std::vector<Command> commands = {{TBConsole::HelpCommand, "Lists every command with its description.", &ListCommands}};
};

// Kept apart from ConsoleState, which is reset by assigning a fresh value; a struct with a mutex
// cannot be assigned, so this one is cleared field by field. A sink of -1 means that nothing is
// being recorded.
struct LogHistoryState {
    std::mutex mutex;
    std::deque<TBConsole::LogEntry> entries;
    int sink = -1;
};

LogHistoryState& History() {
    static LogHistoryState history;
    static const engine::StaticStateReset reset("TB::Base::TBConsole::LogHistory", [] {
        // The sink's callback locks the same mutex, so the sink is removed before the lock is
        // taken, and the entries are cleared last.
        if (history.sink >= 0) engine::Debug::RemoveSink(history.sink);
        history.sink = -1;
        std::lock_guard lock(history.mutex);
        history.entries.clear();
    });
    return history;
}

ConsoleState& State() {
    static ConsoleState state;
    // Assigning a fresh state drops the console, the listeners and the added commands, and brings
    // "help" back through the member's initializer.
    static const engine::StaticStateReset reset("TB::Base::TBConsole", [] { State() = ConsoleState{}; });
    return state;
}

// The pointer leads into the command vector, so registering or unregistering a command can
// invalidate it. Use it at once or copy what is needed. Names are compared with case.
const Command* FindCommand(const std::string& name) {
    const auto& commands = State().commands;
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

// Runs of whitespace count as one separator: "  greet   Ann " gives {"greet", "Ann"}, and a blank
// line gives no words.
std::vector<std::string> SplitOnBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// Straight to the log: asked for by a person, so shown even while the framework logger is off.
void ListCommands(const std::vector<std::string>&) {
    const auto& commands = State().commands;
    engine::Debug::Log(std::string(ClassName) + ": " + std::to_string(commands.size()) + " commands:");
    for (const auto& command : commands) {
        engine::Debug::Log(std::string(ClassName) + ":   " + command.name +
                           (command.description.empty() ? "" : " - " + command.description));
    }
}

}  // namespace

void TBConsole::Load() {
    auto* go = engine::GameObject::Create(ClassName);
    engine::DontDestroyOnLoad(go);
    auto* console = go->AddComponent<TBConsole>();
    console->_corner = Corner::BottomLeft;
    console->_openButtonText = OpenButtonText;
    State().console = console;
}

void TBConsole::Toggle(bool isVisible) {
    if (isVisible && !State().console) Load();
    auto& console = State().console;
    // Still empty here when hiding was asked for and no console was ever made.
    if (!console) return;
    console->_openButtonShown = isVisible;
    const bool wasVisible = console->_isVisible;
    console->_autoOpen = isVisible;
    // Runs last, so a listener that asks about the open button or automatic opening already gets
    // the new values.
    if (wasVisible && !isVisible) SetWindowVisible(false);
}

bool TBConsole::Exists() { return static_cast<bool>(State().console); }

bool TBConsole::IsVisible() {
    const auto& console = State().console;
    return console && console->_isVisible;
}

// IsVisible comes first because it also covers the missing console. The maximized flag is
// independent of the window and may stay set while the window is closed.
bool TBConsole::IsVisibleAndMaximized() { return IsVisible() && State().console->_isMaximized; }

bool TBConsole::OpenButtonShown() {
    const auto& console = State().console;
    return console && console->_openButtonShown;
}

std::string TBConsole::OpenButtonLabel() {
    const auto& console = State().console;
    return console ? console->_openButtonText : std::string();
}

std::optional<TBConsole::Corner> TBConsole::DisplayCorner() {
    const auto& console = State().console;
    if (!console) return std::nullopt;
    return console->_corner;
}

void TBConsole::SetWindowVisible(bool visible) {
    auto& console = State().console;
    // An unchanged state returns early, so listeners hear real changes only. The flag is stored
    // before they are called, so IsVisible agrees with the value they receive.
    if (!console || console->_isVisible == visible) return;
    console->_isVisible = visible;
    // A copy: a listener may unregister itself while it hears the change.
    const auto listeners = State().listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->HandleOnConsoleToggled(visible);
}

void TBConsole::SetMaximized(bool maximized) {
    auto& console = State().console;
    if (console) console->_isMaximized = maximized;
}

void TBConsole::RegisterListener(ITBConsoleListener* listener) {
    auto& listeners = State().listeners;
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void TBConsole::UnregisterListener(ITBConsoleListener* listener) {
    auto& listeners = State().listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool TBConsole::UnregisterCommand(const std::string& name) {
    auto& commands = State().commands;
    // "help" cannot be removed, which keeps the registry from ever being empty.
    if (name == HelpCommand) return false;
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
    if (it == commands.end()) return false;
    commands.erase(it);
    return true;
}

bool TBConsole::AutoOpen() {
    const auto& console = State().console;
    return console && console->_autoOpen;
}

bool TBConsole::RegisterCommand(const std::string& name, const std::string& description, CommandHandler handler) {
    // RunCommand takes the first blank-separated word as the name, so a name with a blank could
    // never be matched. The unsigned char parameter matters: std::isspace is undefined for
    // negative char values.
    const bool hasBlank = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    if (name.empty() || hasBlank || !handler) {
        TBLogger::LogWarning(ClassName, "Cannot register command '" + name + "'.");
        return false;
    }
    if (FindCommand(name)) {
        TBLogger::LogWarning(ClassName, "Command " + name + " is already registered.");
        return false;
    }
    State().commands.push_back({name, description, std::move(handler)});
    return true;
}

bool TBConsole::RunCommand(const std::string& line) {
    // "greet Ann Bob" gives the command "greet" and the arguments {"Ann", "Bob"}; a name alone
    // gives an empty argument list, which handlers must expect.
    auto words = SplitOnBlanks(line);
    if (words.empty()) return false;
    const Command* command = FindCommand(words.front());
    if (!command) {
        TBLogger::LogWarning(ClassName, "Unknown command: " + words.front());
        return false;
    }
    // Copy: the handler may register commands and move the registry under us.
    const CommandHandler handler = command->handler;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    engine::CatchAndLog([&] { handler(args); });
    // True means that the command was found and its handler started; it also follows when the
    // handler threw.
    return true;
}

void TBConsole::StartLogHistory() {
    auto& history = History();
    // A second call keeps the sink already in place; a second sink would record each line twice.
    if (history.sink >= 0) return;
    history.sink = engine::Debug::AddSink([&history](engine::LogType type, const std::string& message) {
        std::lock_guard lock(history.mutex);
        history.entries.push_back({type, message, {}});
        // The size is checked after the push, so the 2001st line pushes out the oldest and 2000
        // remain.
        if (history.entries.size() > MaxLogHistory) history.entries.pop_front();
    });
}

std::vector<TBConsole::LogEntry> TBConsole::LogHistory() {
    auto& history = History();
    std::lock_guard lock(history.mutex);
    // Returns a copy made under the lock, so callers can walk it while other threads go on
    // logging.
    return {history.entries.begin(), history.entries.end()};
}

std::vector<std::string> TBConsole::CommandNames() {
    std::vector<std::string> names;
    for (const auto& command : State().commands) names.push_back(command.name);
    return names;
}

std::optional<std::string> TBConsole::CommandDescription(const std::string& name) {
    const Command* command = FindCommand(name);
    if (!command) return std::nullopt;
    return command->description;
}

}  // namespace TB::Base
