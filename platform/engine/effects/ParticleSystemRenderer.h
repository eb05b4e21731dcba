#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// Draws the particles of the ParticleSystem on its object.
class ParticleSystemRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& copy) const override;
};

}  // namespace engine
