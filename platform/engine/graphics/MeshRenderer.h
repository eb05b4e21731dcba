#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// Draws a mesh: the parts of a model, vector shapes.
class MeshRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& copy) const override;
};

}  // namespace engine
