/*
 * Clones itself onto another object, carrying over what CopyRendererTo copies.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Component* MeshRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<MeshRenderer>();
    CopyRendererTo(*clone);
    return clone;
}

}  // namespace engine
