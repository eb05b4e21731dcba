#pragma once

namespace engine::ui {

class VertexHelper;

// A component that changes the mesh of the graphic on its object each time the mesh is made
// (letter spacing, shadows): called in component order, while it is enabled.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine::ui
