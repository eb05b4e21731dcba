/*
 * Builds a new centred quad on each call, reusing the object's MeshFilter and MeshRenderer or
 * adding them.
 */
#include "engine/graphics/QuadMesh.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void QuadMesh::Awake() { Build(); }

void QuadMesh::Build() {
    auto mesh = std::make_shared<Mesh>();
    const float w = size.x / 2, h = size.y / 2;
    mesh->vertices = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles run counter-clockwise and share the diagonal from corner 0 to 2.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->SetSortingOrder(sortingOrder);
    // Comes last, since SetSharedMesh gives bounds only to a renderer already there.
    filter->SetSharedMesh(std::move(mesh));
}

}  // namespace engine
