#include "app/activities/InteractBehaviourTrigger.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void InteractBehaviourTrigger::StartInteract(FinishCallback callback) {
    isFinish = false;
    if (MyPlayType() != PlayType::WaitForFinish || !OnFinish) {
        OnFinish = std::move(callback);
        if (!_muteWhenDisable || gameObject()->activeInHierarchy()) {
            DoMyInteractLogic();
        } else {
            DoMyInteractFinish();
        }
        return;
    }
    if (supportMultipleCall) m_AdditionalFinishCallback.push_back(std::move(callback));
}

void InteractBehaviourTrigger::SendAllInteractFinishCallback() {
    if (OnFinish) {
        // A copy runs: the callback may start this trigger again, which replaces OnFinish. Until
        // it returns the report still counts as owed, and whatever it stored is dropped after.
        const FinishCallback report = OnFinish;
        report(this);
        OnFinish = nullptr;
    }
    // Callbacks added while these run are dropped with them.
    auto additional = std::move(m_AdditionalFinishCallback);
    if (supportMultipleCall) {
        for (const auto& callback : additional) {
            if (callback) callback(this);
        }
    }
    m_AdditionalFinishCallback.clear();
}

void InteractBehaviourTrigger::BreakBehaviour() {
    FinishListener::BreakBehaviour();
    OnFinish = nullptr;
}

void InteractBehaviourTrigger::OnStart(const std::string& /*eventName*/, const std::string& /*eventParam*/) {
    DoInitialize();
    StartInteract(nullptr);
}

}  // namespace TB::QL::Core
