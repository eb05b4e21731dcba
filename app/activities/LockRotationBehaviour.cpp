/*
 * Records the target's world angles when the lock is set and writes them back on each Update while
 * locked.
 */
#include "app/activities/LockRotationBehaviour.h"

namespace TB::QL::Core {

void LockRotationBehaviour::ToggleLock(bool lock) {
    if (!target) target = engine::Ref<engine::Transform>(transform());
    lockEulerAngles = target->eulerAngles();
    locked = lock;
}

void LockRotationBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    // Passing the current flag keeps the lock as it is and refreshes the angles to hold.
    ToggleLock(locked);
}

void LockRotationBehaviour::DoTapBehaviour() {
    switch (myAction) {
        case ActionType::Toggle: ToggleLock(!locked); break;
        // Acting only on a change matters most for Lock, where a repeat would replace the held
        // angles.
        case ActionType::Unlock:
            if (locked) ToggleLock(false);
            break;
        case ActionType::Lock:
            if (!locked) ToggleLock(true);
            break;
    }
}

void LockRotationBehaviour::Update() {
    if (locked && target) target->SetEulerAngles(lockEulerAngles);
}

}  // namespace TB::QL::Core
