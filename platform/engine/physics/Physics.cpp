/*
 * Passes each static call on to the one World3D, which Instance() creates on first use, so
 * settings may be made before any collider exists. The settings live in that world and go with it
 * when it is reset.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/World3D.h"

namespace engine {

using detail::World3D;

Vector3 Physics::gravity() { return World3D::Instance().gravity; }
void Physics::SetGravity(const Vector3& gravity) { World3D::Instance().gravity = gravity; }
bool Physics::queriesHitTriggers() { return World3D::Instance().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { World3D::Instance().queriesHitTriggers = value; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return World3D::Instance().Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask) {
    World3D::Instance().RaycastAll(ray, maxDistance, layerMask, results);
    // The list was cleared first, so its size is the number of hits of this query alone.
    return static_cast<int>(results.size());
}

// Refreshes the cached boxes even when no transform change was counted; queries do it only after a
// change.
void Physics::SyncTransforms() { World3D::Instance().SyncAll(); }
void Physics::Simulate(float seconds) { World3D::Instance().Step(seconds); }

}  // namespace engine
