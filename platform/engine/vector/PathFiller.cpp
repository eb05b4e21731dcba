#include "engine/vector/PathFiller.h"

namespace engine::vector {

bool PathFiller::Fill(const VectorPath& path, const FillSettings& settings, Mesh& mesh, const VertexRewrite& rewrite) {
    mesh.Clear();
    return Append(path, settings, mesh, rewrite);
}

bool PathFiller::Append(const VectorPath& path, const FillSettings& settings, Mesh& mesh, const VertexRewrite& rewrite) {
    _polygons.clear();
    PathFlattener::Flatten(path, settings.tolerance, _polygons);
    _result.Clear();
    if (!_tessellator.Tessellate(_polygons, settings.fillRule, _result)) return false;
    _vertices.clear();
    _vertices.reserve(_result.vertices.size());
    for (const Vector2& p : _result.vertices) _vertices.emplace_back(p.x, -p.y, 0.0f);
    if (rewrite) rewrite(_vertices);
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.colors.resize(mesh.vertices.size(), Color32(255, 255, 255, 255));
    // Uvs and colours line up with the vertices when the mesh has them.
    mesh.vertices.insert(mesh.vertices.end(), _vertices.begin(), _vertices.end());
    mesh.colors.resize(mesh.vertices.size(), settings.color);
    if (!mesh.uv.empty()) mesh.uv.resize(mesh.vertices.size());
    // Negated y turns the winding round: b and c swap back.
    for (size_t i = 0; i + 2 < _result.triangles.size(); i += 3) {
        mesh.triangles.push_back(base + _result.triangles[i]);
        mesh.triangles.push_back(base + _result.triangles[i + 2]);
        mesh.triangles.push_back(base + _result.triangles[i + 1]);
    }
    return true;
}

}  // namespace engine::vector
