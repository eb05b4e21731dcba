/*
 * Moves and turns a dragged object by writing its transform, scaling the base class's velocities
 * by the frame time; a missing target skips just its own part.
 */
#include "TBFramework/common/Input/TBDragModeMoveTransform.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace TBCommon {

void TBDragModeMoveTransform::TBUpdate(std::optional<engine::Vector3> targetPosition,
                                       std::optional<engine::Vector3> targetNormal) {
    engine::Transform* transform = drag->MyTransform();
    const float dt = engine::Time::deltaTime();
    if (targetPosition) transform->SetPosition(transform->position() + GetTargetVelocity(*targetPosition) * dt);
    if (drag->Settings().alignWithSurfaceNormals && targetNormal) {
        // 57.29578 converts radians to degrees for Euler: 1 radian per second over 0.02 s is about
        // 1.15 degrees.
        const engine::Vector3 turn = GetTargetAngularVelocity(*targetNormal) * (57.29578f * dt);
        transform->SetRotation(transform->rotation() * engine::Quaternion::Euler(turn));
    }
}

}  // namespace TBCommon
