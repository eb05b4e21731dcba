/*
 * Keeps a list of log lines, fed by a sink that runs on whatever thread logs. Searches work on a
 * copy taken through Lines(), so the lock is held only while copying. The mutex is not recursive:
 * a method that holds it must not call Lines().
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    _sink = Debug::AddSink([this](LogType type, const std::string& message) {
        std::lock_guard lock(_mutex);
        _lines.push_back({type, message});
    });
}

// The sink's lambda uses this object, so it has to be removed before the members go.
LogCapture::~LogCapture() { Debug::RemoveSink(_sink); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    for (const auto& line : Lines()) messages.push_back(line.message);
    return messages;
}

// Counts lines, not occurrences; an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : Lines())
        if (line.message.find(text) != std::string::npos) ++count;
    return count;
}

int LogCapture::Count(LogType type, std::string_view text) const {
    int count = 0;
    for (const auto& line : Lines())
        if (line.type == type && line.message.find(text) != std::string::npos) ++count;
    return count;
}

// To find the next match, pass the last index plus one. Indices start over after Clear.
int LogCapture::IndexOf(std::string_view text, int from) const {
    const auto lines = Lines();
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<size_t>(i)].message.find(text) != std::string::npos) return i;
    return -1;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

std::string LogCapture::Dump() const {
    std::string text;
    for (const auto& line : Lines()) text += std::string("[") + ToString(line.type) + "] " + line.message + "\n";
    return text;
}

}  // namespace engine::testing
