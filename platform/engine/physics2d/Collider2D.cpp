/*
 * Connects a collider to the shared 2D world: enabling adds it, disabling or destroying removes
 * it, and setters hand it back to be rebuilt. Joining goes through Instance, while the other paths
 * use Existing and, when that is null, do nothing or answer a default. Bounds and point tests sync
 * transforms before they ask the world.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using detail::World2D;

Collider2D::~Collider2D() {
    if (World2D* world = World2D::Existing()) world->RemoveCollider(this);
}

void Collider2D::OnEnable() { World2D::Instance().AddCollider(this); }

void Collider2D::OnDisable() {
    if (World2D* world = World2D::Existing()) world->RemoveCollider(this);
}

void Collider2D::ShapeChanged() {
    if (World2D* world = World2D::Existing()) world->RebuildCollider(this);
}

void Collider2D::SetIsTrigger(bool value) {
    // An equal value returns early and saves a rebuild; the other setters rebuild even when the
    // value is the same.
    if (_isTrigger == value) return;
    _isTrigger = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    _offset = value;
    ShapeChanged();
}

void Collider2D::SetDensity(float value) {
    // A negative density is stored as 0; there is no upper limit.
    _density = value < 0.0f ? 0.0f : value;
    ShapeChanged();
}

void Collider2D::SetBounciness(float value) {
    _bounciness = std::clamp(value, 0.0f, 1.0f);
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    World2D* world = World2D::Existing();
    return world ? world->BodyOf(this) : nullptr;
}

Bounds Collider2D::bounds() const {
    World2D* world = World2D::Existing();
    // Without a world the box has no size and leaves out the offset.
    if (!world) return Bounds(transform()->position(), Vector3::zero());
    world->SyncIfNeeded();
    return world->BoundsOf(this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    World2D* world = World2D::Existing();
    if (!world) return false;
    world->SyncIfNeeded();
    return world->OverlapPoint(this, point);
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
