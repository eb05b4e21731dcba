/*
 * Holds a picture's mesh with its rect, scale and pivot, and maps the picture's units to world
 * units around the object.
 */
#include "engine/vector/VectorGraphic.h"

namespace engine::vector {

// Zero, negative and NaN scales become 100, so the divisions by it stay valid.
VectorGraphic::VectorGraphic(std::string name, Mesh mesh, Rect rect, float pixelsPerUnit, Vector2 pivot)
    : _name(std::move(name)), _mesh(std::move(mesh)), _rect(rect), _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      _pivot(pivot) {}

std::shared_ptr<VectorGraphic> VectorGraphic::FromMesh(std::string name, Mesh mesh, float pixelsPerUnit, Vector2 pivot) {
    // Read before the mesh is moved away below.
    const Bounds b = mesh.bounds();
    const Rect rect = Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
    return std::make_shared<VectorGraphic>(std::move(name), std::move(mesh), rect, pixelsPerUnit, pivot);
}

// With a rect from 0 to 200, pivot 0.5 and 100 units per world unit, x 200 lands at (200 - 100) /
// 100 = 1.
Vector3 VectorGraphic::WorldPosition(const Vector3& vertex) const {
    const float k = 1.0f / _pixelsPerUnit;
    return Vector3((vertex.x - _rect.x - _pivot.x * _rect.width) * k, (vertex.y - _rect.y - _pivot.y * _rect.height) * k,
                   vertex.z * k);
}

Bounds VectorGraphic::worldBounds() const {
    const Vector3 lo = WorldPosition(Vector3(_rect.xMin(), _rect.yMin(), 0.0f));
    const Vector3 hi = WorldPosition(Vector3(_rect.xMax(), _rect.yMax(), 0.0f));
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace engine::vector
