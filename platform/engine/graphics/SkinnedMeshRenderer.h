#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

class Transform;

// Draws a mesh bent by the bones of a rig; its root bone is the rig's top.
class SkinnedMeshRenderer : public Renderer {
public:
    Transform* rootBone() const { return _rootBone; }
    void SetRootBone(Transform* bone) { _rootBone = bone; }

    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

private:
    Transform* _rootBone = nullptr;
};

}  // namespace engine
