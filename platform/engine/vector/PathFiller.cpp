/*
 * Flattens a path, tessellates it and adds the triangles to a mesh, turning y down into y up on
 * the way. The scratch members are emptied before each use. Append first touches the mesh once
 * tessellation has succeeded, which is why a failure leaves it as it was.
 */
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
    AppendTriangles(_result, settings.color, mesh, _vertices, rewrite);
    return true;
}

void PathFiller::AppendTriangles(const Tessellator::Result& result, Color32 color, Mesh& mesh, std::vector<Vector3>& scratch,
                                 const VertexRewrite& rewrite) {
    scratch.clear();
    scratch.reserve(result.vertices.size());
    for (const Vector2& p : result.vertices) scratch.emplace_back(p.x, -p.y, 0.0f);
    if (rewrite) rewrite(scratch);
    // Read before the insert, because the result's indices count from 0.
    const int base = static_cast<int>(mesh.vertices.size());
    // Older vertices that came without colours become white here; otherwise the resize below would
    // give them the new path's colour.
    mesh.colors.resize(mesh.vertices.size(), Color32(255, 255, 255, 255));
    // Uvs and colours line up with the vertices when the mesh has them.
    mesh.vertices.insert(mesh.vertices.end(), scratch.begin(), scratch.end());
    mesh.colors.resize(mesh.vertices.size(), color);
    if (!mesh.uv.empty()) mesh.uv.resize(mesh.vertices.size());
    // Negated y turns the winding round: b and c swap back.
    for (size_t i = 0; i + 2 < result.triangles.size(); i += 3) {
        mesh.triangles.push_back(base + result.triangles[i]);
        mesh.triangles.push_back(base + result.triangles[i + 2]);
        mesh.triangles.push_back(base + result.triangles[i + 1]);
    }
}

}  // namespace engine::vector
