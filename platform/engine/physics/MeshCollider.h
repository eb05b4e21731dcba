#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// The triangles of a mesh as a shape: the mesh set on it, or else the one of the MeshFilter on
// its object. Rays meet triangles from either side and report the texture coordinate of the
// point they met, so a painter can find the texel under a pointer.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

protected:
    Bounds WorldBounds() const override;
    bool WorldRaycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    const Mesh* ShapeMesh() const;

    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
