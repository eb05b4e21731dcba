#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; its world radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    float radius() const { return _radius; }
    void SetRadius(float radius);

    // Where it is in the world and how large.
    Vector3 worldCenter() const;
    float worldRadius() const;

protected:
    Bounds WorldBounds() const override;
    bool WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
