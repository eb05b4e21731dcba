#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace engine {

// A flat textured rectangle of `size` around its object's origin, texture coordinates 0 to 1
// from its lower left corner: when it wakes it gives its object the mesh, a MeshRenderer drawn
// at `sortingOrder`; with a MeshCollider beside it content can place a picture that rays find by texel
// (a canvas to paint on). Main thread only.
class QuadMesh : public Behaviour {
public:
    Vector2 size{1.0f, 1.0f};
    int sortingOrder = 0;

    // Gives the object the quad of the current size (waking does it once).
    void Build();

protected:
    void Awake() override;

private:
    ENGINE_FIELDS(size, sortingOrder)
};

}  // namespace engine
