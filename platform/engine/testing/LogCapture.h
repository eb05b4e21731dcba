#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics/Debug.h"

namespace engine::testing {

// Collects every log line while it exists; safe to read while workers log.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Messages() const;
    // Lines whose text contains `text` (of any type, or of one type).
    int Count(std::string_view text) const;
    int Count(LogType type, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool Contains(LogType type, std::string_view text) const { return Count(type, text) > 0; }
    // Index of the first line containing `text` at or after `from`, or -1.
    int IndexOf(std::string_view text, int from = 0) const;
    void Clear();
    std::string Dump() const;

private:
    mutable std::mutex _mutex;  // guards _lines
    std::vector<Line> _lines;
    int _sink;
};

}  // namespace engine::testing
