/*
 * Computes the velocities and turns that drag modes use to follow a target. The velocity helers
 * compare the object's present transform with the target and divide by the step's duration, so one
 * step covers the wanted share. AccumulateTurn instead builds up a target rotation that its caller
 * stores between calls.
 */
#include "TBFramework/common/Input/TBDragMode.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/common/Math/Vector3Extensions.h"
#include "TBFramework/common/Math/Vector3Helper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace TBCommon {
namespace {

// The step's duration; never zero, so a paused game does not divide by it.
float FrameDuration() {
    const float dt = engine::Time::deltaTime();
    return dt > 0.0f ? dt : 1e-6f;
}

// Brings each angle into the half turn either side of zero: 350 degrees becomes -10, so the object
// turns the short way round.
engine::Vector3 Wrapped(engine::Vector3 euler) {
    for (int i = 0; i < 3; ++i) euler[i] = engine::Mathf::DeltaAngle(0.0f, euler[i]);
    return euler;
}

}  // namespace

engine::Vector3 TBDragMode::GetTargetVelocity(const engine::Vector3& target) const {
    const engine::Vector3 d = target - drag->MyTransform()->position();
    // Speed grows with distance, so the object slows down as it closes in.
    const engine::Vector3 v = d * (drag->Settings().moveSpeed * TBDragSettings::constSpeedMultiplier);
    // The cap is the velocity that arrives in exactly one step: 2 units away with a 0.02 s step
    // gives at most 100 units per second.
    return Vector3Extensions::CopyClampMagnitude(v, 0.0f, d.magnitude() / FrameDuration());
}

engine::Vector3 TBDragMode::GetTargetAngularVelocity(const engine::Vector3& normal) const {
    const engine::Quaternion rotation = drag->MyTransform()->rotation();
    const engine::Quaternion q =
        engine::Quaternion::Inverse(rotation) * engine::Quaternion::LookRotation(-normal, engine::Vector3::up());
    // rotationSpeed is the share of the remaining turn made per step. At 0.5, a 90 degree turn
    // about one axis gives 45 degrees, which over 0.02 s is about 39 radians per second.
    const engine::Quaternion part =
        engine::Quaternion::Slerp(engine::Quaternion::identity(), q, drag->Settings().rotationSpeed);
    return Wrapped(part.eulerAngles()) * (0.017453292f / FrameDuration());
}

engine::Vector3 TBDragMode::GetTargetAngularVelocity(const engine::Quaternion& targetRotation) const {
    const engine::Quaternion q = engine::Quaternion::Inverse(drag->MyTransform()->rotation()) * targetRotation;
    // Here moveSpeed sets the share; rotationSpeed already scales the angle in AccumulateTurn.
    const engine::Quaternion part =
        engine::Quaternion::Slerp(engine::Quaternion::identity(), q, drag->Settings().moveSpeed);
    return Wrapped(part.eulerAngles()) * (0.017453292f / FrameDuration());
}

void TBDragMode::AccumulateTurn(std::optional<engine::Vector3>& lastTargetPosition,
                                std::optional<engine::Quaternion>& targetRotation, const engine::Vector3& target,
                                const engine::Vector3& normal) const {
    const engine::Vector3 position = drag->MyTransform()->position();
    // lastTargetPosition must hold a value, as it is read unchecked. It is not advanced here, so
    // that is left to the caller.
    const engine::Vector3 from = *lastTargetPosition - position;
    const engine::Vector3 to = target - position;
    const float angle = Vector3Helper::GetAngleInPlane(from, to, normal);
    // The first call starts from the object's own rotation; later calls add to the stored one, so
    // no turn is lost while the object lags behind. Sweeping 30 degrees at a rotationSpeed of 0.5
    // adds 15.
    if (!targetRotation) targetRotation = drag->MyTransform()->rotation();
    *targetRotation = *targetRotation * engine::Quaternion::Euler(normal.normalized() * (angle * drag->Settings().rotationSpeed));
}

}  // namespace TBCommon
