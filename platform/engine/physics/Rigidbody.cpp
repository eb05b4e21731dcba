/*
 * Enrols the body in the World3D while it is enabled and gathers what the next step will use.
 * Continuous forces wait in _force and _torque until World3D::Step spends and clears them, while
 * impulses change the velocities at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/diagnostics/Debug.h"
#include "engine/physics/World3D.h"

namespace engine {

using detail::World3D;

Rigidbody::~Rigidbody() {
    if (World3D* world = World3D::Existing()) world->RemoveBody(this);
}

void Rigidbody::OnEnable() { World3D::Instance().AddBody(this); }

void Rigidbody::OnDisable() {
    if (World3D* world = World3D::Existing()) world->RemoveBody(this);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = Vector3::ClampMagnitude(velocity, _maxAngularVelocity);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused too; the mass later divides forces.
    if (!(mass > 0.0f)) {
        Debug::LogError("Rigidbody: a mass must be positive; " + name() + " keeps its mass");
        return;
    }
    _mass = mass;
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    _maxAngularVelocity = value < 0.0f ? 0.0f : value;
    // A lowered limit applies to the present spin at once.
    _angularVelocity = Vector3::ClampMagnitude(_angularVelocity, _maxAngularVelocity);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        // The two continuous modes are stored as accelerations: a force of 10 on mass 2 adds 5.
        // Later mass changes do not touch what is already stored.
        case ForceMode::Force: _force += force / _mass; break;
        case ForceMode::Acceleration: _force += force; break;
        case ForceMode::Impulse: _velocity += force / _mass; break;
        case ForceMode::VelocityChange: _velocity += force; break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _torque += torque / _mass; break;
        case ForceMode::Acceleration: _torque += torque; break;
        // Goes through the setter so that the spin stays within its limit.
        case ForceMode::Impulse: SetAngularVelocity(_angularVelocity + torque / _mass); break;
        case ForceMode::VelocityChange: SetAngularVelocity(_angularVelocity + torque); break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    // A second call before the step replaces the first target.
    _movePosition = position;
    _hasMovePosition = true;
}

}  // namespace engine
