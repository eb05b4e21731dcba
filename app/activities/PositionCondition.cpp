/*
 * Compares two positions, both in world space or both local, and turns the answer round for
 * NotSameAs.
 */
#include "app/activities/PositionCondition.h"

namespace TB::QL::Core {

bool PositionCondition::IsMeetingCondition() {
    const engine::Transform* controller = controllerObject.get();
    bool same = false;
    if (controller) {
        engine::Vector3 wanted = localPosition;
        engine::Vector3 actual = controller->localPosition();
        if (useTargetTransform) {
            const engine::Transform* other = target.get();
            // Without a target nothing counts as the same, just as without a controller: SameAs
            // fails and NotSameAs is met.
            if (!other) return type == PositionJudgeType::NotSameAs;
            wanted = other->position();
            actual = controller->position();
        }
        same = (actual - wanted).sqrMagnitude() < 1e-10f;
    }
    return type == PositionJudgeType::SameAs ? same : !same;
}

}  // namespace TB::QL::Core
