#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;
namespace detail {
class World3D;
}

// A 3D shape of its object, placed, turned and scaled by its transform. While it is active and
// enabled, rays find it (Physics) and it takes part in trigger and collision notices; it does not
// push bodies (the 3D layer moves bodies by their velocities only). Main thread only.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }
    // The nearest Rigidbody on this object or above it, or none.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape.
    Bounds bounds() const;
    // This collider alone against the ray, up to `maxDistance`; a ray that starts inside does not
    // meet it. Answers false (and a cleared hit) when it misses or takes no part.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity) const;

    ~Collider() override;

protected:
    Collider() = default;

    // The shape's own tests, where its transform puts it now.
    virtual Bounds WorldBounds() const = 0;
    // Where the ray (unit direction) enters the shape within maxDistance; false when it misses
    // or starts inside.
    virtual bool WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World3D;

    bool _isTrigger = false;
    int _slot = -1;
    uint32_t _worldGeneration = 0;
};

}  // namespace engine
