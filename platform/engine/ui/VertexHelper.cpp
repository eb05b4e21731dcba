/*
 * Appends quads to the growing mesh and reads or overwrites single vertices in place.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the insert, so the indices point at the new vertices: after one quad, 4, 5, 6
    // and 6, 7, 4.
    const int start = currentVertCount();
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index >= 0 && index < currentVertCount()) vertex = _vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) _vertices[static_cast<size_t>(index)] = vertex;
}

}  // namespace engine::ui
