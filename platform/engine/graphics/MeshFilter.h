#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace engine {

// Gives the MeshRenderer on its object the mesh to draw. Setting a mesh sets that renderer's
// bounds; change a mesh in place and set it again to refresh them. Main thread only.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    Component* CloneInto(GameObject& copy) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
