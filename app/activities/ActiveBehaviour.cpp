/*
 * Switches a list of objects on a tap and passes control on, either at once or after a timed
 * second switch.
 */
#include "app/activities/ActiveBehaviour.h"

namespace TB::QL::Core {

void ActiveBehaviour::Apply() {
    for (const auto& visual : visuals) {
        engine::GameObject* object = visual.get();
        if (!object) continue;
        switch (activeType) {
            case ActiveType::Toggle: object->SetActive(!object->activeSelf()); break;
            case ActiveType::Active: object->SetActive(true); break;
            case ActiveType::InActive: object->SetActive(false); break;
        }
    }
}

void ActiveBehaviour::DoTapBehaviour() {
    if (visuals.empty()) visuals.emplace_back(gameObject());
    Apply();
    if (duration > 0.0f) {
        // A new tap drops the waiting second pass. With Toggle, duration 2 and taps at 0 and 1,
        // switches happen at 0, 1 and 3, and control passes on once.
        if (_delayed.IsRunning()) StopCoroutine(_delayed);
        _delayed = StartCoroutine(ApplyAgainLater());
        return;
    }
    DoMyInteractFinish();
}

engine::Routine ActiveBehaviour::ApplyAgainLater() {
    co_await engine::WaitForSeconds(duration);
    Apply();
    DoMyInteractFinish();
}

}  // namespace TB::QL::Core
