/*
 * Holds a shared mesh and hands its bounds to the object's MeshRenderer.
 */
#include "engine/graphics/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // A null mesh resets the renderer's bounds to empty ones.
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) renderer->SetLocalBounds(_mesh ? _mesh->bounds() : Bounds());
}

Component* MeshFilter::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<MeshFilter>();
    // Both filters share one mesh.
    clone->_mesh = _mesh;
    return clone;
}

}  // namespace engine
