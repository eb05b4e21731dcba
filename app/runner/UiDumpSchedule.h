#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Prints the UI on screen (engine::ui::UIDump) to stdout at chosen frames ("--ui-dump 120,end"),
// after everything of that frame has run, so a person can see what a headless run shows.
class UiDumpSchedule {
public:
    // Frame numbers, or "end" for the last frame of the run.
    explicit UiDumpSchedule(const std::vector<std::string>& frames);
    ~UiDumpSchedule();
    UiDumpSchedule(const UiDumpSchedule&) = delete;
    UiDumpSchedule& operator=(const UiDumpSchedule&) = delete;

    void PrintAtEnd() const;

private:
    static void Print(const std::string& when);

    std::set<int> _frames;
    bool _atEnd = false;
    engine::PhaseWorkId _work;
};

}  // namespace TB::QL
