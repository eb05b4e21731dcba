#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Mesh.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::vector {

// A vector picture ready to draw: its filled shapes as one mesh (y up, in the picture's own
// units, a colour per vertex and each shape's triangles together), the rect the picture spans
// (an SVG file's view box), how many of its units make a world unit, and the point of the rect
// (0..1 each way) that sits on the object it is drawn at. Immutable once made; shared by every
// renderer that shows it.
class VectorGraphic {
public:
    VectorGraphic(std::string name, Mesh mesh, Rect rect, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});

    // A picture of a mesh made elsewhere (a stored vector mesh, a filled path): it spans the
    // mesh's bounds.
    static std::shared_ptr<VectorGraphic> FromMesh(std::string name, Mesh mesh, float pixelsPerUnit = 100.0f,
                                                   Vector2 pivot = {0.5f, 0.5f});

    const std::string& name() const { return _name; }
    const Mesh& mesh() const { return _mesh; }
    const Rect& rect() const { return _rect; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const Vector2& pivot() const { return _pivot; }
    // The picture's size and the offset of its vertices from the object, in world units.
    Vector2 worldSize() const { return Vector2(_rect.width, _rect.height) / _pixelsPerUnit; }
    Vector3 WorldPosition(const Vector3& vertex) const;
    // The box the picture covers around its object, in world units.
    Bounds worldBounds() const;

private:
    std::string _name;
    Mesh _mesh;
    Rect _rect;
    float _pixelsPerUnit;
    Vector2 _pivot;
};

}  // namespace engine::vector
