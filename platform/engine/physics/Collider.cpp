/*
 * Enrols a collider in the World3D when it is enabled and takes it out when it is disabled or
 * destroyed. The body lookup answers from that enrolment, while bounds() and Raycast ask the shape
 * itself and need no world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/World3D.h"

namespace engine {

using detail::World3D;

Collider::~Collider() {
    // Existing() builds nothing, so a collider destroyed after the world was reset does not bring
    // up a new one.
    if (World3D* world = World3D::Existing()) world->RemoveCollider(this);
}

void Collider::OnEnable() { World3D::Instance().AddCollider(this); }

void Collider::OnDisable() {
    if (World3D* world = World3D::Existing()) world->RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    World3D* world = World3D::Existing();
    return world ? world->BodyOf(this) : nullptr;
}

Bounds Collider::bounds() const { return WorldBounds(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    hit = RaycastHit{};
    if (!isActiveAndEnabled() || !WorldRaycast(ray, maxDistance, hit)) {
        // Clears again, since a shape test may write to hit before it fails.
        hit = RaycastHit{};
        return false;
    }
    hit.collider = const_cast<Collider*>(this);
    return true;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
