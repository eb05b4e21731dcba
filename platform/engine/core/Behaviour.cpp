#include "engine/core/Behaviour.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken) return;
    auto* runtime = Runtime::Current();
    const Runtime::TreeChange change(*runtime);
    if (enabled && !_enabledState) {
        _enabledState = true;
        runtime->OnBehaviourEnabled(this);
        CatchAndLog([this] { OnEnable(); });
    } else if (!enabled && _enabledState) {
        _enabledState = false;
        runtime->OnBehaviourDisabled(this);
        CatchAndLog([this] { OnDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const { return _enabledState; }

}  // namespace engine
