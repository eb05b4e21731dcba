#pragma once

#include <string>
#include <vector>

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
    // The configuration panel's other fields, as a tester fills them in; by default every lesson
    // unlocked, no skip tests, practices and challenges played, the microphone on and the
    // default time-out.
    struct Modes {
        bool review = false;             // --auto-test-mode review: every character as a one-character review
        int unlockMode = 0;              // --auto-test-unlock: 0 all, 1 fixed:N a day, 2 random a day
        std::string perDay;              // the fixed count, as typed
        std::vector<std::vector<bool>> skipRows;  // --auto-test-skip: one row per pass, false skips that character
        bool skipOther = false;          // --auto-test-skip-other: practices and challenges are skipped
        bool noMicrophone = false;       // --auto-test-no-microphone: the device refuses the microphone
        std::string timeoutMinutes;      // --auto-test-timeout: the time-out per lesson, as typed
        std::string stall;               // --auto-test-stall: activities of this class get a handler that never plays
    };
    // "7", "1-7" or "all"; false for anything else.
    static bool ParseRange(const std::string& text, Range& range);
    // "all", "fixed:N" or "random"; false for anything else.
    static bool ParseUnlock(const std::string& text, Modes& modes);
    // Rows of 0 and 1 separated by commas ("110,011"); 0 skips that character. False for anything else.
    static bool ParseSkipRows(const std::string& text, std::vector<std::vector<bool>>& rows);

    AutoTestRun(Range range, float timeScale, Modes modes);
    ~AutoTestRun();
    AutoTestRun(const AutoTestRun&) = delete;
    AutoTestRun& operator=(const AutoTestRun&) = delete;
};

}  // namespace TB::QL
