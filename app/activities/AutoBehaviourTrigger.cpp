/*
 * Waits in a coroutine if asked to, then starts the listed chains; StartBehaviours is static, so
 * other code can start chains the same way without an instance.
 */
#include "app/activities/AutoBehaviourTrigger.h"

#include "app/activities/TapInteract.h"

namespace TB::QL::Core {

void AutoBehaviourTrigger::Start() { StartCoroutine(Run()); }

engine::Routine AutoBehaviourTrigger::Run() {
    // The default of -1 skips the wait, as 0 does.
    if (Delay > 0.0f) co_await engine::WaitForSeconds(Delay);
    StartBehaviours(Behaviours);
}

void AutoBehaviourTrigger::StartBehaviours(const std::vector<engine::Ref<FinishListener>>& list) {
    // A copy: a started chain may change the list.
    const auto behaviours = list;
    for (const auto& entry : behaviours) {
        FinishListener* listener = entry.get();
        if (!listener) continue;
        listener->DoInitialize();
        if (auto* tap = dynamic_cast<TapInteract*>(listener)) tap->ToggleEnable(true);
        // Nothing is awaited here, so the next chain starts without waiting for this one to
        // finish.
        listener->StartInteract(nullptr);
    }
}

}  // namespace TB::QL::Core
