/*
 * Applies one switch to a list of components and, with a positive duration, schedules a second
 * switch and the finish for the same moment.
 */
#include "app/activities/EnableMultiBehaviour.h"

#include "app/utils/DelayInvoker.h"

namespace TB::QL::Core {

void EnableMultiBehaviour::Apply(engine::Behaviour* behaviour) const {
    if (!behaviour) return;
    switch (enableType) {
        // Each component flips from its own state, so a mixed list stays mixed.
        case EnableType::Toggle: behaviour->SetEnabled(!behaviour->enabled()); break;
        case EnableType::Enable: behaviour->SetEnabled(true); break;
        case EnableType::Disable: behaviour->SetEnabled(false); break;
    }
}

void EnableMultiBehaviour::Apply() {
    for (const auto& behaviour : targetBehaviourArr) Apply(behaviour.get());
}

void EnableMultiBehaviour::DoTapBehaviour() {
    Apply();
    if (duration > 0.0f) {
        // Without this, a second tap would leave the earlier timers to switch and finish too.
        DelayInvoker::CancelInvoke(_reapply);
        DelayInvoker::CancelInvoke(_finish);
        _reapply = DelayInvoker::Invoke(this, duration, [this] { Apply(); });
        _finish = DelayInvoker::Invoke(this, duration, [this] { DoMyInteractFinish(); });
        return;
    }
    DoMyInteractFinish();
}

}  // namespace TB::QL::Core
