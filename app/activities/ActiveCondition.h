#pragma once

#include "app/activities/Condition.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

// Met when the target's own active flag is the one asked for.
class ActiveCondition : public Condition {
public:
    engine::Ref<engine::GameObject> targetObject;
    bool judgeTargetIsActive = false;

    bool IsMeetingCondition() override {
        const engine::GameObject* target = targetObject.get();
        return target && target->activeSelf() == judgeTargetIsActive;
    }

private:
    ENGINE_DERIVED_FIELDS(Condition, targetObject, judgeTargetIsActive)
};

}  // namespace TB::QL::Core
