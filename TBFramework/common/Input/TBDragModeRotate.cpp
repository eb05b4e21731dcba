/*
 * Rotates a dragged object by adding up the target's sweep between frames in targetRotation and
 * easing the transform towards it; StopDragging forgets both so the next drag starts afresh.
 */
#include "TBFramework/common/Input/TBDragModeRotate.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TBCommon {

void TBDragModeRotate::TBUpdate(std::optional<engine::Vector3> targetPosition,
                                std::optional<engine::Vector3> targetNormal) {
    if (lastTargetPosition && targetPosition && targetNormal) {
        AccumulateTurn(lastTargetPosition, targetRotation, *targetPosition, *targetNormal);
        engine::Transform* transform = drag->MyTransform();
        const float t = drag->Settings().moveSpeed * engine::Time::deltaTime() * 10.0f;
        transform->SetRotation(engine::Quaternion::Slerp(transform->rotation(), *targetRotation, t));
    }
    // Stored even when empty: after a frame without a target, the next one only records its
    // position, so the gap causes no jump.
    lastTargetPosition = targetPosition;
}

void TBDragModeRotate::StopDragging() {
    lastTargetPosition.reset();
    targetRotation.reset();
}

}  // namespace TBCommon
