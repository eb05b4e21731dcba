#pragma once

#include <functional>
#include <memory>

#include "engine/core/FramePhase.h"

namespace engine {

// Per-frame work of an engine module whose state is process-wide (the screen, input, the UI):
// added to the running Runtime's phase when the module first needs it, and again to each new
// Runtime. The work ends with the Runtime that runs it. Main thread only.
class PhaseHook {
public:
    PhaseHook(FramePhase phase, std::function<void()> work) : _phase(phase), _work(std::move(work)) {}
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

    // Adds the work to the current Runtime unless it is there already; false without a Runtime.
    bool Ensure();
    // The work is part of a living Runtime.
    bool attached() const { return !_alive.expired(); }

private:
    FramePhase _phase;
    std::function<void()> _work;
    // Held by the closure the Runtime keeps: it expires when that Runtime (or its work) ends.
    std::weak_ptr<void> _alive;
};

}  // namespace engine
