/*
 * Calls a print function in the render phase of chosen frames and, if asked, at the end of the
 * run. The end can't be known from here, so the owner has to call PrintAtEnd itself.
 */
#include "app/runner/UiDumpSchedule.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/SecretMask.h"
#include "engine/ui/UIDump.h"

namespace TB::QL {

UiDumpSchedule::UiDumpSchedule(const std::vector<std::string>& frames, PrintFunction print) : _print(std::move(print)) {
    for (const auto& frame : frames) {
        if (frame == "end") {
            _atEnd = true;
        } else {
            // A set, so a frame listed twice prints once. Text that doesn't start with a number
            // makes stoi throw.
            _frames.insert(std::stoi(frame));
        }
    }
    auto* runtime = engine::Runtime::Current();
    // With "end" alone no frame needs watching, so no phase work is added.
    if (_frames.empty() || !runtime) return;
    _work = runtime->AddPhaseWork(engine::FramePhase::Render, [this] {
        if (_frames.count(engine::Time::frameCount())) _print("frame " + std::to_string(engine::Time::frameCount()));
    });
}

UiDumpSchedule::~UiDumpSchedule() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void UiDumpSchedule::PrintAtEnd() const {
    if (_atEnd) _print("the end (frame " + std::to_string(engine::Time::frameCount()) + ")");
}

void UiDumpSchedule::PrintTree(const std::string& when) {
    // What a parent typed (a phone number, an address) is on screen, and so in the tree.
    const std::string tree = engine::SecretMask::Apply(engine::ui::UIDump::ActiveTree());
    std::printf("quillora: UI at %s:\n%s", when.c_str(), tree.empty() ? "  (nothing on screen)\n" : tree.c_str());
    std::fflush(stdout);
}

}  // namespace TB::QL
