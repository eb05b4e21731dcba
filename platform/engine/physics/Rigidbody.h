#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class World3D;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// Moves its object in every fixed step by its velocity (and gravity when it uses it, unless it is
// kinematic) and turns it by its angular velocity (radians per second about the world axes, at most
// maxAngularVelocity). The 3D layer resolves no contacts: bodies pass through colliders and only
// hear of them (CollisionHandler). Main thread only.
class Rigidbody : public Behaviour {
public:
    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    const Vector3& angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }
    float mass() const { return _mass; }
    // Non-positive masses are refused with an error logged.
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
    // 7 unless set.
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    // Kept for the renderer; the headless step does not interpolate.
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { _interpolation = value; }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body there in the next fixed step.
    void MovePosition(const Vector3& position);

    ~Rigidbody() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World3D;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _force, _torque;  // accumulated for the next step, as accelerations
    bool _useGravity = true;
    bool _isKinematic = false;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7.0f;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    bool _hasMovePosition = false;
    Vector3 _movePosition;
    int _slot = -1;
    uint32_t _worldGeneration = 0;
};

}  // namespace engine
