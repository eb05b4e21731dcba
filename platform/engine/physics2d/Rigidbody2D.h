#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/text/EnumNames.h"

namespace engine {

namespace detail {
class World2D;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
ENGINE_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)

// Moves its object and the colliders on it and below it with the 2D physics of the fixed step:
// a dynamic body falls with gravity × gravityScale and is pushed by what it meets, a kinematic
// one moves only by its velocity, a static one stays. The step writes the body's place and turn
// (about z) back into the transform; setting the transform moves the body there. Values set
// while the body is not in the world are kept and applied when it joins. Angles are degrees.
// Main thread only.
class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return _mass; }
    // Non-positive masses are refused with an error logged.
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return _freezeRotation; }
    // A body that is not simulated keeps its place and settings but neither moves nor meets
    // anything, and its colliders are not found by queries, until it is simulated again.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    void SetFreezeRotation(bool freeze);
    // Kept for the renderer; the headless step does not interpolate.
    RigidbodyInterpolation2D interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D value) { _interpolation = value; }

    // The body's place and turn in the world.
    Vector2 position() const;
    float rotation() const;
    // Moves the body there in the next fixed step.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    ~Rigidbody2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World2D;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    bool _hasMovePosition = false, _hasMoveRotation = false;
    Vector2 _movePosition;
    float _moveRotation = 0.0f;
    int _slot = -1;
    uint32_t _worldGeneration = 0;
    // Content sets these before the body joins the world, which applies them.
    ENGINE_FIELDS(_bodyType, _gravityScale, _mass, _drag, _angularDrag, _freezeRotation, _simulated)
};

}  // namespace engine
