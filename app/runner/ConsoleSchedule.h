#pragma once

#include <string>
#include <vector>

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Runs developer-console command lines during a headless run ("--console 2:TBParentsLock.Show
// Settings"): each line at its second of unscaled run time (1 s when it gives none), in the
// order given for lines of one second.
class ConsoleSchedule {
public:
    static constexpr double DefaultSeconds = 1.0;

    explicit ConsoleSchedule(const std::vector<std::string>& lines);
    ~ConsoleSchedule();
    ConsoleSchedule(const ConsoleSchedule&) = delete;
    ConsoleSchedule& operator=(const ConsoleSchedule&) = delete;

    struct Entry {
        double at = DefaultSeconds;
        std::string line;
    };
    // "2.5:Command args" is at 2.5 s; anything without a leading number is at DefaultSeconds.
    static Entry Parse(const std::string& text);

private:
    void Poll();

    std::vector<Entry> _entries;  // by time
    size_t _next = 0;
    engine::PhaseWorkId _work;
};

}  // namespace TB::QL
