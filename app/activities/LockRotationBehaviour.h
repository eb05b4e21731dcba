#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Holds an object's world rotation at the angles it had when locked, every frame while locked.
// A start locks, unlocks or toggles; it never passes control on.
class LockRotationBehaviour : public TapInteractListener {
public:
    enum class ActionType { Lock = 0, Unlock = 1, Toggle = 2 };

    ActionType myAction = ActionType::Lock;
    engine::Ref<engine::Transform> target;
    bool locked = true;
    engine::Vector3 lockEulerAngles;

    // Records the angles the target has now and sets the lock.
    void ToggleLock(bool lock);
    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;
    void Update() override;

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener, myAction, target, locked, lockEulerAngles)
};

ENGINE_ENUM_NAMES(LockRotationBehaviour::ActionType, Lock, Unlock, Toggle)

}  // namespace TB::QL::Core
