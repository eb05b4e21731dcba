/*
 * Carries a dragged 3D or 2D rigidbody along by velocity instead of placing it. The constructor
 * picks the body, StartDragging saves its gravity setting and switches gravity off, each
 * TBFixedUpdate sets velocity and optionally spin, and StopDragging caps both and puts the saved
 * gravity back. StopDragging relies on an earlier StartDragging: without one it would write the
 * fields' defaults, which mean no gravity.
 */
#include "TBFramework/common/Input/TBDragModeMovePhysics.h"

#include <algorithm>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBDrag3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace TBCommon {

// The drag's concrete type decides which reference is filled, at most one of the two. With neither
// filled, the other methods find no body and change nothing. Interpolation smooths the drawn
// motion between physics steps.
TBDragModeMovePhysics::TBDragModeMovePhysics(TBDrag* drag, TBDragModeType type) : TBDragMode(drag, type) {
    if (auto* drag3D = dynamic_cast<TBDrag3D*>(drag)) {
        rigidbody = drag3D->myRigidbody();
        if (rigidbody) rigidbody->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    } else if (auto* drag2D = dynamic_cast<TBDrag2D*>(drag)) {
        rigidbody2D = drag2D->myRigidbody();
        if (rigidbody2D) rigidbody2D->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    }
}

void TBDragModeMovePhysics::StartDragging() {
    if (engine::Rigidbody* body = rigidbody.get()) {
        gravityActivatedBeforeDrag = body->useGravity();
        body->SetUseGravity(false);
    } else if (engine::Rigidbody2D* body2D = rigidbody2D.get()) {
        gravityScaleBeforeDrag = body2D->gravityScale();
        body2D->SetGravityScale(0.0f);
    }
}

void TBDragModeMovePhysics::SetSpin(const engine::Vector3& omega) {
    if (engine::Rigidbody* body = rigidbody.get()) {
        body->AddTorque(omega - body->angularVelocity(), engine::ForceMode::VelocityChange);
    } else if (engine::Rigidbody2D* body2D = rigidbody2D.get()) {
        body2D->SetAngularVelocity(omega.z);
    }
}

void TBDragModeMovePhysics::TBFixedUpdate(std::optional<engine::Vector3> targetPosition,
                                          std::optional<engine::Vector3> targetNormal) {
    if (targetPosition) {
        const engine::Vector3 velocity = GetTargetVelocity(*targetPosition);
        if (engine::Rigidbody* body = rigidbody.get()) {
            // VelocityChange ignores mass, so adding the difference lands on the wanted velocity:
            // a body at 2 that should do 5 gets 3.
            body->AddForce(velocity - body->velocity(), engine::ForceMode::VelocityChange);
        } else if (engine::Rigidbody2D* body2D = rigidbody2D.get()) {
            body2D->SetVelocity({velocity.x, velocity.y});
        }
    }
    if (drag->Settings().alignWithSurfaceNormals && targetNormal) SetSpin(GetTargetAngularVelocity(*targetNormal));
}

void TBDragModeMovePhysics::StopDragging() {
    const TBDragSettings& settings = drag->Settings();
    if (engine::Rigidbody* body = rigidbody.get()) {
        body->SetVelocity(engine::Vector3::ClampMagnitude(body->velocity(), settings.maxReleaseSpeed));
        body->SetAngularVelocity(engine::Vector3::ClampMagnitude(body->angularVelocity(), settings.maxReleaseAngularSpeed));
        body->SetUseGravity(gravityActivatedBeforeDrag);
    } else if (engine::Rigidbody2D* body2D = rigidbody2D.get()) {
        body2D->SetVelocity(engine::Vector2::ClampMagnitude(body2D->velocity(), settings.maxReleaseSpeed));
        // Spin in 2D is one signed number, so both ends are limited: with the default of 30, -45
        // becomes -30.
        body2D->SetAngularVelocity(
            std::clamp(body2D->angularVelocity(), -settings.maxReleaseAngularSpeed, settings.maxReleaseAngularSpeed));
        body2D->SetGravityScale(gravityScaleBeforeDrag);
    }
}

}  // namespace TBCommon
