/*
 * Holds the shared picture and the tint a scene object draws with, and copies both when the object
 * is cloned.
 */
#include "engine/vector/VectorRenderer.h"

#include "engine/core/GameObject.h"

namespace engine::vector {

void VectorRenderer::SetVectorGraphics(std::shared_ptr<const VectorGraphic> graphic) {
    _graphic = std::move(graphic);
    // A null picture puts the bounds back to the default.
    SetLocalBounds(_graphic ? _graphic->worldBounds() : Bounds());
}

Component* VectorRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<VectorRenderer>();
    CopyRendererTo(*clone);
    clone->_graphic = _graphic;
    clone->_color = _color;
    return clone;
}

}  // namespace engine::vector
