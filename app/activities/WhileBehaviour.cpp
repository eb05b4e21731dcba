/*
 * Runs another behaviour repeatedly from a coroutine that polls conditions and the behaviour's
 * finish state once a frame.
 */
#include "app/activities/WhileBehaviour.h"

namespace TB::QL::Core {

void WhileBehaviour::DoInitialize() {
    if (auto* loop = loopBehaviour.get()) loop->DoInitialize();
    FinishListener::DoInitialize();
}

void WhileBehaviour::DoTapBehaviour() {
    // A new start replaces the running loop, so two never drive loopBehaviour together.
    ForceStopLoop();
    if (!waitForFinish) DoMyInteractFinish();
    _loop = StartCoroutine(Loop());
}

engine::Routine WhileBehaviour::Loop() {
    while (true) {
        // Asked before the finish state, so unmet conditions end the loop even while loopBehaviour
        // is busy; that run is not broken off here.
        if (!Condition::IsListMet(conditionList)) {
            if (waitForFinish) DoMyInteractFinish();
            co_return;
        }
        FinishListener* loop = loopBehaviour.get();
        if (loop && loop->IsFinish()) {
            loop->DoInitialize();
            loop->StartInteract(nullptr);
            // Busy until it passes control on again, as a chain marks what it starts.
            MarkBusy(*loop);
        }
        co_await engine::NextFrame();
    }
}

void WhileBehaviour::ForceStopLoop() {
    if (_loop.IsRunning()) StopCoroutine(_loop);
    _loop = {};
}

void WhileBehaviour::BreakBehaviour() {
    ForceStopLoop();
    InteractBehaviourTrigger::BreakBehaviour();
}

}  // namespace TB::QL::Core
