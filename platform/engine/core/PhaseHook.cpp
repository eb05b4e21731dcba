/*
 * Adds a module's work to the current Runtime; the closure alone keeps the token that `attached()`
 * watches.
 */
#include "engine/core/PhaseHook.h"

#include "engine/core/Runtime.h"

namespace engine {

bool PhaseHook::Ensure() {
    if (attached()) return true;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return false;
    auto alive = std::make_shared<char>(0);
    _alive = alive;
    runtime->AddPhaseWork(_phase, [this, alive] { _work(); });
    return true;
}

}  // namespace engine
