/*
 * Rotates a dragged body by adding up the target's sweep between physics steps and giving the body
 * the spin that leads there; gravity and release limits come from the move mode.
 */
#include "TBFramework/common/Input/TBDragModeRotatePhysics.h"

#include "engine/physics/Rigidbody.h"

namespace TBCommon {

TBDragModeRotatePhysics::TBDragModeRotatePhysics(TBDrag* drag) : TBDragModeMovePhysics(drag, TBDragModeType::RotatePhysics) {
    if (engine::Rigidbody* body = rigidbody.get()) body->SetMaxAngularVelocity(100.0f);
}

void TBDragModeRotatePhysics::TBFixedUpdate(std::optional<engine::Vector3> targetPosition,
                                            std::optional<engine::Vector3> targetNormal) {
    if (lastTargetPosition && targetPosition && targetNormal) {
        AccumulateTurn(lastTargetPosition, targetRotation, *targetPosition, *targetNormal);
        SetSpin(GetTargetAngularVelocity(*targetRotation));
    }
    lastTargetPosition = targetPosition;
}

void TBDragModeRotatePhysics::StopDragging() {
    // The base caps the release spin and restores gravity; clearing the sweep then keeps this
    // drag's turn out of the next.
    TBDragModeMovePhysics::StopDragging();
    lastTargetPosition.reset();
    targetRotation.reset();
}

}  // namespace TBCommon
