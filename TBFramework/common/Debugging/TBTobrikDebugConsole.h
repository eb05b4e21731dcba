#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {

// The on-screen debug log window: it captures the engine's log lines (the newest 1000, with a
// count per kind), filters them per kind and can fold identical lines into one. One at a time,
// kept across scene loads. Log lines may come from any thread; the rest is main thread only.
class TBTobrikDebugConsole : public engine::Behaviour {
public:
    static constexpr std::size_t maxEntries = 1000;
    static constexpr int windowheight = 150;

    struct LogMask {
        bool message = true;
        bool warning = true;
        bool error = true;
        // The flag that stands for the kind: warning, message, or error (Error, Assert, Exception).
        bool Filter(engine::LogType type) const;
    };

    struct Entry {
        std::string key;
        std::string log;
        std::string logSpaced;
        std::string stacktrace;
        std::string stacktraceTabed;
        engine::LogType type = engine::LogType::Log;
        bool expanded = false;
    };

    // What the window lists: the entries that pass the filter (with collapse on, only the first of
    // each key) and the counts on the filter buttons (with collapse on, of the folded list).
    struct View {
        std::vector<Entry> entries;
        int messages = 0, warnings = 0, errors = 0;
    };

    static TBTobrikDebugConsole* instance() { return _instance; }

    LogMask captureLogMask;
    LogMask filterLogMask;
    LogMask autoShowOnLogMask{false, false, false};
    bool collapse = false;
    bool autoScroll = true;

    void CaptureLog(const std::string& log, const std::string& stacktrace, engine::LogType type);
    void ShowDebug() { _isVisible = true; }
    void HideDebug() { _isVisible = false; }
    bool IsVisible() const { return _isVisible; }
    void Clear();
    void ScrollToBottom();
    float ScrollY() const { return _scrollY; }

    std::vector<Entry> Entries() const;
    int MessageCount() const;
    int WarningCount() const;
    int ErrorCount() const;
    View BuildView() const;

    ~TBTobrikDebugConsole() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Count(engine::LogType type, int delta);

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    int _messageCount = 0, _warningCount = 0, _errorCount = 0;
    bool _isVisible = true;
    float _scrollY = 0;
    int _sink = -1;

    static inline TBTobrikDebugConsole* _instance = nullptr;
};

// App code's way to the debug window: nothing switches it on by itself.
class TBTobrikDebug {
public:
    static constexpr const char* ObjectName = "VarnelDebugConsole";
    static bool IsDebugEnabled();
    static void EnableDebugging();
    static void DisableDebugging();
};

}  // namespace TBCommon
