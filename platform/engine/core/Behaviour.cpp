/*
 * Switches a behaviour on or off, storing the flag at once but running callbacks only for an
 * awoken component on an active object.
 */
#include "engine/core/Behaviour.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    auto& state = EngineState();
    if (state.enabled == enabled) return;
    state.enabled = enabled;
    if (!state.gameObject || !state.gameObject->activeInHierarchy() || !state.awoken) return;
    auto* runtime = Runtime::Current();
    const Runtime::TreeChange change(*runtime);
    if (enabled && !state.enabledState) {
        // Set before the callback, so an OnEnable that calls SetEnabled(false) takes the disable
        // branch and gets its OnDisable.
        state.enabledState = true;
        runtime->OnBehaviourEnabled(this);
        CatchAndLog([this] { OnEnable(); });
    } else if (!enabled && state.enabledState) {
        state.enabledState = false;
        runtime->OnBehaviourDisabled(this);
        CatchAndLog([this] { OnDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const { return EngineState().enabledState; }

}  // namespace engine
