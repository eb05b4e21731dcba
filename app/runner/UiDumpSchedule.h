#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Prints the UI on screen (engine::ui::UIDump) to stdout at chosen frames ("--ui-dump 120,end"),
// after everything of that frame has run, so a person can see what a headless run shows; or, given
// a print of its own, prints that ("--layout-check").
class UiDumpSchedule {
public:
    using PrintFunction = std::function<void(const std::string& when)>;
    // Frame numbers, or "end" for the last frame of the run.
    explicit UiDumpSchedule(const std::vector<std::string>& frames, PrintFunction print = PrintTree);
    ~UiDumpSchedule();
    UiDumpSchedule(const UiDumpSchedule&) = delete;
    UiDumpSchedule& operator=(const UiDumpSchedule&) = delete;

    void PrintAtEnd() const;

private:
    static void PrintTree(const std::string& when);

    PrintFunction _print;

    std::set<int> _frames;
    bool _atEnd = false;
    engine::PhaseWorkId _work;
};

}  // namespace TB::QL
