#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

protected:
    Bounds WorldBounds() const override;
    bool WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
