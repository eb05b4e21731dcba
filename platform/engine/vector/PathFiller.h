#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/vector/Tessellator.h"
#include "engine/vector/VectorPath.h"

namespace engine::vector {

// How a path is filled: how closely its curves are followed (in path units), by which rule,
// in which colour.
struct FillSettings {
    float tolerance = PathFlattener::DefaultTolerance;
    FillRule fillRule = FillRule::NonZero;
    Color32 color = Color32(255, 255, 255, 255);
};

// Fills closed paths into meshes. Paths are in SVG's terms (y down) and meshes y up: a path
// point (x, y) becomes the vertex (x, −y, 0), and the triangles are wound to match, so every
// triangle of a mesh faces the viewer (counter-clockwise). A rewrite, when given, sees the
// vertex list of the filled path before the mesh is built from it (to place or scale it) and
// may change it in place. Keeps its scratch between fills. Main thread only.
class PathFiller {
public:
    using VertexRewrite = std::function<void(std::vector<Vector3>& vertices)>;

    // The mesh becomes the filled path (an empty mesh for a path that encloses nothing). False,
    // with the mesh left empty, for a path too complex to fill (see Tessellator's limits).
    bool Fill(const VectorPath& path, const FillSettings& settings, Mesh& mesh, const VertexRewrite& rewrite = {});
    // Adds the filled path to the mesh, after what it holds; false (the mesh as it was) for a
    // path too complex to fill.
    bool Append(const VectorPath& path, const FillSettings& settings, Mesh& mesh, const VertexRewrite& rewrite = {});

    // Adds tessellated triangles (y down) to the mesh (y up) in one colour, through `rewrite` when
    // given; `scratch` holds the vertices on the way.
    static void AppendTriangles(const Tessellator::Result& result, Color32 color, Mesh& mesh, std::vector<Vector3>& scratch,
                                const VertexRewrite& rewrite = {});

private:
    std::vector<Polygon> _polygons;
    Tessellator _tessellator;
    Tessellator::Result _result;
    std::vector<Vector3> _vertices;
};

}  // namespace engine::vector
