/*
 * Turns the engine's log stream into a bounded list that a log window can show. Awake claims the
 * single instance slot and adds a sink; the sink splits each line and hands it to CaptureLog,
 * which filters it, drops the oldest entry when the list is full and keeps the counters in step
 * with the list. BuildView later reduces that list to a copy for display, under the same mutex.
 * OnDestroy and the destructor both give back the sink and the slot.
 */
#include "TBFramework/common/Debugging/TBTobrikDebugConsole.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TBCommon {

namespace {

// Strips c from the two ends only: "\n\nat A\n" becomes "at A", and a text of nothing but c
// becomes empty.
std::string Trim(const std::string& text, char c) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == c) ++begin;
    while (end > begin && text[end - 1] == c) --end;
    return text.substr(begin, end - begin);
}

// Keeps each line feed and puts `with` after it, so "a\nb" with a tab gives "a\n\tb". The first
// line gets no prefix here; CaptureLog adds it.
std::string ReplaceLineFeeds(const std::string& text, const std::string& with) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\n') out += with;
    }
    return out;
}

}  // namespace

bool TBTobrikDebugConsole::LogMask::Filter(engine::LogType type) const {
    switch (type) {
        case engine::LogType::Warning: return warning;
        case engine::LogType::Log: return message;
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception: return error;
    }
    // Reached only by a value outside the listed kinds. It passes every mask, and Count files it
    // under errors.
    return true;
}

void TBTobrikDebugConsole::Awake() {
    // A second console goes before it adds a sink. Its _sink stays -1 and _instance is not its
    // own, so its OnDestroy leaves the first console untouched.
    if (_instance && _instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    _entries.reserve(maxEntries);
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string& message) {
        // The engine's lines carry their trace after the first line.
        const auto cut = message.find('\n');
        // "A\nB\nC" gives the log "A" and the trace "B\nC". Without a line feed, npos as the
        // length takes the whole message.
        CaptureLog(message.substr(0, cut), cut == std::string::npos ? std::string() : message.substr(cut + 1), type);
    });
}

void TBTobrikDebugConsole::OnDestroy() {
    if (_sink >= 0) engine::Debug::RemoveSink(_sink);
    // Back to -1 so that the destructor does not remove the same sink again.
    _sink = -1;
    if (_instance == this) _instance = nullptr;
}

TBTobrikDebugConsole::~TBTobrikDebugConsole() {
    if (_sink >= 0) engine::Debug::RemoveSink(_sink);
    if (_instance == this) _instance = nullptr;
}

// The caller must hold _mutex. Error, Assert and Exception share the default branch, as they share
// one flag in LogMask.
void TBTobrikDebugConsole::Count(engine::LogType type, int delta) {
    switch (type) {
        case engine::LogType::Warning: _warningCount += delta; break;
        case engine::LogType::Log: _messageCount += delta; break;
        default: _errorCount += delta; break;
    }
}

void TBTobrikDebugConsole::CaptureLog(const std::string& log, const std::string& stacktrace, engine::LogType type) {
    std::lock_guard lock(_mutex);
    if (!captureLogMask.Filter(type)) return;
    if (autoShowOnLogMask.Filter(type)) _isVisible = true;
    // The oldest entry is counted out by its own kind before it is erased; otherwise the counters
    // would drift from the list.
    if (_entries.size() >= maxEntries) {
        Count(_entries.front().type, -1);
        _entries.erase(_entries.begin());
    }
    Entry entry;
    entry.stacktrace = Trim(stacktrace, '\n');
    // Kind, text and trace all go into the key, so collapse folds two entries only when all three
    // agree.
    entry.key = std::to_string(static_cast<int>(type)) + ":" + log + "\n" + entry.stacktrace;
    entry.log = log;
    entry.logSpaced = " " + ReplaceLineFeeds(log, " ");
    entry.stacktraceTabed = "\t" + ReplaceLineFeeds(entry.stacktrace, "\t");
    entry.type = type;
    _entries.push_back(std::move(entry));
    Count(type, 1);
    if (autoScroll) _scrollY = std::numeric_limits<float>::max();
}

void TBTobrikDebugConsole::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _messageCount = _warningCount = _errorCount = 0;
}

void TBTobrikDebugConsole::ScrollToBottom() { _scrollY = std::numeric_limits<float>::max(); }

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<TBTobrikDebugConsole::Entry> TBTobrikDebugConsole::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

int TBTobrikDebugConsole::MessageCount() const {
    std::lock_guard lock(_mutex);
    return _messageCount;
}

int TBTobrikDebugConsole::WarningCount() const {
    std::lock_guard lock(_mutex);
    return _warningCount;
}

int TBTobrikDebugConsole::ErrorCount() const {
    std::lock_guard lock(_mutex);
    return _errorCount;
}

TBTobrikDebugConsole::View TBTobrikDebugConsole::BuildView() const {
    std::lock_guard lock(_mutex);
    View view;
    // These pointers lead into _entries and hold only while the lock does, so the view receives
    // copies.
    std::vector<const Entry*> listed;
    if (collapse) {
        std::set<std::string> keys;
        for (const auto& entry : _entries)
            if (keys.insert(entry.key).second) listed.push_back(&entry);
        // Counts are taken before filterLogMask applies, so a hidden kind still shows its number.
        // Three identical errors count as 1 here and as 3 without collapse.
        for (const Entry* entry : listed) {
            switch (entry->type) {
                case engine::LogType::Warning: ++view.warnings; break;
                case engine::LogType::Log: ++view.messages; break;
                default: ++view.errors; break;
            }
        }
    } else {
        for (const auto& entry : _entries) listed.push_back(&entry);
        view.messages = _messageCount;
        view.warnings = _warningCount;
        view.errors = _errorCount;
    }
    for (const Entry* entry : listed)
        if (filterLogMask.Filter(entry->type)) view.entries.push_back(*entry);
    return view;
}

bool TBTobrikDebug::IsDebugEnabled() { return TBTobrikDebugConsole::instance() != nullptr; }

void TBTobrikDebug::EnableDebugging() {
    if (IsDebugEnabled()) return;
    engine::GameObject::Create(ObjectName)->AddComponent<TBTobrikDebugConsole>();
}

void TBTobrikDebug::DisableDebugging() {
    if (auto* console = TBTobrikDebugConsole::instance()) engine::Destroy(console->gameObject());
}

}  // namespace TBCommon
