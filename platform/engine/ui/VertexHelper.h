#pragma once

#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

// Collects a graphic's mesh while it is generated: vertices and the triangles over them.
// A quad is four vertices (top-left, top-right, bottom-right, bottom-left for glyphs) and two
// triangles.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(const Vector3& position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four vertices and the two triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    // Out-of-range indexes are ignored (reading leaves the vertex as it is).
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    std::vector<UIVertex>& mutableVertices() { return _vertices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::ui
