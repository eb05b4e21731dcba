/*
 * Runs timed console lines from a per-frame hook. The constructor parses and sorts them and
 * registers Poll for the Update phase; Poll then works through them with one index that never goes
 * back. With no lines nothing is registered.
 */
#include "app/runner/ConsoleSchedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace TB::QL {

ConsoleSchedule::Entry ConsoleSchedule::Parse(const std::string& text) {
    const auto colon = text.find(':');
    if (colon != std::string::npos && colon > 0) {
        const std::string number = text.substr(0, colon);
        char* end = nullptr;
        const double seconds = std::strtod(number.c_str(), &end);
        // The whole prefix must be a number: "2.5:Cmd" splits, while "Say a:b" stays one line at
        // the default second.
        if (end == number.c_str() + number.size() && seconds >= 0.0) return {seconds, text.substr(colon + 1)};
    }
    return {DefaultSeconds, text};
}

ConsoleSchedule::ConsoleSchedule(const std::vector<std::string>& lines) {
    for (const auto& line : lines) _entries.push_back(Parse(line));
    // A stable sort keeps the given order for equal times.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    if (_entries.empty()) return;
    if (auto* runtime = engine::Runtime::Current())
        _work = runtime->AddPhaseWork(engine::FramePhase::Update, [this] { Poll(); });
}

ConsoleSchedule::~ConsoleSchedule() {
    // The registered work holds `this`, so it must go before the object does.
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void ConsoleSchedule::Poll() {
    while (_next < _entries.size() && engine::Time::unscaledTimeAsDouble() >= _entries[_next].at) {
        // The index moves on before the command runs, so a line is not taken twice; several due
        // lines run in one frame.
        const auto& entry = _entries[_next++];
        std::printf("quillora: console: %s\n", entry.line.c_str());
        std::fflush(stdout);
        if (!Base::TBConsole::RunCommand(entry.line)) std::printf("quillora: console: unknown command line\n");
    }
}

}  // namespace TB::QL
