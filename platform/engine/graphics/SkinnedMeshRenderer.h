#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Draws a mesh bent by the bones of a rig; its root bone is the rig's top. As content the mesh
// is a sheet: `meshSize` across its object's origin (what its bounds cover), bent by `bones`
// (transforms of the same tree, the root bone first), which the object's animation moves.
class SkinnedMeshRenderer : public Renderer {
public:
    Transform* rootBone() const { return _rootBone; }
    void SetRootBone(Transform* bone) { _rootBone = bone; }
    const std::vector<Transform*>& bones() const { return _bones; }
    void SetBones(std::vector<Transform*> bones) { _bones = std::move(bones); }
    // The sheet's size; setting it sets the bounds to that box around the origin.
    const Vector3& meshSize() const { return _meshSize; }
    void SetMeshSize(const Vector3& size);

    // The renderer's own state (material, order, bounds) beside the listed fields.
    void CopyUnlistedFrom(const SkinnedMeshRenderer& from);

protected:
    void Awake() override;

private:
    Transform* _rootBone = nullptr;
    std::vector<Transform*> _bones;
    Vector3 _meshSize{0.0f, 0.0f, 0.0f};

    ENGINE_FIELDS(_rootBone, _bones, _meshSize)
};

}  // namespace engine
