#pragma once

#include <string>

namespace TB::QL {

// The runner's --auto-test FIRST-LAST: once the app has launched and the hub is ready,
// test mode is switched on (a command line is the tester's own action), the lessons' packs are
// fetched, the configuration is checked as the panel checks it and the content auto-tester plays
// the lessons. Each scene's result is printed as it closes ("quillora: auto-test: lesson 2
// (Lesson) Pass in 84.2 s"); at the end the fail list and the log file, and the app quits: exit
// code 0 when every lesson passed, 1 otherwise (also when the check refuses the run). Main
// thread only.
class AutoTestRun {
public:
    struct Range {
        int first = 1;
        int last = -1;  // -1: the catalogue's last lesson
    };
    // "7", "1-7" or "all"; false for anything else.
    static bool ParseRange(const std::string& text, Range& range);

    AutoTestRun(Range range, float timeScale);
    ~AutoTestRun();
    AutoTestRun(const AutoTestRun&) = delete;
    AutoTestRun& operator=(const AutoTestRun&) = delete;
};

}  // namespace TB::QL
