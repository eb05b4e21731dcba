#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace TB::QL::Common {

// One renderer of a model to be sorted by the depth of a reference transform.
class MeshRenderSortingConfig : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ReferenceTransform;
    engine::Ref<engine::Renderer> targetRender;
    int offset = 0;
    // Sorted again every frame, not only at start.
    bool AlwaysUpdate = false;

    // Fills what is not set: the renderer from the first one on this object or below, the
    // reference from the root bone of a skinned renderer here, else the renderer's transform.
    void Setup();
    // The renderer's order in layer becomes order + offset.
    void SetSorting(int order);
};

}  // namespace TB::QL::Common
