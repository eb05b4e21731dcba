/*
 * Clones the renderer by adding a new one to the copy and letting CopyRendererTo fill it.
 */
#include "engine/effects/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Component* ParticleSystemRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<ParticleSystemRenderer>();
    CopyRendererTo(*clone);
    return clone;
}

}  // namespace engine
