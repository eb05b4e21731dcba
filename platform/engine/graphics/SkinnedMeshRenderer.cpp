#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/core/Instantiate.h"

namespace engine {

Component* SkinnedMeshRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<SkinnedMeshRenderer>();
    CopyRendererTo(*clone);
    clone->_rootBone = _rootBone;
    return clone;
}

void SkinnedMeshRenderer::RemapReferences(const InstantiateMap& map) { _rootBone = map.Map(_rootBone); }

}  // namespace engine
