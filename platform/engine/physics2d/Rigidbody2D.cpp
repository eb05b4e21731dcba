/*
 * Keeps a body's settings in fields and carries them over to the Box2D body that the world holds
 * for it. Settings are stored first and then applied through the world, while velocities go
 * straight to the Box2D body. Getters of motion and place prefer that body and fall back on the
 * stored velocity or the transform. Angles are degrees here and radians in Box2D, so they are
 * converted on each crossing.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using detail::World2D;

namespace {

// Null without a world; callers must test the result, as a body need not be in the world.
b2Body* BodyOf(const Rigidbody2D* body) {
    World2D* world = World2D::Existing();
    return world ? world->B2BodyOf(body) : nullptr;
}

void Apply(Rigidbody2D* body) {
    if (World2D* world = World2D::Existing()) world->ApplyBodySettings(body);
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (World2D* world = World2D::Existing()) world->RemoveBody(this);
}

void Rigidbody2D::OnEnable() { World2D::Instance().AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (World2D* world = World2D::Existing()) world->RemoveBody(this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    Apply(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    Apply(this);
}

Vector2 Rigidbody2D::velocity() const {
    const b2Body* body = BodyOf(this);
    // The live value wins because the simulation changes it; the stored one answers only when
    // there is no Box2D body.
    return body ? Vector2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    // Box2D ignores a velocity set on a static body, so velocity() can then differ from the value
    // just stored.
    if (b2Body* body = BodyOf(this)) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* body = BodyOf(this);
    return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (b2Body* body = BodyOf(this)) body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    Apply(this);
}

void Rigidbody2D::SetMass(float mass) {
    // The negated test also refuses NaN, which mass <= 0 would let through.
    if (!(mass > 0.0f)) {
        Debug::LogError("Rigidbody2D: a mass must be positive; " + name() + " keeps its mass");
        return;
    }
    _mass = mass;
    Apply(this);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag < 0.0f ? 0.0f : drag;
    Apply(this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag < 0.0f ? 0.0f : drag;
    Apply(this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Apply(this);
}

Vector2 Rigidbody2D::position() const {
    if (const b2Body* body = BodyOf(this)) return {body->GetPosition().x, body->GetPosition().y};
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (const b2Body* body = BodyOf(this)) return body->GetAngle() * Mathf::Rad2Deg;
    return transform()->rotation().eulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Only records the target. The flag is needed because any position, the origin included, is a
    // valid target; a second call before it is used replaces the first.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _moveRotation = degrees;
    _hasMoveRotation = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = BodyOf(this);
    // Without a Box2D body the force is dropped, not kept for later as a velocity is.
    if (!body) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes the velocity at once: (4, 0) on a mass of 2 adds 2 to x. A force is
        // gathered and acts over the next step. The true argument wakes a sleeping body.
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = BodyOf(this);
    if (!body) return;
    if (mode == ForceMode2D::Impulse) {
        // Torque is scaled like an angle, so 180 reaches Box2D as about 3.14.
        body->ApplyAngularImpulse(torque * Mathf::Deg2Rad, true);
    } else {
        body->ApplyTorque(torque * Mathf::Deg2Rad, true);
    }
}

bool Rigidbody2D::IsAwake() const {
    const b2Body* body = BodyOf(this);
    return body && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = BodyOf(this)) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocities and gathered forces of a body put to sleep, so waking it
    // does not resume its motion.
    if (b2Body* body = BodyOf(this)) body->SetAwake(false);
}

}  // namespace engine
